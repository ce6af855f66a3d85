#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The 600-label run of pastillon-pdf against glabels-3-batch on the same
# persons and the same grid, alternated in one run; prints the median wall
# time and the peak memory of each, and their ratio.
# Usage: bench/compare-glabels.sh [runs]   (needs the glabels package and a build in build/)
set -eu
runs=${1:-7}
top=$(cd "$(dirname "$0")/.." && pwd)
data="$top/bench/data"
tool="$top/build/src/app/pastillon-pdf"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

command -v glabels-3-batch >/dev/null || { echo "glabels-3-batch manquant : sudo apt-get install glabels" >&2; exit 1; }
[ -x "$tool" ] || { echo "construisez d'abord : sh tools/bootstrap.sh run" >&2; exit 1; }

# The peer reads UTF-8 with its own column names, from the folder of its
# document: the same persons, converted once from the extraction.
peer="$out/peer"
mkdir "$peer"
cp "$data/responsables-600.glabels" "$peer/"
{
    echo "nom;prenom;adresse;cp;commune"
    tail -n +2 "$data/responsables-600.csv" | iconv -f WINDOWS-1252 -t UTF-8 | tr -d '\r'
} >"$peer/responsables-600-utf8.csv"

i=0
while [ "$i" -lt "$runs" ]; do
    (cd "$peer" && /usr/bin/time -f "%e %M" -o "$out/peer-time.$i" \
        glabels-3-batch -o "$out/peer.pdf" responsables-600.glabels >/dev/null 2>&1)
    /usr/bin/time -f "%e %M" -o "$out/ours-time.$i" \
        "$tool" -r 600 -o "$out/ours.pdf" "$data/responsables-600.csv" >/dev/null
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peer_time=$(cat "$out"/peer-time.* | awk '{ print $1 }' | median)
ours_time=$(cat "$out"/ours-time.* | awk '{ print $1 }' | median)
peer_mem=$(cat "$out"/peer-time.* | awk '{ print $2 }' | sort -n | tail -1)
ours_mem=$(cat "$out"/ours-time.* | awk '{ print $2 }' | sort -n | tail -1)
echo "glabels-3-batch : $peer_time s (médiane de $runs), mémoire max $peer_mem Ko, $(pdfinfo "$out/peer.pdf" | awk '/^Pages/ { print $2 }') pages"
echo "pastillon-pdf   : $ours_time s (médiane de $runs), mémoire max $ours_mem Ko, $(pdfinfo "$out/ours.pdf" | awk '/^Pages/ { print $2 }') pages"
awk -v a="$ours_time" -v b="$peer_time" 'BEGIN { printf "rapport du temps : %.3f (cible : au plus 0,1)\n", a / b }'
