#!/bin/sh
# Compiling the whole corpus into VKData.mdb. Budget: 2 s.
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
start=$(date +%s%N)
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" --only corpus --force >/dev/null 2>&1
end=$(date +%s%N)
ms=$(( (end - start) / 1000000 ))
echo "corpus compile: ${ms} ms (budget 2000 ms)"
[ "$ms" -lt 2000 ]
