#!/bin/sh
# Screenshots of the writing window over the full main window under Xvfb, at 1024 × 768 and 1920 × 1080:
# 猫 written stroke by stroke (ecriture-1 … 4), then 马 traced with a stroke that flashes, a hint and
# the end (trace-1 … 5), "Voir en Chinois" with the text's characters and the writing window opened from
# one of them, and About, in build/screenshots/writing-<width>/. Uses a settings directory of its own.
#   scripts/screenshots-writing.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,pictures >/dev/null
for size in 1024x768 1920x1080; do
    rm -rf "$WORK/config"
    "$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
    sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
    out="$(pwd)/$BUILD/screenshots/writing-${size%x*}"
    xvfb-run -a -s "-screen 0 ${size}x24" \
        "$BUILD/bin/bench_writing" --config "$WORK/config" --resources "$BUILD/resources" --shots "$out" 2>/dev/null
done
