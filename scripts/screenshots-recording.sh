#!/bin/sh
# Screenshots of the recording window (its panels, an export to the music folder, an export that fails)
# and of the closing window's three pages, driven with keys and the mouse in the real program on the
# generated resource tree, under Xvfb at 1024 × 768 and 1920 × 1080: build/screenshots/recording-<size>/.
#   scripts/screenshots-recording.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"

"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null
for size in 1024x768 1920x1080; do
    out="$(pwd)/$BUILD/screenshots/recording-$size"
    mkdir -p "$out"
    VOCARELLE_SHOTS="$out" VOCARELLE_SHOTS_RESOURCES="$(pwd)/$BUILD/resources" \
        xvfb-run -a -s "-screen 0 ${size}x24" "$BUILD/bin/vocarelle-shots-recording"
done
