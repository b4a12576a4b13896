#!/bin/sh
# Screenshots of the eight games with a wrong and a right answer caught while they are seen (shaking,
# glowing), and of the view and search windows in Chinese, under Xvfb at 1024 × 768 and 1920 × 1080:
# build/screenshots/answers-<size>/. Each game is then played to the end of its text with key events
# alone. Uses a settings directory of its own; the learner's settings are not touched.
#   scripts/screenshots-games-answers.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
for size in ${SIZES:-1024x768 1920x1080}; do
    out="$(pwd)/$BUILD/screenshots/answers-$size"
    mkdir -p "$out"
    xvfb-run -a -s "-screen 0 ${size}x24" \
        "$BUILD/bin/vocarelle-shots-games" "$out" "$WORK/config" "$(pwd)/$BUILD/resources"
done
