#!/bin/sh
# The letter games in the real main window, offscreen, on the full corpus and pictures: a game chosen
# from the menu up to the window painted (median, budget 30 ms), a typed letter up to the window
# painted again (median, budget 5 ms).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" --only settings,corpus,pictures \
    >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen timeout 300 "$BUILD/bin/bench_window" --config "$WORK/config" --resources "$WORK/res" \
    --starts 30 2>/dev/null
