#!/usr/bin/env bash
# Makes the download, build/release/orvant-circular-VERSION.zip (VERSION from
# resources/product.h): the module, mvxhost.exe, the preview page, the authors' guide as HTML
# with its pictures, LICENSE, README.txt and SHA256SUMS. Builds only what the download needs;
# the same source gives the same bytes (scripts/check-reproducible.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-prerequisites.sh
# The page inlines an npm package (fflate), installed from web/package-lock.json.
scripts/install-browser-test-packages.sh
jobs=${JOBS:-$(nproc)}

cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$jobs" --target orvant-circular mvxhost-windows
cmake --preset web >/dev/null
cmake --build --preset web --parallel "$jobs"

# Debian's python3-markdown belongs to the system python.
/usr/bin/python3 scripts/package_release.py
