#!/bin/sh
# The review memory, on the real corpus and on the real corpus repeated ten times with new numbers
# (5,100 texts), with five learners of a year of history each: drawing the next text in review order
# (budget 5 ms) and the closing window's figures (budget 50 ms). Then the start-up with that history and
# review on, beside the same start with no history: within the start-up's budget (300 ms, as
# bench-startup.sh) and no slower than the start with no history, give or take the runs' spread.
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$WORK/res" >/dev/null 2>&1
corpus=$(find "$WORK/res" -iname VKData.mdb | head -n 1)
status=0
# The start-up with review order on, first with no history, then with a year of it: the history must not
# move the start off its floor.
sqlite3 "$WORK/config/VKini.mdb" "UPDATE General SET GNum = 1 WHERE GIdent = 'Presentation'"
sqlite3 "$WORK/config/VKini.mdb" "UPDATE Utilisateur1 SET FZXNum = 1 WHERE FZXnom = 'ReviewFirst'"
fresh=$(sh "$(dirname "$0")/startup-runs.sh" "$BUILD" "$WORK/config" "$WORK/res")
"$BUILD/bin/bench_review" --corpus "$corpus" --settings "$WORK/config/VKini.mdb" || status=1
"$BUILD/bin/bench_review" --corpus "$corpus" --repeat 10 || status=1
runs=$(sh "$(dirname "$0")/startup-runs.sh" "$BUILD" "$WORK/config" "$WORK/res")
before=$(echo $fresh | tr ' ' '\n' | sort -n | sed -n 4p)
median=$(echo $runs | tr ' ' '\n' | sort -n | sed -n 4p)
echo "startup with review order and no history: runs(ms)=$fresh median=${before} ms"
echo "startup with a year of review history: runs(ms)=$runs median=${median} ms (budget: 300 ms, and within 25 ms of the start with no history)"
[ "$median" -lt 300 ] || status=1
[ "$median" -le $((before + 25)) ] || status=1
exit $status
