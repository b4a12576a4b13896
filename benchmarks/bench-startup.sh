#!/bin/sh
# Time from the start of main() to the main window on the screen (exposed, offscreen), without the
# splash's fixed one-second wait, on the full corpus and the full resource tree (the start checks every
# text sound and character picture). Budget: 300 ms. The start as a learner sees it, on an X server:
# bench-startmap.sh.
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" >/dev/null 2>&1
# A learner's usual start: the presentation, with its message asking for the speakers, has been seen.
sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
runs=$(sh "$(dirname "$0")/startup-runs.sh" "$BUILD" "$WORK/config" "$WORK/res")
median=$(echo $runs | tr ' ' '\n' | sort -n | sed -n 4p)
echo "startup: runs(ms)=$runs median=${median} ms (budget 300 ms)"
[ "$median" -lt 300 ]
