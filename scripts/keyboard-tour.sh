#!/bin/sh
# Every window of the real program tried by the keyboard alone on an X server (Xvfb, keys sent by
# xdotool as a keyboard sends them): each window is opened over the main window, Tab is pressed three
# times (screenshot: the focus drawn on the third control), then Escape, and in a second run Return.
# What each key did is checked against what the window should do: "fermée" (closed), "ouverte" (still
# open), "fin" (the program ended: "Quitter" on the closing window). Screenshots and a report in
# build/screenshots/keyboard-<size>/.
#   scripts/keyboard-tour.sh [build-dir] [size ...]      (sizes: 1024x768 1920x1080 by default)
#   ENTRIES="MnuAide MnuVoir4" scripts/keyboard-tour.sh   (only those windows)
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
[ $# -gt 0 ] && shift
SIZES="${*:-1024x768 1920x1080}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null
# entry  Escape  Return ("-": Return is not the window's key and is not tried)  [key pressed first]
# The presentation asks first, in a message of its own, for the loudspeakers to be turned on.
TOUR="MnuChangerUtilisateur fermée fermée
MnuDefinirUtilisateur fermée fermée
MnuQuitter fermée fin
MnuInfoUtilisateur fermée fermée
MnuConfigLangues fermée fermée
MnuConfigJeux fermée fermée
MnuConfigTextes fermée fermée
MnuConfigAleatoire fermée fermée
MnuAssistant fermée ouverte
MnuPresentation fermée fermée Return
MnuApropos fermée fermée
MnuInfoSysteme fermée fermée
MnuVoir4 fermée fermée
MnuTimeur fermée fermée
MnuRechercher fermée ouverte
MnuAide fermée ouverte
MnuLocalisation fermée fermée
MnuCassette fermée -
MnuSansEcranActivation fermée -"

# The whole screen as a PNG file.
shoot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1"
}

# The program's visible windows.
windows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l
}

# Ends the program started last.
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Starts the program on a fresh settings file with `entry` opened, sends the keys, and prints what is
# left: fermée, ouverte or fin.
try() {
    entry=$1
    key=$2
    shots=$3
    first=$4
    rm -rf "$WORK/config"
    "$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
    sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
    "$BUILD/bin/vocarelle" --config "$WORK/config" --resources "$BUILD/resources" --open "$entry" \
        >"$WORK/out.txt" 2>&1 &
    pid=$!
    # The main window, then the window opened over it.
    for _ in $(seq 1 200); do
        [ "$(windows $pid)" -ge 2 ] && break
        sleep 0.1
    done
    sleep 1
    if [ "$(windows $pid)" -lt 2 ]; then
        echo "non ouverte"
        stop
        return
    fi
    if [ -n "$first" ]; then
        xdotool key "$first"
        sleep 0.5
    fi
    if [ -n "$shots" ]; then
        shoot "$shots-0.png"
        xdotool key Tab Tab Tab
        sleep 0.5
        shoot "$shots-tab.png"
    fi
    xdotool key "$key"
    # The screen-less mode says goodbye before it closes.
    for _ in $(seq 1 80); do
        kill -0 $pid 2>/dev/null || break
        [ "$(windows $pid)" -lt 2 ] && break
        sleep 0.1
    done
    sleep 0.5
    if ! kill -0 $pid 2>/dev/null; then
        echo "fin"
    elif [ "$(windows $pid)" -lt 2 ]; then
        echo "fermée"
    else
        echo "ouverte"
    fi
    [ -n "$shots" ] && shoot "$shots-$key.png"
    stop
}

status=0
echo "$TOUR" >"$WORK/tour.txt"
for size in $SIZES; do
    out="$(pwd)/$BUILD/screenshots/keyboard-$size"
    mkdir -p "$out"
    report="$out/rapport.txt"
    : >"$report"
    # A display nobody uses, which the server itself chooses and tells once it is ready.
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$WORK/display")"
    while read -r entry escape return first; do
        case " ${ENTRIES:-$entry} " in *" $entry "*) ;; *) continue ;; esac
        got_escape=$(try "$entry" Escape "$out/$entry" "$first")
        line="$entry : Tab Tab Tab, Escape -> $got_escape (attendu $escape)"
        [ "$got_escape" = "$escape" ] || status=1
        if [ "$return" != "-" ]; then
            got_return=$(try "$entry" Return "" "$first")
            line="$line ; Return -> $got_return (attendu $return)"
            [ "$got_return" = "$return" ] || status=1
        fi
        echo "$line" | tee -a "$report"
    done <"$WORK/tour.txt"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
done
[ $status -eq 0 ] && echo "Tous les essais au clavier sont comme attendu." || echo "Des essais au clavier diffèrent."
exit $status
