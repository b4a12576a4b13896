#!/bin/sh
# Installs the npm packages that Vocarelle needs, at the versions data/traits/package-lock.json pins
# (checked against the lock's digests): the stroke data of the Chinese characters, hanzi-writer-data,
# which vocarelle-setup extracts into the resource tree, and the emoji drawings, @twemoji/svg, which it
# draws the pictures of the texts from. Does nothing when they are already there, so
# that a machine once set up builds and prepares its data without the network. No package script is run.
set -eu
cd "$(dirname "$0")/../data/traits"
if npm ls --depth=0 >/dev/null 2>&1; then
    exit 0
fi
echo "Installation des paquets npm (traits des caractères chinois, dessins des emoji)"
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
