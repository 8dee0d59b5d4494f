#!/usr/bin/env bash
# The main job: builds everything, then shows the real module as a host sees it: its catalogue,
# version block and property sheet, and a picture of the default movement; and says where the live
# preview page is. The host is mvxhost.exe under Wine where this machine runs 32-bit x86 code, and
# the Linux mvxhost under qemu-i386-static where it does not (ORVANT_X86_32 overrides which).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh

build=build/windows
module="$build/orvant-circular.mvx"
picture="$build/circular-default.svg"
# As configuring the windows build found them (cmake/MvxhostHosts.cmake).
hosts="$build/tools/real-module-hosts"
wine=$(sed -n 's/^Wine: //p' "$hosts")
if [[ "$wine" = runs ]]; then
    host=("$build/tools/run-wine" "$build/tools/mvxhost.exe")
    shown="mvxhost.exe under Wine"
else
    host=("$build/tools/run-mvxhost")
    shown="the Linux mvxhost $(sed -n 's/^Linux mvxhost: //p' "$hosts") (Wine: $wine)"
fi

echo
echo "Built $module; shown by $shown"
"${host[@]}" info "$module"
"${host[@]}" run "$module" --svg "$picture"
echo "The default movement's path is drawn in $picture"
echo
echo "The live preview page is $PWD/build/web/preview.html: open it in a browser (no network needed)."
