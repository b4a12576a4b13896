#!/bin/sh
# Runs every fuzz target of a fuzz build for a bounded time: fuzz/run.sh BUILD_DIR [SECONDS], 60 s by
# default, as `make fuzz`.
# Seeds are taken from data/ at each run (nothing binary is kept in the sources); inputs found are
# kept in BUILD_DIR/corpus/<target> between runs, and a crashing input in BUILD_DIR/findings/.
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$build/findings"

# Corpus sources whole, and line by line for the small parsers.
mkdir -p "$seeds/corpus_source" "$seeds/corpus_tableur" "$seeds/lines" "$seeds/pinyin" "$seeds/settings_value" \
    "$seeds/wav"
cp "$root"/data/corpus/*.txt "$seeds/corpus_source/"
cp "$root"/data/exemple/*.csv "$root"/tests/tools/enseignant/*.csv "$seeds/corpus_tableur/"
# "fr: le chien | 2": the text for the pinyin (ch lines) and, with its positions on a first line, for
# the word picking.
awk -v dir="$seeds" '
    /^(fr|gb|dl|es|ch):/ {
        line = $0; sub(/^[a-z]+:[ \t]*/, "", line)
        text = line; sub(/[ \t]*\|.*$/, "", text)
        pos = line; if (pos ~ /\|/) { sub(/^.*\|[ \t]*/, "", pos) } else { pos = "" }
        n++
        if (n <= 400) { printf "%s\n%s", pos, text > (dir "/lines/" n); close(dir "/lines/" n) }
        if ($0 ~ /^ch:/ && ++c <= 200) { printf "%s", text > (dir "/pinyin/" c); close(dir "/pinyin/" c) }
    }' "$root"/data/corpus/*.txt
i=0
for v in -1 0 1 32767 -32768 99999999999 2026-01-05T09:00:00 1899-12-30T00:00:00 Log Num Txt Tim "" x; do
    i=$((i + 1))
    printf '%s' "$v" > "$seeds/settings_value/$i"
done
# WAV seeds: the program's format and a few others, written from the voice texts of data/voices.
python3 - "$seeds/wav" "$root/data/voices" <<'PY'
import os, struct, sys, wave
out, voices = sys.argv[1], sys.argv[2]
texts = sorted(os.listdir(voices))
for n, (rate, channels, width) in enumerate([(22050, 1, 2), (44100, 2, 2), (8000, 1, 1), (16000, 2, 1)]):
    data = open(os.path.join(voices, texts[n % len(texts)]), 'rb').read()[:400]
    with wave.open(os.path.join(out, f'{n}.wav'), 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(data[: len(data) // (channels * width) * channels * width])
PY

# Stroke data: a few characters of the npm package, when it is installed, and an extract of them.
mkdir -p "$seeds/traits"
package="$root/data/traits/node_modules/hanzi-writer-data"
if [ -d "$package" ]; then
    printf '# Vocarelle traits 1\thanzi-writer-data\n' > "$seeds/traits/extrait.tsv"
    for c in 一 十 口 马 猫 我 好 龙; do
        if [ -f "$package/$c.json" ]; then
            cp "$package/$c.json" "$seeds/traits/$c.json"
            printf '%s\t%s\n' "$c" "$(cat "$package/$c.json")" >> "$seeds/traits/extrait.tsv"
        fi
    done
fi
printf '# Vocarelle traits 1\tx\n一\t{"strokes":["M1 2L3 4Z"],"medians":[[[1,2],[3,4]]]}\n' > "$seeds/traits/petit.tsv"

status=0
for target in corpus_source corpus_tableur pinyin extrait_mots lettre_sans_accent settings_value wav traits; do
    case $target in
    corpus_source) seed=$seeds/corpus_source ;;
    corpus_tableur) seed=$seeds/corpus_tableur ;;
    pinyin) seed=$seeds/pinyin ;;
    settings_value) seed=$seeds/settings_value ;;
    wav) seed=$seeds/wav ;;
    traits) seed=$seeds/traits ;;
    *) seed=$seeds/lines ;;
    esac
    mkdir -p "$build/corpus/$target"
    echo "== fuzz_$target: $seconds s"
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$build/corpus/$target" "$seed" \
        > "$build/findings/$target.log" 2>&1; then
        tail -n 60 "$build/findings/$target.log"
        status=1
    else
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)' "$build/findings/$target.log" || true
    fi
done
exit $status
