#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start, from its launch to its main window mapped on the
# display ($DISPLAY, with a window manager), for two builds alternated; the
# medians in milliseconds. Usage: start-to-window.sh RUNS PROGRAM OTHER-PROGRAM
# Needs xdotool. The settings are those of a folder of its own.
set -eu
runs=$1
first=$2
second=$3
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"

once() {
    t0=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" --name '^Pastillon$' >/dev/null 2>&1
    t1=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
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
