#!/usr/bin/env bash
# The whole test suite: native unit tests, the real module's file and its behaviour under Wine,
# the preview page in headless Chromium against that module, then the quality gates.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
for preset in native windows web; do
    ctest --preset "$preset" --parallel "$(nproc)"
done

if [ -x scripts/quality.sh ]; then
    scripts/quality.sh
fi
