#!/usr/bin/env bash
# The quality gates; any finding fails the script. scripts/test.sh runs it after the native and
# Windows builds; alone it builds what it needs.
#   sanitize  the native unit tests under AddressSanitizer (with leak detection) and
#             UndefinedBehaviorSanitizer (with float-cast-overflow), no recovery
#   fuzz      each libFuzzer target replays its seeds, then fuzzes for FUZZ_SECONDS (60)
#   memcheck  the native unit tests under valgrind: no error, nothing definitely or indirectly lost
#   tidy      clang-tidy over every tracked C++ source, in the builds that compile it, with
#             its headers, every finding an error
#   format    clang-format over every tracked C++ file
#   python    flake8 over every tracked Python file, with the rules of .flake8
#   shell     shellcheck over every tracked shell script, with the rules of .shellcheckrc
#   eslint    ESLint over the page's modules, its tests and its benchmarks (web/eslint.config.js),
#             then Prettier's check of their layout, with the versions web/package-lock.json pins
# Usage: scripts/quality.sh [gate...]   (default: all, in this order)
# QUALITY_JOBS=N runs N jobs at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${QUALITY_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "quality: QUALITY_JOBS is a whole number of jobs, 1 or more; got '$jobs'" >&2
    exit 2
fi
fuzz_seconds=${FUZZ_SECONDS:-60}
# Each fuzz target's seeds are in tests/fuzz/corpus/<name>/, so its folders name the targets.
fuzz_targets=(tests/fuzz/corpus/*/)
fuzz_targets=("${fuzz_targets[@]%/}")
fuzz_targets=("${fuzz_targets[@]##*/}")

# Runs a command with its output kept aside, and shows the output only when the command fails:
# a passing gate prints nothing but its name, time and verdict.
quiet() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    if [[ $status -ne 0 ]]; then
        plain_text <"$log" | tail -n 200
    fi
    rm -f "$log"
    return "$status"
}

gate_sanitize() {
    quiet cmake --preset sanitize
    quiet cmake --build --preset sanitize --parallel "$jobs"
    quiet ctest --preset sanitize --parallel "$jobs"
}

gate_fuzz() {
    quiet cmake --preset fuzz
    quiet cmake --build --preset fuzz --parallel "$jobs"
    quiet ctest --preset fuzz
    # The targets run side by side, each on its own corpus under build/, which starts from the
    # committed seeds and keeps what earlier runs found.
    local name pids=() status=0
    for name in "${fuzz_targets[@]}"; do
        local work=build/fuzz/corpus/$name findings=build/fuzz/findings/$name
        mkdir -p "$work" "$findings"
        "build/fuzz/tests/fuzz/${name}_fuzzer" "$work" "tests/fuzz/corpus/$name" \
            -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$findings/" >"build/fuzz/$name.log" 2>&1 &
        pids+=($!)
    done
    local i
    for i in "${!fuzz_targets[@]}"; do
        name=${fuzz_targets[$i]}
        if ! wait "${pids[$i]}"; then
            status=1
            echo "fuzz: $name: FINDING; the input is under build/fuzz/findings/$name/"
            tail -n 80 "build/fuzz/$name.log"
        fi
    done
    return "$status"
}

gate_memcheck() {
    quiet cmake --preset native
    quiet cmake --build --preset native --parallel "$jobs"
    python3 scripts/memcheck.py build/native "$jobs"
}

