#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions of the 600-label job of pastillon-pdf and of its floor
# (`--liste` on the same file) under callgrind: a count that the other work
# on the machine does not disturb. Keeps the profiles for callgrind_annotate.
# Usage: bench/job-callgrind.sh [pastillon-pdf]   (needs valgrind; default: build/)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-"$top/build/src/app/pastillon-pdf"}
data="$top/bench/data/responsables-600.csv"
out=${CALLGRIND_DIR:-$(mktemp -d)}

command -v valgrind >/dev/null || { echo "valgrind manquant : sudo apt-get install valgrind" >&2; exit 1; }
[ -x "$tool" ] || { echo "construisez d'abord : sh tools/bootstrap.sh run" >&2; exit 1; }

count() { # profile, then the tool's arguments
    profile=$1
    shift
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$profile" \
        "$tool" "$@" 2>&1 >/dev/null | awk '/Collected/ { print $4 }'
}
floor=$(count "$out/floor.callgrind" --liste "$data")
job=$(count "$out/job.callgrind" -r 600 -o "$out/job.pdf" "$data")
echo "plancher (--liste) : $floor instructions"
echo "600 étiquettes     : $job instructions (cible : au plus 250 000 000)"
awk -v a="$job" -v b="$floor" 'BEGIN { printf "par étiquette, au-delà du plancher : %.0f\n", (a - b) / 600 }'
echo "profils : $out/floor.callgrind, $out/job.callgrind (callgrind_annotate --inclusive=yes ...)"
