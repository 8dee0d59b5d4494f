#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing. The
# browser tests' npm packages come from scripts/install-browser-test-packages.sh.
set -euo pipefail

packages=(
    cmake ninja-build g++ python3
    # The real module: clang for the MSVC ABI, lld-link, llvm-rc, llvm-dlltool, Wine's headers.
    clang lld llvm libwine-dev:i386
    # Running it: Wine, and MinGW-w64 for the Windows host simulator.
    wine wine32:i386 g++-mingw-w64-i686
    # Tests and tools.
    libgtest-dev libgmock-dev libbenchmark-dev python3-pefile libxml2-utils
    # rsvg-convert: mvxhost's SVG pictures as PNG, to look at them.
    librsvg2-bin
    # The download: the authors' guide as HTML.
    python3-markdown
    # Quality gates.
    libclang-rt-14-dev valgrind clang-tidy clang-format
    # The live preview page: WebAssembly from clang with wasi-libc and libc++, wabt to inspect it,
    # and Chromium with Node.js for its browser tests.
    wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 wabt
    chromium nodejs
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
# npm comes with some Node.js builds; Debian packages it apart.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi
if [ ${#missing[@]} -ne 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
