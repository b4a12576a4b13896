#!/bin/sh
# The Debian package as a family gets it: its size, the time its postinst takes to speak the sounds
# into the system's tree, and the first start of the installed program on that tree (its settings made,
# up to the main window) in a fresh home; then the first start of a program whose postinst never ran,
# which speaks the sounds into the learner's own tree first. Offscreen, wall-clock time of the whole
# process. Budgets: 40 MB, 60 s, 3 s and 90 s.
set -eu
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
ms() { date +%s%N | cut -c1-13; }

(cd "$BUILD" && cpack -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log" >&2; exit 1; }
deb=$(ls "$WORK"/deb/vocarelle_*_amd64.deb)
size=$(stat -c %s "$deb")
echo "package: $(basename "$deb") $((size / 1024)) KB (budget 40960 KB)"

prefix="$WORK/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log" >&2; exit 1; }
start=$(ms)
QT_QPA_PLATFORM=offscreen "$prefix/bin/vocarelle-setup" --only corpus,resources --resources "$prefix/var/lib/vocarelle" \
    --from "$prefix/share/vocarelle" >"$WORK/postinst.log" 2>&1 || { cat "$WORK/postinst.log" >&2; exit 1; }
postinst=$(( $(ms) - start ))
echo "postinst, the sounds spoken into the system's tree: ${postinst} ms (budget 60000 ms)"

first() {
    home="$WORK/$1"
    start=$(ms)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=offscreen \
        "$prefix/bin/vocarelle" --startup-benchmark --messages-terminal >"$WORK/$1.log" 2>&1 ||
        { cat "$WORK/$1.log" >&2; return 1; }
    echo $(( $(ms) - start ))
}
onSystem=$(first system)
echo "first start on the system's tree, settings made: ${onSystem} ms of which 1000 ms the splash's wait (budget 3000 ms)"
rm -rf "$prefix/var/lib/vocarelle"
withoutPostinst=$(first learner)
echo "first start without the system's tree, the sounds spoken first: ${withoutPostinst} ms (budget 90000 ms)"
[ "$size" -le $((40 * 1024 * 1024)) ] && [ "$postinst" -lt 60000 ] && [ "$onSystem" -lt 3000 ] &&
    [ "$withoutPostinst" -lt 90000 ]
