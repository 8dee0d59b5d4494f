#!/usr/bin/env bash
# Redraws every picture of the authors' guide (docs/guide/) from the mvxhost command written
# beside it in docs/guide.md, with the module and the Linux mvxhost built from this source (run
# natively, or under qemu-i386-static where this machine runs no 32-bit x86 code). Run it after a
# change to what mvxhost draws or to how the module moves, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "${JOBS:-$(nproc)}" --target orvant-circular mvxhost-linux
python3 tests/guide/guide_pictures.py --update
