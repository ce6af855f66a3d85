#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The read of a file near the 64 Mio bound made of short rows, in ASCII, in
# Windows-1252 with accents and in UTF-8: `pastillon-pdf --liste` reads the
# 600 first records and counts the others. Prints the wall time and the peak
# memory of each against the 600-label job's (target: at most the file's
# size plus twice the job's peak).
# Usage: bench/large-file.sh [pastillon-pdf]   (default: build/)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-"$top/build/src/app/pastillon-pdf"}
data="$top/bench/data/responsables-600.csv"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

[ -x "$tool" ] || { echo "construisez d'abord : sh tools/bootstrap.sh run" >&2; exit 1; }

# name, a first name in the code page's bytes, the code page for iconv.
write() {
    printf 'Nom responsable;Pr\351nom responsable;Adresse responsable;CP responsable;Commune responsable\r\n' |
        iconv -f WINDOWS-1252 -t "$3" >"$out/$1.csv"
    awk -v first="$2" 'BEGIN { for (n = 0; size < 67108000; n++) { line = "N" n ";" first ";1 r;59000;L\r"; size += length(line) + 1; print line } }' |
        iconv -f WINDOWS-1252 -t "$3" >>"$out/$1.csv"
    head -c 67108000 "$out/$1.csv" >"$out/$1.cut" && mv "$out/$1.cut" "$out/$1.csv"
}
write ascii "Lea" WINDOWS-1252
write windows-1252 "$(printf '\311l\351a')" WINDOWS-1252
write utf-8 "$(printf '\311l\351a')" UTF-8

peak() { # the tool's arguments; prints "milliseconds kilobytes"
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out/mem" "$tool" "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(cat "$out/mem")"
}
set -- $(peak -r 600 -o "$out/job.pdf" "$data")
job_mem=$2
echo "600 étiquettes : $1 ms, mémoire max $job_mem Ko"
for name in ascii windows-1252 utf-8; do
    size=$(($(stat -c %s "$out/$name.csv") / 1024))
    set -- $(peak --liste "$out/$name.csv")
    echo "$name ($size Ko) : $1 ms, mémoire max $2 Ko (cible : au plus $((size + 2 * job_mem)) Ko)"
done
