#!/usr/bin/env bash
# Two clean builds of this source, in two directories of different names, must give the same
# bytes: the module, mvxhost.exe, the download's zip and the preview page. Each copy holds the
# tracked files as they are now (working changes included) and the new files git does not
# ignore; each builds and packs with scripts/release.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d "${TMPDIR:-/tmp}/orvant-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
copies=("$work/first" "$work/second-build")

for copy in "${copies[@]}"; do
    mkdir -p "$copy"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [[ -f "$file" ]]; then printf '%s\0' "$file"; fi
        done |
        tar --null -cf - -T - | tar -xf - -C "$copy"
    echo "==== building and packing in $copy"
    log="$work/$(basename "$copy").log"
    if ! (cd "$copy" && scripts/release.sh) >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "reproducible: the build in $copy failed"
        exit 1
    fi
done

outputs_listed=$(python3 scripts/release_contents.py outputs)
mapfile -t outputs <<<"$outputs_listed"

status=0
for output in "${outputs[@]}"; do
    first="${copies[0]}/$output" second="${copies[1]}/$output"
    if ! cmp -s "$first" "$second"; then
        status=1
        echo "DIFFERS $output ($(cmp -l "$first" "$second" 2>/dev/null | wc -l) bytes; first" \
            "offsets: $(cmp -l "$first" "$second" 2>/dev/null | head -n 5 | awk '{print $1 - 1}' |
                tr '\n' ' '))"
        continue
    fi
    # The same bytes could still both name a path; each copy's own path must appear in neither.
    for copy in "${copies[@]}"; do
        if grep -q -F "$copy" "$copy/$output"; then
            status=1
            echo "NAMES ITS BUILD PATH $output: $copy"
        fi
    done
    echo "same $output ($(stat -c %s "$first") bytes, sha256 $(sha256sum "$first" | cut -c1-64))"
done
if [[ $status -ne 0 ]]; then
    echo "reproducible: two builds of one source differ"
    exit 1
fi
echo "reproducible: ${#outputs[@]} outputs byte for byte the same from two directories"
