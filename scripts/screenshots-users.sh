#!/bin/sh
# Screenshots of the learners' windows (choice, definition, the closing window's three pages, the
# learner's information) and of the configuration windows and wizard, from the real program on the
# generated resource tree, under Xvfb at 1024 × 768 and 1920 × 1080: build/screenshots/users-<size>/.
# Uses a settings directory of its own; the learner's settings are not touched.
#   scripts/screenshots-users.sh [build-dir]
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

"$BUILD/bin/vocarelle-setup" --resources "$BUILD/resources" --only corpus,resources >/dev/null
"$BUILD/bin/vocarelle-setup" --config "$WORK/config" --resources "$BUILD/resources" --only settings >/dev/null
for size in 1024x768 1920x1080; do
    out="$(pwd)/$BUILD/screenshots/users-$size"
    mkdir -p "$out"
    xvfb-run -a -s "-screen 0 ${size}x24" \
        "$BUILD/bin/vocarelle-shots-users" "$out" "$WORK/config" "$(pwd)/$BUILD/resources"
done
