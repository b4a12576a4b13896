#!/bin/sh
# The writing window in the real main window, offscreen, on the full corpus, pictures and stroke data:
# opening it from the character column (median, budget 30 ms), each frame of its animation (95th
# percentile, budget 4 ms), and the size of the stroke data extracted by the setup program (budget 2 MB).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" --only settings,corpus,pictures \
    >/dev/null 2>&1
# A learner who has seen the presentation: the program starts on a game, its characters in the column.
sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
QT_QPA_PLATFORM=offscreen timeout 300 "$BUILD/bin/bench_writing" --config "$WORK/config" --resources "$WORK/res" \
    --opens 30 2>/dev/null
