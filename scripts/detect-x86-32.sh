#!/usr/bin/env bash
# Says whether this machine runs 32-bit x86 code, which decides what runs the real module here:
# the Linux mvxhost natively and mvxhost.exe under Wine where it does, the Linux mvxhost under
# qemu-i386-static alone where it does not (Wine does not start under qemu). Prints two lines:
#   native   or   qemu
#   why, in a few words ("this machine runs no 32-bit x86 code")
# ORVANT_X86_32=native or ORVANT_X86_32=qemu takes the machine for one of that kind without
# asking it, so that either path can be tried on any x86_64 machine.
set -euo pipefail

case "${ORVANT_X86_32:-}" in
native)
    printf 'native\nORVANT_X86_32=native takes this machine for one that runs 32-bit x86 code\n'
    exit 0
    ;;
qemu)
    printf 'qemu\nORVANT_X86_32=qemu takes this machine for one that runs no 32-bit x86 code\n'
    exit 0
    ;;
"") ;;
*)
    echo "ORVANT_X86_32 is native or qemu (or unset, to ask the machine), not \"$ORVANT_X86_32\"" >&2
    exit 2
    ;;
esac

if ! command -v i686-linux-gnu-gcc >/dev/null 2>&1; then
    echo "$(basename "$0"): i686-linux-gnu-gcc is missing: scripts/install-prerequisites.sh installs it (Debian's gcc-i686-linux-gnu)" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-x86-32.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The probe prints the machine name its kernel reports. A 32-bit program that the kernel runs
# itself is told the kernel's own name (x86_64, or i686 on a 32-bit kernel), the same as this
# shell; one that an emulator registered for i386 programs runs instead is told the emulated
# name, i686, and Wine would not start there.
cat >"$work/probe.c" <<'EOF'
#include <stdio.h>
#include <sys/utsname.h>

int main(void) {
    struct utsname name;
    if (uname(&name) != 0) {
        return 1;
    }
    puts(name.machine);
    return 0;
}
EOF
i686-linux-gnu-gcc -static -O1 -o "$work/probe" "$work/probe.c"

machine=$(uname -m)
if reported=$("$work/probe" 2>/dev/null) && [[ "$reported" = "$machine" ]]; then
    printf 'native\nthis machine runs 32-bit x86 code\n'
else
    printf 'qemu\nthis machine runs no 32-bit x86 code\n'
fi
