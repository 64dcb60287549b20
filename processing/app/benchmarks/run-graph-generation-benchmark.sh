#!/bin/sh
# Graph generation over a large generated PVT file: the per-line form against
# the program's batched session (and that session without its bound on
# batches in flight), each in its own process so that the peak
# memory figures stay apart. Each form also prints the time of two plain
# passes reading the lines of the same file and the ratio of the two times
# (the aim: graph generation no slower than 3 times those passes).
# Usage: run-graph-generation-benchmark.sh [build folder] [lines]
set -e
build=${1:-build}
lines=${2:-1000000}
bench="$build/bench/graph-generation-bench"
"$bench" per-line "$lines"
"$bench" session "$lines"
"$bench" unbounded "$lines"
