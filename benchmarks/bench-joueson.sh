#!/bin/sh
# How long JoueSon keeps its caller on a real WAV file: median and worst of 200 calls (after the
# first, which starts the player thread), 30 ms apart, then 300 calls 2 ms apart, as a learner typing
# fast switches sounds (the player must survive it). Budget: 5 ms for both, and for the first call.
set -eu
BUILD="$1"
status=0
run() {
    gap="$1"
    calls="$2"
    line=$(BENCH_GAP_MS="$gap" QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_joueson" "$calls" 2>/dev/null | grep '^joueson_calls=') || {
        echo "joueson: the player failed with calls ${gap} ms apart"
        status=1
        return
    }
    first=$(echo "$line" | sed 's/.*first_ms=\([0-9.]*\).*/\1/')
    median=$(echo "$line" | sed 's/.*median_ms=\([0-9.]*\).*/\1/')
    worst=$(echo "$line" | sed 's/.*worst_ms=\([0-9.]*\).*/\1/')
    echo "joueson: first=${first} ms median=${median} ms worst=${worst} ms over ${calls} calls ${gap} ms apart (budget 5 ms)"
    awk -v f="$first" -v m="$median" -v w="$worst" 'BEGIN { exit !(f < 5 && m < 5 && w < 5) }' || status=1
}
run 30 200
run 2 300
exit $status
