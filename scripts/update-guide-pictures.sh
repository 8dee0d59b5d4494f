#!/usr/bin/env bash
# Redraws every picture of the authors' guide (docs/guide/) from the mvxhost command written
# beside it in docs/guide.md, with the module and mvxhost built from this source. Run it after a
# change to what mvxhost draws or to how the module moves, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "${JOBS:-$(nproc)}" --target orvant-circular mvxhost
python3 tests/guide/guide_pictures.py --update
