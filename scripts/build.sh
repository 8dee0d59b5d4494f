#!/usr/bin/env bash
# Installs what is missing, then configures and builds the presets: the native library with its
# tests, the real module with mvxhost, and the live preview page.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh
# The page inlines an npm package (fflate), installed from web/package-lock.json.
scripts/install-browser-test-packages.sh

for preset in native windows web; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)"
done
