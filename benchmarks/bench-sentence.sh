#!/bin/sh
# The sentence games headless on the full corpus: for the jumble, the broken word, the puzzle,
# where-is-the-word and the picture game, a game start up to the board laid out and painted (median
# of 50, budget 30 ms) and one right answer up to the board painted again (median, budget 5 ms).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" --only settings,corpus >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_sentence" --config "$WORK/config" --resources "$WORK/res" --starts 50
