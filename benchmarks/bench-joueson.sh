#!/bin/sh
# How long JoueSon keeps its caller on a real WAV file: median and worst of 200 calls (after the
# first, which starts the player thread), 30 ms apart. Budget: 5 ms for both, and for the first call.
set -eu
BUILD="$1"
line=$(QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_joueson" 200 2>/dev/null | grep '^joueson_calls=')
first=$(echo "$line" | sed 's/.*first_ms=\([0-9.]*\).*/\1/')
median=$(echo "$line" | sed 's/.*median_ms=\([0-9.]*\).*/\1/')
worst=$(echo "$line" | sed 's/.*worst_ms=\([0-9.]*\).*/\1/')
echo "joueson: first=${first} ms median=${median} ms worst=${worst} ms over 200 calls (budget 5 ms)"
awk -v f="$first" -v m="$median" -v w="$worst" 'BEGIN { exit !(f < 5 && m < 5 && w < 5) }'
