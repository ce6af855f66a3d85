#!/bin/sh
# Runs a fuzz target over its seeds, then over a fixed number of new inputs
# drawn from a fixed random seed, so that a fault found once is found on every
# run. New inputs and crash files go to WORK, never into the seed folders.
# usage: run-seeds.sh TARGET WORK RUNS DICTIONARY|- SEED_FOLDER...
set -eu
target=$1 work=$2 runs=$3 dictionary=$4
shift 4

rm -rf "$work"
mkdir -p "$work/new"
set -- "$work/new" "$@"
if [ "$dictionary" != - ]; then
    set -- "-dict=$dictionary" "$@"
fi
exec "$target" -seed=1 -runs="$runs" -timeout=30 -artifact_prefix="$work/" "$@"
