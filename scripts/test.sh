#!/usr/bin/env bash
# The whole test suite: native unit tests, the real module's file and its behaviour under Wine,
# then the quality gates.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
for preset in native windows; do
    ctest --preset "$preset" --parallel "$(nproc)"
done

if [ -x scripts/quality.sh ]; then
    scripts/quality.sh
fi
