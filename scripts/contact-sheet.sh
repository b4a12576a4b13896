#!/bin/sh
# Makes the resource tree if needed (only what is missing or out of date), then writes one labelled
# picture of all its pictures, to look them over: interface pictures, a sample of the character
# pictures and every image of the picture game.
#   scripts/contact-sheet.sh [BUILD_DIR] [RESOURCES_DIR]
# BUILD_DIR defaults to build, RESOURCES_DIR to BUILD_DIR/resources; the sheet is BUILD_DIR/contact-sheet.png.
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
RESOURCES="${2:-$BUILD/resources}"
SETUP="$BUILD/bin/vocarelle-setup"
if [ ! -x "$SETUP" ]; then
    echo "$SETUP introuvable : construisez d'abord (make build)." >&2
    exit 1
fi
"$SETUP" --resources "$RESOURCES" --only corpus,resources
"$SETUP" --resources "$RESOURCES" --contact-sheet "$BUILD/contact-sheet.png"
