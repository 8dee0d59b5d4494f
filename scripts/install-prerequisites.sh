#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing. The
# browser tests' npm packages come from scripts/install-browser-test-packages.sh. What runs the
# real module depends on the machine (scripts/detect-x86-32.sh, which ORVANT_X86_32 overrides):
# Wine where it runs 32-bit x86 code, qemu-user-static for the Linux mvxhost where it does not.
set -euo pipefail

scripts=$(dirname "$0")

packages=(
    cmake ninja-build g++ python3
    # The real module: clang for the MSVC ABI, lld-link, llvm-rc, llvm-dlltool, Wine's headers.
    clang lld llvm libwine-dev:i386
    # Its hosts: MinGW-w64 for mvxhost.exe, and the i686 Linux compilers for the Linux mvxhost
    # and for the probe that tells whether this machine runs 32-bit x86 code.
    g++-mingw-w64-i686 g++-i686-linux-gnu
    # Tests and tools.
    libgtest-dev libgmock-dev libbenchmark-dev python3-pefile libxml2-utils
    # rsvg-convert: mvxhost's SVG pictures as PNG, to look at them.
    librsvg2-bin
    # GNU time: the peak resident size of a long mvxhost run, which its test bounds.
    time
    # The download: the authors' guide as HTML.
    python3-markdown
    # Quality gates.
    libclang-rt-14-dev valgrind clang-tidy clang-format flake8 shellcheck
    # The live preview page: WebAssembly from clang with wasi-libc and libc++, wabt to inspect it,
    # and Chromium with Node.js for its browser tests.
    wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 wabt
    chromium nodejs
)

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then
    sudo="sudo"
fi
updated=""

# Installs those of the named packages that are missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [[ ${#missing[@]} -eq 0 ]]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
        updated=""
    fi
    if [[ -z "$updated" ]]; then
        $sudo apt-get update -q
        updated=yes
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# npm comes with some Node.js builds; Debian packages it apart.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
fi
install_missing "${packages[@]}"

# Only now can the probe be built and run.
kind=$("$scripts/detect-x86-32.sh" | sed -n 1p)
if [[ "$kind" = native ]]; then
    install_missing wine wine32:i386
else
    install_missing qemu-user-static
fi
