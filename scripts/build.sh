#!/usr/bin/env bash
# Installs what is missing, then configures and builds both presets: the native library with its
# tests and the real module with mvxhost.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh

for preset in native windows; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)"
done
