#!/usr/bin/env bash
# Retakes the README's screenshot of the preview page (docs/preview.png), the whole page at 1280
# and 390 px wide (docs/preview-1280.png, docs/preview-390.png), and its author's units with the
# "I want" helper at both widths (docs/preview-units-1280.png, docs/preview-units-390.png), and the
# layout as an author edits, wide scrolled down and a phone's first screen
# (docs/preview-layout-1280.png, docs/preview-layout-390.png): the
# browser tests take them in headless Chromium into build/web/, and this copies them beside the
# README. Run it after a change to how the page looks, and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
scripts/install-browser-test-packages.sh
ctest --preset web -R '^web\.page$'
pictures="preview.png preview-1280.png preview-390.png preview-units-1280.png preview-units-390.png preview-layout-1280.png preview-layout-390.png"
for picture in $pictures; do
    cp "build/web/$picture" "docs/$picture"
done
echo "retaken in docs/: $pictures"
