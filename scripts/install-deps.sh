#!/bin/sh
# Installs the Debian packages needed to build, test and run Vocarelle, then the npm packages
# (scripts/install-npm.sh). Does nothing when everything is already present; uses sudo when not root.
set -eu

PACKAGES="build-essential cmake make pkg-config git \
qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-multimedia-dev libqt6multimedia6 qt6-svg-dev \
libgl-dev libvulkan-dev \
gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
libespeak-ng-dev espeak-ng-data libsndfile1-dev \
fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core \
xvfb xauth clang-format clang libclang-rt-14-dev libxcb1-dev \
appstream desktop-file-utils librsvg2-bin man-db dpkg-dev \
optipng pngquant sqlite3 lintian xdotool x11-apps netpbm \
hunspell-fr libhunspell-dev"

# npm installs the stroke data of the Chinese characters and the emoji drawings; Debian's npm is taken
# only when there is none.
if ! command -v npm >/dev/null 2>&1; then
    PACKAGES="$PACKAGES npm"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installation des paquets manquants :$missing"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

"$(dirname "$0")/install-npm.sh"
