#!/bin/sh
# Installs Vocarelle into a temporary prefix and checks it as a desktop would see it: the programs, the
# sound module, the desktop entry, the icons, the AppStream file, the man pages, the copyright and
# changelog, the shipped tree as its manifest lists it (and no sound in it); then what the package's
# postinst does (the sounds spoken into the system's tree) and the program on it; the program started
# before that, which speaks them into the learner's own tree rather than run without them; a teacher's
# texts compiled and removed again; the same program given damaged and hostile files
# (tests/app/TestStartup) and the setup program given hostile sources (tests/tools/TestSetupProgram).
# Last, the Debian package itself: built, at most 40 MB, and clean for lintian (no error, no warning).
set -eu
BUILD=${1:-build}
ID=org.vocarelle.Vocarelle
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
PACKAGE_LIMIT=$((40 * 1024 * 1024))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$BUILD" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

status=0
for f in bin/vocarelle bin/vocarelle-setup lib/vocarelle/vocarelle-son.so \
         share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/scalable/apps/$ID.svg share/icons/hicolor/256x256/apps/$ID.png \
         share/man/man1/vocarelle.1.gz share/man/man1/vocarelle-setup.1.gz \
         share/doc/vocarelle/copyright share/doc/vocarelle/changelog.gz \
         share/doc/vocarelle/exemple/textes-en-classe.csv \
         share/vocarelle/VKData.mdb share/vocarelle/manifest.tsv \
         share/vocarelle/sources/textes/01-animaux-sport.txt share/vocarelle/sources/voix/01-regles.txt; do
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
man --warnings -l "$prefix/share/man/man1/vocarelle.1.gz" >/dev/null
man --warnings -l "$prefix/share/man/man1/vocarelle-setup.1.gz" >/dev/null

# Every file the shipped manifest records is installed with its recorded size; nothing spoken is.
shipped="$prefix/share/vocarelle"
missing=$(awk -F'\t' -v root="$shipped" '
    NF >= 3 && $1 !~ /^#/ {
        cmd = "stat -c %s \"" root "/" $1 "\" 2>/dev/null"; size = ""; cmd | getline size; close(cmd)
        if (size != $3) { print $1; bad++ }
        n++
    }
    END { if (n == 0) print "(manifeste vide)" }' "$shipped/manifest.tsv")
if [ -n "$missing" ]; then
    echo "Fichiers du manifeste absents ou différents :"
    echo "$missing" | head -20
    exit 1
fi
spoken=$(find "$prefix" -iname '*.wav' | head -3)
[ -z "$spoken" ] || { echo "Des sons sont installés au lieu d'être dits sur la machine :"; echo "$spoken"; exit 1; }

# Started before its sounds are spoken, with no settings yet and no resource option, the program speaks
# them once into the learner's own tree, makes its settings and plays a game.
first="$work/first"
HOME="$first" XDG_CONFIG_HOME="$first/.config" XDG_DATA_HOME="$first/.local/share" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/vocarelle" --startup-benchmark --messages-terminal >"$work/first.log" 2>&1 ||
    { cat "$work/first.log"; exit 1; }
[ -s "$first/.local/share/vocarelle/arbre-complet.txt" ] || { echo "Arbre de l'élève non préparé au premier démarrage"; exit 1; }
[ -s "$first/.config/vocarelle/VKini.mdb" ] || { echo "Réglages non créés au premier démarrage"; exit 1; }
! grep -q "erreur(s)" "$work/first.log" || { echo "Fichiers manquants au premier démarrage :"; cat "$work/first.log"; exit 1; }

# What the package's postinst does: the system's tree, its sounds spoken, everything else linked to the
# shipped files. Run twice: the second run finds it all done.
system="$prefix/var/lib/vocarelle"
postinst() {
    QT_QPA_PLATFORM=offscreen "$prefix/bin/vocarelle-setup" --only corpus,resources --resources "$system" \
        --from "$shipped" >"$work/postinst.log" 2>&1 || { cat "$work/postinst.log"; exit 1; }
}
postinst
[ -s "$system/arbre-complet.txt" ] || { echo "Arbre du système incomplet"; cat "$work/postinst.log"; exit 1; }
postinst
grep -q "sont à jour" "$work/postinst.log" || { echo "Le second passage a refait des fichiers :"; cat "$work/postinst.log"; exit 1; }
# The installed program, with no settings yet and no resource option: it runs on the system's tree,
# makes its settings and plays a game.
fresh="$work/home"
HOME="$fresh" XDG_CONFIG_HOME="$fresh/.config" XDG_DATA_HOME="$fresh/.local/share" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/vocarelle" --start-game 2 --screenshot "$work/shot.png" --screenshot-delay 1500
[ -s "$fresh/.config/vocarelle/VKini.mdb" ] || { echo "Réglages non créés au premier démarrage"; exit 1; }
[ -s "$work/shot.png" ] || { echo "Pas d'image du jeu"; exit 1; }
[ ! -e "$fresh/.local/share/vocarelle" ] || { echo "Arbre de l'élève fait alors que celui du système est complet"; exit 1; }

