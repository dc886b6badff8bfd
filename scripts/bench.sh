#!/usr/bin/env bash
# Builds the optimised preset and runs the benchmarks: the graph engine, the
# table of values, Explore Curve and the graph heard.
set -euo pipefail

cd "$(dirname "$0")/.."
scripts/setup.sh test
build/release/bench/bench_plotters "$@"
build/release/bench/bench_table "$@"
build/release/bench/bench_explore "$@"
build/release/bench/bench_sound "$@"
