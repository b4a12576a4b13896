#!/bin/sh
# Checks that the folders of src/ include one another in one direction only: a folder includes its own
# headers and those of folders below it, never one above it or beside it. Prints the folder graph with
# -g. Exits 1 and names each include that goes the wrong way.
set -eu
cd "$(dirname "$0")/../src"

# Each line: a folder and its rank; a folder may include only folders of a lower rank.
ranks="core 0
text 1
store 2
audio 3
pictures 3
ui 4
games 5
users 6
writing 6
help 6
noscreen 6
sysinfo 6
timer 6
config 7
consult 7
mainwindow 8
app 9"

rank() {
    echo "$ranks" | awk -v f="$1" '$1 == f { print $2 }'
}

graph=${1:-}
status=0
edges=""
for dir in */; do
    dir=${dir%/}
    r=$(rank "$dir")
    if [ -z "$r" ]; then
        echo "Dossier sans rang : src/$dir (à placer dans scripts/check-layers.sh)"
        status=1
        continue
    fi
    # Every quoted include of a project header, as "file:line:target-folder".
    for hit in $(grep -rnoE '#include "[a-z]+/' "$dir" --include='*.cpp' --include='*.h' \
                 | sed -E 's/#include "([a-z]+)\/$/\1/'); do
        target=${hit##*:}
        [ "$target" = "$dir" ] && continue
        t=$(rank "$target")
        edges="$edges$dir -> $target
"
        if [ -z "$t" ] || [ "$t" -ge "$r" ]; then
            echo "src/${hit%:*} : $dir inclut $target, qui n'est pas en dessous"
            status=1
        fi
    done
done
if [ "$graph" = "-g" ]; then
    printf '%s' "$edges" | sort | uniq -c | awk '{ printf "%-12s -> %-12s %3d\n", $2, $4, $1 }'
fi
exit $status
