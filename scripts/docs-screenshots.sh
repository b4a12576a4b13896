#!/bin/sh
# The screenshots of the README and of the AppStream file, docs/screenshots/<game>.png: four games
# shot by scripts/screenshots-games.sh at 1024 × 768, reduced to a palette of 64 colours and
# recompressed, a few tens of kilobytes each. Run again (make screenshots) when the games' look changes,
# and look at each picture before committing it.
#   scripts/docs-screenshots.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
OUT=docs/screenshots
SIZE=1024x768
mkdir -p "$OUT"
SIZES=$SIZE GAMES="1 2 6 8" ./scripts/screenshots-games.sh "$BUILD" >/dev/null
for shot in 1:pendu 2:anagramme 6:puzzle 8:image; do
    game=${shot%%:*}
    name=${shot#*:}
    pngquant 64 --nofs --speed 1 --strip --force --output "$OUT/$name.png" "$BUILD/screenshots/jeu$game-$SIZE.png"
    optipng -quiet -o5 -strip all "$OUT/$name.png"
    echo "$OUT/$name.png : $(($(stat -c %s "$OUT/$name.png") / 1024)) Ko"
done
