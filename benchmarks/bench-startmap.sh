#!/bin/sh
# The start as a learner sees it, on an X server (Xvfb, no window manager): from the start of the
# process to the first map of the main window, less the splash's fixed one-second wait, on the full
# corpus and resource tree, for a learner who has seen the presentation. Beside it, a bare Qt window
# on the same server. Budget: 100 ms (median of 7).
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" >/dev/null 2>&1
sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$1/bin/bench_startmap" --role Bare --runs 7 -- "$1/bin/bench_barewindow" > "$2/bare.txt"
    "$1/bin/bench_startmap" --role VklanguesFrm --runs 7 -- "$1/bin/vocarelle" --config "$2/config" \
        --resources "$2/res" --startup-benchmark > "$2/vocarelle.txt"
' sh "$BUILD" "$WORK" 2>/dev/null
bare=$(sed -n 's/.*median=//p' "$WORK/bare.txt")
median=$(sed -n 's/.*median=//p' "$WORK/vocarelle.txt")
echo "startup on X, bare Qt window: $(cat "$WORK/bare.txt")"
echo "startup on X, Vocarelle: $(cat "$WORK/vocarelle.txt") beyond the one-second wait (budget 100 ms)"
[ "$median" -lt 100 ]
