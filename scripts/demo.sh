#!/usr/bin/env bash
# The main job: builds everything, then shows the real module as a host sees it, under Wine:
# its catalogue, version block and property sheet, and a picture of the default movement; and
# says where the live preview page is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh

build=build/windows
module="$build/orvant-circular.mvx"
host="$build/tools/mvxhost.exe"
picture="$build/circular-default.svg"
export WINEPREFIX="$PWD/$build/wine-prefix" WINEDEBUG=-all

echo
echo "Built $module"
wine "$host" info "$module"
wine "$host" run "$module" --svg "$picture"
echo "The default movement's path is drawn in $picture"
echo
echo "The live preview page is $PWD/build/web/preview.html: open it in a browser (no network needed)."
