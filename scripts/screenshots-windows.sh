#!/bin/sh
# Screenshots of the main window's own windows, each opened through its menu entry in the full main
# window under Xvfb at 1280 × 1024: the view and search windows, the clock shown on the main window,
# the alarm timer, About and the system information. build/screenshots/<name>.png. Uses a settings
# directory of its own, so the learner's settings are not touched.
#   scripts/screenshots-windows.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
OUT="$BUILD/screenshots"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null

# name, then the entries triggered in order once the first game (the hangman) is laid out.
while read -r name entries; do
    file="$OUT/$name.png"
    rm -rf "$WORK/config"
    "$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
    # A learner who has seen the presentation.
    sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
    opens=""
    for entry in $entries; do
        opens="$opens --open $entry"
    done
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$BUILD/bin/vocarelle" --config "$WORK/config" --resources "$BUILD/resources" --start-game 1 $opens \
        --screenshot "$(pwd)/$file" --screenshot-delay 5000 2>/dev/null || true
    if [ -s "$file" ]; then
        echo "$file"
    else
        echo "échec : $file" >&2
        exit 1
    fi
done <<'LIST'
voir MnuVoir4
recherche MnuRechercher
horloge MnuHorloge3
timeur MnuTimeur
apropos MnuApropos
infosys MnuInfoSysteme
LIST
