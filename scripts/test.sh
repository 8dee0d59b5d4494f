#!/usr/bin/env bash
# The whole test suite: native unit tests, the real module's file and its behaviour under Wine,
# then the quality gates.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh

jobs=$(nproc)
for preset in native windows; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done

if [ -x scripts/quality.sh ]; then
    scripts/quality.sh
fi
