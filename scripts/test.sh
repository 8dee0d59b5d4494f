#!/usr/bin/env bash
# The whole test suite: native unit tests, the real module's file and its behaviour on each host
# that runs it here (the Linux mvxhost, natively or under qemu-i386-static, and mvxhost.exe under
# Wine where the machine runs 32-bit x86 code), the preview page in headless Chromium against that
# module, then the quality gates. Its last line says which hosts ran the real module.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
scripts/install-browser-test-packages.sh
for preset in native windows web; do
    ctest --preset "$preset" --parallel "$(nproc)"
done

# The download: made, unpacked and checked (with the unpacked mvxhost.exe under Wine, or where
# Wine does not run with the Linux mvxhost), then made again in two other directories to show that
# the same source gives the same bytes.
scripts/release.sh
/usr/bin/python3 tests/release/check_release.py
scripts/check-reproducible.sh

scripts/quality.sh

# As the windows build was configured for this run (cmake/MvxhostHosts.cmake).
hosts=build/windows/tools/real-module-hosts
linux=$(sed -n 's/^Linux mvxhost: //p' "$hosts")
wine=$(sed -n 's/^Wine: //p' "$hosts")
if [[ "$wine" = runs ]]; then
    wine=ran
fi
echo "Real module: Linux mvxhost ($linux): ran; Wine: $wine"
