#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target over its seeds, then over a fixed number of new inputs
# drawn from a fixed random seed, so that a fault found once is found on every
# run. New inputs and crash files go to WORK, never into the seed folders.
# usage: run-seeds.sh TARGET WORK RUNS [-LIBFUZZER_OPTION...] SEED_FOLDER...
set -eu
target=$1 work=$2 runs=$3
shift 3

rm -rf "$work"
mkdir -p "$work/new"
# libFuzzer writes what it finds into the first folder it is given, and takes
# its options wherever they stand.
exec "$target" -seed=1 -runs="$runs" -timeout=30 -artifact_prefix="$work/" \
    "$work/new" "$@"
