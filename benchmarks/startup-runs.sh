#!/bin/sh
# Starts the program seven times on CONFIG and RESOURCES (offscreen, --startup-benchmark) and prints the
# seven times from main() to the main window on the screen, in ms, on one line; the fourth once sorted
# is the median. Used by the bench-*.sh scripts.
#   startup-runs.sh BUILD CONFIG RESOURCES
set -eu
runs=""
for i in 1 2 3 4 5 6 7; do
    ms=$(QT_QPA_PLATFORM=offscreen timeout 60 "$1/bin/vocarelle" --config "$2" --resources "$3" \
         --startup-benchmark 2>/dev/null | sed -n 's/^startup_ms=//p')
    runs="$runs $ms"
done
echo $runs