gate_tidy() {
    # Every tracked C++ source is checked in a build that compiles it, with its headers: the
    # module's and its tests' in the native build; the module's Windows sources and mvxhost's
    # test libraries in the Windows build, which sees the host's 32-bit layouts; the fuzz
    # targets in theirs; the page's host in the WebAssembly build; mvxhost in its two builds, the
    # Linux one for its shared sources. A source that no build compiles fails the gate.
    quiet cmake --preset native
    quiet cmake --preset windows
    quiet cmake --preset web
    quiet cmake --preset fuzz
    local mvx=build/tidy/mvxhost
    quiet cmake -S tools/mvxhost -B "$mvx-linux" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/gcc-i686-linux.cmake"
    quiet cmake -S tools/mvxhost -B "$mvx-windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-i686.cmake"
    # GCC's flag for the floor's calls, which clang does not take: it changes how calls are
    # made, not the code that clang-tidy reads.
    sed -i -e 's/ -maccumulate-outgoing-args//g' "$mvx-linux/compile_commands.json" \
        "$mvx-windows/compile_commands.json"

    local sources
    mapfile -t sources < <(git ls-files '*.cpp')
    local native=() windows=() web=() fuzz=() mvx_linux=() mvx_windows=() source
    for source in "${sources[@]}"; do
        case "$source" in
        module/windows/* | services/windows/*) windows+=("$PWD/$source") ;;
        module/native/* | services/native/*) native+=("$PWD/$source") ;;
        module/* | definition/* | runtime/* | services/* | host_interface/*)
            native+=("$PWD/$source") windows+=("$PWD/$source") ;;
        tests/fuzz/*) fuzz+=("$PWD/$source") ;;
        tests/* | bench/* | tools/scenario/* | tools/units/*) native+=("$PWD/$source") ;;
        web/wasm_exports/*) web+=("$PWD/$source") ;;
        tools/mvxhost/selftest/* | tools/mvxhost/tests/* | tools/mvxhost/line-movement/*)
            windows+=("$PWD/$source") ;;
        tools/mvxhost/src/platform/windows/*) mvx_windows+=("$PWD/$source") ;;
        tools/mvxhost/* | tools/picture/* | tools/text/*) mvx_linux+=("$PWD/$source") ;;
        *)
            echo "tidy: $source: no build is named for it here" >&2
            return 1
            ;;
        esac
    done
    in_build build/native "${native[@]}"
    in_build build/windows "${windows[@]}"
    in_build build/web "${web[@]}"
    in_build build/fuzz "${fuzz[@]}"
    in_build "$mvx-linux" "${mvx_linux[@]}"
    in_build "$mvx-windows" "${mvx_windows[@]}"

    # Every run reports, whichever fails.
    local status=0
    run-clang-tidy -quiet -j "$jobs" -p build/native "${native[@]}" 2>&1 | tidy_findings || status=1
    # Under the Windows and the WebAssembly targets clang-tidy 14 takes the headers' extern
    # declarations of constant tables for dynamic initialisers; the native run keeps that check.
    local cross_target=-checks=-bugprone-dynamic-static-initializers
    run-clang-tidy -quiet -j "$jobs" -p build/windows "$cross_target" "${windows[@]}" 2>&1 \
        | tidy_findings || status=1
    run-clang-tidy -quiet -j "$jobs" -p build/web "$cross_target" "${web[@]}" 2>&1 \
        | tidy_findings || status=1
    run-clang-tidy -quiet -j "$jobs" -p build/fuzz "${fuzz[@]}" 2>&1 | tidy_findings || status=1
    # mvxhost's cross compilers are GCC's: clang parses their programs for the same target,
    # with their own C++ headers.
    local linux_args windows_args
    mapfile -t linux_args < <(gcc_cxx_includes i686-linux-gnu-g++)
    mapfile -t windows_args < <(gcc_cxx_includes i686-w64-mingw32-g++)
    run-clang-tidy -quiet -j "$jobs" -p "$mvx-linux" -extra-arg=--target=i686-linux-gnu \
        "${linux_args[@]}" "${mvx_linux[@]}" 2>&1 | tidy_findings || status=1
    run-clang-tidy -quiet -j "$jobs" -p "$mvx-windows" -extra-arg=--target=i686-w64-mingw32 \
        "${windows_args[@]}" "${mvx_windows[@]}" 2>&1 | tidy_findings || status=1
    return "$status"
}

# Fails unless every source given after the build folder is in its compile_commands.json.
in_build() {
    local build=$1
    shift
    [[ $# -eq 0 ]] && return 0
    python3 - "$build/compile_commands.json" "$@" <<'PY'
import json, os, sys
built = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
missing = [s for s in sys.argv[2:] if os.path.realpath(s) not in built]
for s in missing:
    print(f"tidy: {os.path.relpath(s)}: not compiled in {os.path.dirname(sys.argv[1])}",
          file=sys.stderr)
sys.exit(1 if missing else 0)
PY
}

# clang-tidy's arguments for the C++ headers of a GCC cross compiler, in its search order.
gcc_cxx_includes() {
    "$1" -E -x c++ - -v </dev/null 2>&1 | sed -n '/#include <...> search/,/End of search/p' \
        | sed -n 's/^ \(.*c++.*\)$/\1/p' | while read -r dir; do
        echo "-extra-arg=-isystem$(realpath "$dir")"
    done
}

# run-clang-tidy always asks for colours; the log wants none.
plain_text() {
    sed -e 's/\x1b\[[0-9;]*m//g'
}

# clang-tidy's findings with their source lines, without the command it ran for each file and
# its counts of what it suppressed in system headers.
tidy_findings() {
    plain_text | sed -E \
        -e '/^clang-tidy(-[0-9]+)? .* -p=/d' \
        -e '/^[0-9]+ (warning|error)s?( and [0-9]+ (warning|error)s?)? generated\.$/d' \
        -e '/^Suppressed [0-9]+ warnings/d' \
        -e '/^Use -header-filter=/d' \
        -e '/^Use -system-headers/d'
}

gate_format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# The tracked files with one of the names given, and those whose first line runs an interpreter
# whose name matches the pattern after them.
tracked_scripts() {
    local interpreter=$1 file
    shift
    {
        git ls-files -- "$@"
        git ls-files | while read -r file; do
            if [[ -f "$file" ]] && head -n 1 -- "$file" | grep -Eq "^#!.*\b($interpreter)\b"; then
                echo "$file"
            fi
        done
    } | sort -u
}

gate_python() {
    local files
    mapfile -t files < <(tracked_scripts 'python3?' '*.py')
    flake8 -- "${files[@]}"
}

gate_shell() {
    local files
    mapfile -t files < <(tracked_scripts 'bash|sh' '*.sh')
    shellcheck -- "${files[@]}"
}

gate_eslint() {
    # Every tracked script, wherever it is, must be one the linter reads.
    local outside
    outside=$(git ls-files '*.js' '*.mjs' '*.cjs' | grep -v '^web/' || true)
    if [[ -n "$outside" ]]; then
        echo "eslint: scripts outside web/, which web/eslint.config.js does not read:" >&2
        echo "$outside" >&2
        return 1
    fi
    quiet scripts/install-browser-test-packages.sh
    (
        cd web
        quiet node_modules/.bin/eslint --max-warnings 0 .
        quiet node_modules/.bin/prettier --check "**/*.{js,mjs,cjs}"
    )
}

gates=("$@")
if [[ ${#gates[@]} -eq 0 ]]; then
    gates=(sanitize fuzz memcheck tidy format python shell eslint)
fi
failed=()
for gate in "${gates[@]}"; do
    if ! declare -F "gate_$gate" >/dev/null; then
        echo "quality: no gate named $gate" >&2
        exit 2
    fi
    echo "==== quality gate: $gate"
    start=$SECONDS
    # In a subshell of its own, so that the first failing command ends the gate.
    set +e
    (
        set -e
        "gate_$gate"
    )
    status=$?
    set -e
    if [[ $status -eq 0 ]]; then
        echo "==== $gate: passed ($((SECONDS - start)) s)"
    else
        echo "==== $gate: FAILED ($((SECONDS - start)) s)"
        failed+=("$gate")
    fi
done
if [[ ${#failed[@]} -ne 0 ]]; then
    echo "quality: failed: ${failed[*]}"
    exit 1
fi
echo "quality: all gates passed"
