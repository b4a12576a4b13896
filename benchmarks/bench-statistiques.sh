#!/bin/sh
# The closing window on a million session records, offscreen: opened (median, budget 100 ms) and its
# progress plot painted (median, budget 16 ms).
set -eu
BUILD="$1"
QT_QPA_PLATFORM=offscreen "$BUILD/bin/bench_statistiques" --records 1000000
