#!/bin/sh
# A picture of the splash window during the start, on a virtual X display, for a look by eye.
# Usage: scripts/screenshot-splash.sh BUILD_DIR OUT.png [DELAY_MS]
# The delay counts from the start of the program (the splash shows for at least one second).
set -eu
BUILD="$(cd "$1" && pwd)"
OUT="$2"
DELAY="${3:-1100}"
case "$OUT" in /*) ;; *) OUT="$(pwd)/$OUT" ;; esac
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bin/vocarelle-setup" --config "$WORK/cfg" --resources "$WORK/res" --only settings,corpus,pictures,sounds \
    >/dev/null 2>&1
rm -f "$OUT"
xvfb-run -a -s "-screen 0 1024x768x24" timeout 60 "$BUILD/bin/vocarelle" --config "$WORK/cfg" \
    --resources "$WORK/res" --screenshot "$OUT" --screenshot-delay "$DELAY" >/dev/null 2>&1 || true
[ -s "$OUT" ] || { echo "screenshot-splash: no picture made" >&2; exit 1; }
echo "$OUT"
