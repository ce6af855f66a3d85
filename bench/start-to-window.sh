#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start, from its launch to the first paint of its main window
# on the display ($DISPLAY, with a window manager), for two builds
# alternated; the medians in milliseconds. The program writes the time of
# its first paint, in nanoseconds, to the file that PASTILLON_FIRST_PAINT
# names: the figure does not depend on how often the script looks.
# Usage: start-to-window.sh RUNS PROGRAM OTHER-PROGRAM
# The settings are those of a folder of its own.
set -eu
runs=$1
first=$2
second=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

once() {
    stamp="$work/paint"
    rm -f "$stamp"
    t0=$(date +%s%N)
    PASTILLON_FIRST_PAINT="$stamp" "$1" >/dev/null 2>&1 &
    pid=$!
    tries=0
    while [ ! -s "$stamp" ] && [ $tries -lt 3000 ]; do
        sleep 0.01
        tries=$((tries + 1))
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if [ ! -s "$stamp" ]; then
        echo "aucune fenêtre dessinée en 30 s" >&2
        exit 1
    fi
    t1=$(cat "$stamp")
    echo $(((t1 - t0) / 1000000))
}

median() {
    sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

a=""
b=""
i=0
while [ $i -lt "$runs" ]; do
    a="$a $(once "$first")"
    b="$b $(once "$second")"
    i=$((i + 1))
done
echo "$first: $(echo $a | tr ' ' '\n' | median) ms"
echo "$second: $(echo $b | tr ' ' '\n' | median) ms"