# A teacher's texts, on the installed system: checked, compiled into the learner's tree (everything
# else linked to the system's), the program on them, then removed again.
teacher="$work/teacher"
setup() {
    HOME="$teacher" XDG_CONFIG_HOME="$teacher/.config" XDG_DATA_HOME="$teacher/.local/share" \
        QT_QPA_PLATFORM=offscreen "$prefix/bin/vocarelle-setup" "$@"
}
example="$prefix/share/doc/vocarelle/exemple"
setup --check-corpus --corpus "$example" >"$work/teacher.log" 2>&1 || { cat "$work/teacher.log"; exit 1; }
grep -q "520 textes lus, 0 défaut" "$work/teacher.log" || { cat "$work/teacher.log"; exit 1; }
setup --corpus "$example" --from "$system" >"$work/teacher.log" 2>&1 || { cat "$work/teacher.log"; exit 1; }
tree="$teacher/.local/share/vocarelle"
[ -s "$tree/arbre-complet.txt" ] && [ -s "$tree/SonsFr/FR520.Wav" ] && [ -L "$tree/SonsFr/FR001.Wav" ] ||
    { echo "Textes de l'enseignant non compilés :"; cat "$work/teacher.log"; exit 1; }
HOME="$teacher" XDG_CONFIG_HOME="$teacher/.config" XDG_DATA_HOME="$teacher/.local/share" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/vocarelle" --start-game 1 --screenshot "$work/teacher.png" --screenshot-delay 1500
[ -s "$work/teacher.png" ] || { echo "Pas d'image du jeu sur les textes de l'enseignant"; exit 1; }
setup --remove-corpus >"$work/teacher.log" 2>&1 || { cat "$work/teacher.log"; exit 1; }
[ ! -e "$tree" ] || { echo "Textes de l'enseignant non retirés :"; ls -A "$tree" | head; exit 1; }

# The table of damaged and hostile files, against the installed program: each case on a resource folder
# of links into the system's tree, the damaged files its own. The installed trees are left untouched.
touch "$work/before-table"
VOCARELLE_BIN_DIR="$prefix/bin" VOCARELLE_INSTALLED_DATA="$system" \
    HOME="$fresh" XDG_CONFIG_HOME="$fresh/.config" XDG_DATA_HOME="$fresh/.local/share" QT_QPA_PLATFORM=offscreen \
    LC_ALL=C.UTF-8 "$BUILD/tests/bin/TestStartup" -silent ||
    { echo "Fichiers endommagés : le programme installé a échoué"; exit 1; }
VOCARELLE_BIN_DIR="$prefix/bin" VOCARELLE_SOURCE_DIR="$SOURCE" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    HOME="$fresh" XDG_CONFIG_HOME="$fresh/.config" XDG_DATA_HOME="$fresh/.local/share" \
    "$BUILD/tests/bin/TestSetupProgram" -silent ||
    { echo "Sources hostiles : le programme de préparation installé a échoué"; exit 1; }
changed=$(find "$shipped" "$system" -newer "$work/before-table" | head -5)
[ -z "$changed" ] || { echo "L'arbre installé a été modifié :"; echo "$changed"; exit 1; }
echo "Installation vérifiée : $(find "$prefix" -type f | wc -l) fichiers."

# The Debian package, from the same install rules.
(cd "$BUILD" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$BUILD"/vocarelle_*_amd64.deb)
size=$(stat -c %s "$deb")
[ "$size" -le "$PACKAGE_LIMIT" ] || { echo "Paquet de $size octets : plus de 40 Mo"; exit 1; }
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "Paquet vérifié : $(basename "$deb"), $((size / 1024)) Ko, lintian sans erreur ni avertissement."
