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
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
fuzz_targets=(stored_record movement_life)

gate_sanitize() {
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize --parallel "$jobs"
    ctest --preset sanitize --parallel "$jobs"
}

gate_fuzz() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel "$jobs"
    ctest --preset fuzz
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
        if wait "${pids[$i]}"; then
            echo "fuzz: $name: $(grep -E '^stat::number_of_executed_units' "build/fuzz/$name.log" |
                awk '{print $2}') inputs, no finding"
        else
            status=1
            echo "fuzz: $name: FINDING; the input is under build/fuzz/findings/$name/"
            tail -n 80 "build/fuzz/$name.log"
        fi
    done
    return $status
}

gate_memcheck() {
    cmake --preset native >/dev/null
    cmake --build --preset native --parallel "$jobs"
    python3 scripts/memcheck.py build/native "$jobs"
}

gate_tidy() {
    # Configuring gives each build's compile_commands.json. The Windows build sees the host's
    # 32-bit layouts and the module's Windows sources; the native build its stand-ins.
    cmake --preset native >/dev/null
    cmake --preset windows >/dev/null
    local sources
    mapfile -t sources < <(git ls-files 'module/*.cpp' 'definition/*.cpp' 'runtime/*.cpp' \
        'host/*.cpp')
    local native=() windows=() source
    for source in "${sources[@]}"; do
        case "$source" in
        module/windows/*) windows+=("$PWD/$source") ;;
        module/native/*) native+=("$PWD/$source") ;;
        *) native+=("$PWD/$source") windows+=("$PWD/$source") ;;
        esac
    done
    run-clang-tidy -quiet -j "$jobs" -p build/native "${native[@]}" 2>&1 | plain_text
    # Under the Windows target clang-tidy 14 takes the headers' extern declarations of constant
    # tables for dynamic initialisers; the native run keeps that check.
    run-clang-tidy -quiet -j "$jobs" -p build/windows \
        -checks=-bugprone-dynamic-static-initializers "${windows[@]}" 2>&1 | plain_text
}

# run-clang-tidy always asks for colours; the log wants none.
plain_text() {
    sed -e 's/\x1b\[[0-9;]*m//g'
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
