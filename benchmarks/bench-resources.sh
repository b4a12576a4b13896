#!/bin/sh
# Making the whole resource tree (settings, corpus, text sounds, pictures, voices, effects) into an
# empty directory, then running again with nothing to do. Budgets: 180 s and 2 s.
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
run() {
    start=$(date +%s%N)
    "$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" >"$WORK/log" 2>&1 || {
        cat "$WORK/log" >&2
        return 1
    }
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}
full=$(run)
again=$(run)
files=$(find "$WORK/res" -type f | wc -l)
echo "resources, full build: ${full} ms for ${files} files (budget 180000 ms)"
echo "resources, nothing to do: ${again} ms (budget 2000 ms)"
[ "$full" -lt 180000 ] && [ "$again" -lt 2000 ]
