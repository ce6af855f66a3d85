#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The 600-label job of pastillon-pdf (4 x 10, three fitted lines, PDF at
# 600 dpi) against its own floor, `pastillon-pdf --liste` on the same file
# (process start, fonts, the read, no PDF), alternated in one run; prints the
# median wall time of each, their ratio and the peak memory.
# Usage: bench/job-vs-floor.sh [runs] [pastillon-pdf]   (default: 15 runs, build/)
set -eu
runs=${1:-15}
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${2:-"$top/build/src/app/pastillon-pdf"}
data="$top/bench/data/responsables-600.csv"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

[ -x "$tool" ] || { echo "construisez d'abord : sh tools/bootstrap.sh run" >&2; exit 1; }

# Wall time in milliseconds from the clock's nanoseconds (time(1) gives
# hundredths only), the peak memory from time(1).
run() { # name, then the tool's arguments
    name=$1
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out/$name-mem.$i" "$tool" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(cat "$out/$name-mem.$i")" >"$out/$name-time.$i"
}

i=0
while [ "$i" -lt "$runs" ]; do
    run floor --liste "$data"
    run job -r 600 -o "$out/job.pdf" "$data"
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor_time=$(cat "$out"/floor-time.* | awk '{ print $1 }' | median)
job_time=$(cat "$out"/job-time.* | awk '{ print $1 }' | median)
floor_mem=$(cat "$out"/floor-time.* | awk '{ print $2 }' | sort -n | tail -1)
job_mem=$(cat "$out"/job-time.* | awk '{ print $2 }' | sort -n | tail -1)
ms() { awk -v t="$1" 'BEGIN { printf "%.1f ms", t / 1000 }'; }
echo "plancher (--liste) : $(ms "$floor_time") (médiane de $runs), mémoire max $floor_mem Ko"
echo "600 étiquettes     : $(ms "$job_time") (médiane de $runs), mémoire max $job_mem Ko, $(pdfinfo "$out/job.pdf" | awk '/^Pages/ { print $2 }') pages"
awk -v a="$job_time" -v b="$floor_time" 'BEGIN { printf "rapport du temps : %.2f (cible : au plus 2)\n", a / b }'
