#!/usr/bin/env bash
# The whole test suite: native unit tests, the real module's file and its behaviour under Wine,
# the preview page in headless Chromium against that module, then the quality gates.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
scripts/install-browser-test-packages.sh
for preset in native windows web; do
    ctest --preset "$preset" --parallel "$(nproc)"
done

# The download: made, unpacked and checked under Wine, then made again in two other directories
# to show that the same source gives the same bytes.
scripts/release.sh
/usr/bin/python3 tests/release/check_release.py
scripts/check-reproducible.sh

scripts/quality.sh
