#!/usr/bin/env bash
# The quality gates; any finding fails the script. scripts/test.sh runs it after the native and
# Windows builds; alone it builds what it needs.
#   sanitize  the native unit tests under AddressSanitizer (with leak detection) and
#             UndefinedBehaviorSanitizer (with float-cast-overflow), no recovery
#   fuzz      each libFuzzer target replays its seeds, then fuzzes for FUZZ_SECONDS (60)
#   memcheck  the native unit tests under valgrind: no error, nothing definitely or indirectly lost
#   tidy      clang-tidy over the module's own sources, every finding an error
#   format    clang-format over every tracked C++ file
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
    if [ $status -ne 0 ]; then
        plain_text <"$log" | tail -n 200
    fi
    rm -f "$log"
    return $status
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
        build/fuzz/tests/fuzz/${name}_fuzzer "$work" tests/fuzz/corpus/$name \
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
    return $status
}

gate_memcheck() {
    quiet cmake --preset native
    quiet cmake --build --preset native --parallel "$jobs"
    python3 scripts/memcheck.py build/native "$jobs"
}

gate_tidy() {
    # Configuring gives each build's compile_commands.json. The Windows build sees the host's
    # 32-bit layouts and the module's Windows sources; the native build its stand-ins.
    quiet cmake --preset native
    quiet cmake --preset windows
    local sources
    mapfile -t sources < <(git ls-files 'module/*.cpp' 'definition/*.cpp' 'runtime/*.cpp' \
        'services/*.cpp' 'host/*.cpp')
    local native=() windows=() source
    for source in "${sources[@]}"; do
        case "$source" in
        services/windows/*) windows+=("$PWD/$source") ;;
        module/native/* | services/native/*) native+=("$PWD/$source") ;;
        *) native+=("$PWD/$source") windows+=("$PWD/$source") ;;
        esac
    done
    run-clang-tidy -quiet -j "$jobs" -p build/native "${native[@]}" 2>&1 | tidy_findings
    # Under the Windows target clang-tidy 14 takes the headers' extern declarations of constant
    # tables for dynamic initialisers; the native run keeps that check.
    run-clang-tidy -quiet -j "$jobs" -p build/windows \
        -checks=-bugprone-dynamic-static-initializers "${windows[@]}" 2>&1 | tidy_findings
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

gates=("$@")
if [ ${#gates[@]} -eq 0 ]; then
    gates=(sanitize fuzz memcheck tidy format)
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
    if [ $status -eq 0 ]; then
        echo "==== $gate: passed ($((SECONDS - start)) s)"
    else
        echo "==== $gate: FAILED ($((SECONDS - start)) s)"
        failed+=("$gate")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "quality: failed: ${failed[*]}"
    exit 1
fi
echo "quality: all gates passed"
