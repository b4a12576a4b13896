#!/bin/sh
# Writing the listening programme of the whole corpus into one Ogg Vorbis file from the command line:
# 510 texts in random order, French and English, tempo 4 (about an hour and a half of sound).
# Budget: 60 s. It needs the real text sounds: BENCH_RESOURCES names a resource tree made by
# vocarelle-setup; without it one is made first in a temporary directory (not counted).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
RES="${BENCH_RESOURCES:-}"
if [ -z "$RES" ]; then
    RES="$WORK/res"
    "$BUILD/bin/vocarelle-setup" --only corpus,resources --config "$WORK/config" --resources "$RES" \
        >"$WORK/setup.log" 2>&1 || {
        cat "$WORK/setup.log" >&2
        exit 1
    }
fi
start=$(date +%s%N)
"$BUILD/bin/vocarelle" --resources "$RES" --config "$WORK/config" --export-programme "$WORK/programme.ogg" \
    --languages fr,gb --order aleatoire --tempo 4 >"$WORK/log" 2>&1 || {
    cat "$WORK/log" >&2
    exit 1
}
end=$(date +%s%N)
ms=$(( (end - start) / 1000000 ))
size=$(( $(stat -c %s "$WORK/programme.ogg") / 1024 ))
echo "programme export: ${ms} ms for 510 texts in two languages, tempo 4, ${size} KiB of Ogg Vorbis (budget 60000 ms)"
[ "$ms" -lt 60000 ]
