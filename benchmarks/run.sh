#!/bin/sh
# Runs every benchmark script (benchmarks/bench-*.sh) against a build directory.
set -eu
BUILD="${1:-build}"
BUILD="$(cd "$BUILD" && pwd)"
cd "$(dirname "$0")"
status=0
for bench in ./bench-*.sh; do
    echo "== $bench"
    sh "$bench" "$BUILD" || status=1
done
exit $status
