#!/bin/sh
# Screenshots of the eight games in the full main window, under Xvfb, at 1024 × 768 and
# 1920 × 1080: build/screenshots/jeu<N>-<W>x<H>.png. Uses a settings directory of its own, so the
# learner's settings are not touched. SIZES and GAMES choose other screen sizes and games.
#   scripts/screenshots-games.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
OUT="$BUILD/screenshots"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# The whole tree (the start checks the text sounds and the character pictures); the settings are
# made for each shot below.
"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null

for size in ${SIZES:-1024x768 1920x1080}; do
    for game in ${GAMES:-1 2 3 4 5 6 7 8}; do
        file="$OUT/jeu$game-$size.png"
        # A fresh settings database each time, so that every shot starts as a new learner would.
        rm -rf "$WORK/config"
        "$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
        # The presentation of a first start would stand over the game: seen already.
        sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
        xvfb-run -a -s "-screen 0 ${size}x24" \
            "$BUILD/bin/vocarelle" --config "$WORK/config" --resources "$BUILD/resources" \
            --start-game "$game" --screenshot "$(pwd)/$file" --screenshot-delay 4000 2>/dev/null || true
        if [ -s "$file" ]; then
            echo "$file"
        else
            echo "échec : $file" >&2
            exit 1
        fi
    done
done
