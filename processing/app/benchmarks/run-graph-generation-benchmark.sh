#!/bin/sh
# Graph generation over a large generated PVT file: the per-line form against
# the program's batched session (and that session without its bound on
# batches in flight), each in its own process so that the peak
# memory figures stay apart. Usage: run-graph-generation-benchmark.sh
# [build folder] [lines]
set -e
build=${1:-build}
lines=${2:-1000000}
bench="$build/bench/graph-generation-bench"
"$bench" per-line "$lines"
"$bench" session "$lines"
"$bench" unbounded "$lines"
