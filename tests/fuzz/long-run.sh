#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The longer fuzz run: every target of the fuzz build for the same time (ten
# minutes unless told otherwise), at most four at a time, each growing its own
# corpus in WORK from its seeds. Ends with one line per target: the inputs
# run, the coverage reached (edges and features) and what was found. A target
# stops at its first finding; the input is left in WORK/NAME/.
#
# The fuzz build first, from the project's folder:
#   CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja \
#       -DPASTILLON_CORE_ONLY=ON -DPASTILLON_SANITIZE=ON -DPASTILLON_FUZZ=ON
#   cmake --build build-asan
# usage: tests/fuzz/long-run.sh [BUILD [SECONDS [WORK [TARGET...]]]]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-asan}
seconds=${2:-600}
work=${3:-$build/fuzz-long-run}
fuzz=$build/tests/fuzz
[ $# -gt 3 ] && shift 3 || set --

targets="$*"
if [ -z "$targets" ]; then
    for t in "$fuzz"/*Fuzz; do
        [ -x "$t" ] && targets="$targets $(basename "$t")"
    done
fi
if [ -z "$targets" ]; then
    echo "no fuzz target in $fuzz: build it first (see the head of $0)" >&2
    exit 2
fi

run() {
    name=$1
    mkdir -p "$work/$name/corpus"
    # shellcheck disable=SC2046
    "$fuzz/$name" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$work/$name/" $(tr ';' ' ' <"$fuzz/$name.options") \
        "$work/$name/corpus" "$top/tests/fuzz/corpus/$name" "$top/examples" "$top/tests/data" \
        >"$work/$name.log" 2>&1 || true
}

running=0
for name in $targets; do
    run "$name" &
    running=$((running + 1))
    if [ "$running" -eq 4 ]; then
        wait
        running=0
    fi
done
wait

status=0
for name in $targets; do
    log=$work/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
    ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
    corpus=$(echo "$last" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')
    found=$(find "$work/$name" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' \
        -o -name 'timeout-*' -o -name 'oom-*' -o -name 'slow-unit-*' \) | wc -l)
    echo "$name: ${runs:-?} inputs (${speed:-?}/s), cov ${cov:-?}, ft ${ft:-?}," \
        "corpus ${corpus:-?}, findings $found"
    if [ "$found" -ne 0 ]; then
        grep -m 1 -E 'property broken|ERROR: ' "$log" | sed 's/^/    /'
        status=1
    fi
done
exit $status
