#!/bin/sh
# Installs Vocarelle into a temporary prefix and checks it as a desktop would see it: the programs, the
# sound module, the desktop entry, the icons, the AppStream file, the man pages, the resource tree as its manifest lists
# it, the installed program starting a game on its own data, settings made at its first start, and the
# same program given damaged and hostile files (tests/app/TestStartup).
set -eu
BUILD=${1:-build}
ID=org.vocarelle.Vocarelle

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$BUILD" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

status=0
for f in bin/vocarelle bin/vocarelle-setup lib/vocarelle/vocarelle-son.so \
         share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/scalable/apps/$ID.svg share/icons/hicolor/256x256/apps/$ID.png \
         share/man/man6/vocarelle.6 share/man/man6/vocarelle-setup.6 \
         share/vocarelle/VKData.mdb share/vocarelle/manifest.tsv; do
    [ -s "$prefix/$f" ] || { echo "Absent de l'installation : $f"; status=1; }
done
[ $status -eq 0 ] || exit 1

# The sound module, where the program looks for it (bin/../lib/vocarelle), with every library it needs.
if ldd "$prefix/lib/vocarelle/vocarelle-son.so" | grep -q "not found"; then
    echo "Le module de son ne trouve pas ses bibliothèques :"
    ldd "$prefix/lib/vocarelle/vocarelle-son.so" | grep "not found"
    exit 1
fi

desktop-file-validate "$prefix/share/applications/$ID.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$ID.metainfo.xml" >/dev/null
man --warnings -l "$prefix/share/man/man6/vocarelle.6" >/dev/null
man --warnings -l "$prefix/share/man/man6/vocarelle-setup.6" >/dev/null

# Every file the manifest records is installed with its recorded size.
missing=$(awk -F'\t' -v root="$prefix/share/vocarelle" '
    NF >= 3 && $1 !~ /^#/ {
        cmd = "stat -c %s \"" root "/" $1 "\" 2>/dev/null"; size = ""; cmd | getline size; close(cmd)
        if (size != $3) { print $1; bad++ }
        n++
    }
    END { if (n == 0) print "(manifeste vide)" }' "$prefix/share/vocarelle/manifest.tsv")
if [ -n "$missing" ]; then
    echo "Fichiers du manifeste absents ou différents :"
    echo "$missing" | head -20
    exit 1
fi

# The installed program, with no settings yet and no resource option: it finds its data beside itself,
# makes its settings and plays a game.
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/vocarelle" --start-game 2 --screenshot "$work/shot.png" --screenshot-delay 1500
[ -s "$work/home/.config/vocarelle/VKini.mdb" ] || { echo "Réglages non créés au premier démarrage"; exit 1; }
[ -s "$work/shot.png" ] || { echo "Pas d'image du jeu"; exit 1; }
# The table of damaged and hostile files, against the installed program: each case on a resource folder
# of links into the installed tree, the damaged files its own. The installed tree is left untouched.
touch "$work/before-table"
VOCARELLE_BIN_DIR="$prefix/bin" VOCARELLE_INSTALLED_DATA="$prefix/share/vocarelle" \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$BUILD/tests/bin/TestStartup" -silent || { echo "Fichiers endommagés : le programme installé a échoué"; exit 1; }
changed=$(find "$prefix/share/vocarelle" -newer "$work/before-table" | head -5)
[ -z "$changed" ] || { echo "L'arbre installé a été modifié :"; echo "$changed"; exit 1; }
echo "Installation vérifiée : $(find "$prefix" -type f | wc -l) fichiers."
