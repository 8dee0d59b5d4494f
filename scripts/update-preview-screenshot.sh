#!/usr/bin/env bash
# Retakes the README's screenshot of the preview page (docs/preview.png): the browser tests take
# it in headless Chromium into build/web/, and this copies it beside the README. Run it after a
# change to how the page looks, and commit the picture.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
scripts/install-browser-test-packages.sh
ctest --preset web -R '^web\.page$'
cp build/web/preview.png docs/preview.png
echo "docs/preview.png retaken"
