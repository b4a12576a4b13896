#!/bin/sh
# The letter games headless on the full corpus: for the hangman, the anagram and the caterpillar, a
# game start up to the board laid out (median of 50, budget 30 ms) and one letter given up to the
# board updated (median, budget 5 ms).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" --only settings,corpus >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_games" --config "$WORK/config" --resources "$WORK/res" --starts 50
