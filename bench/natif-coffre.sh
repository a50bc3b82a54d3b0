#!/bin/sh
# Builds and runs the timing program of the vault and persistence bodies.
# Each figure is printed beside `cp -r` of the same files, timed in the same run.
#   bench/natif-coffre.sh [work folder]
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="$racine/build/bench"
# The product's own build type (RelWithDebInfo by default), with the timing program added.
cmake -S "$racine" -B "$construction" -G Ninja -DORV_BENCH=ON >/dev/null
cmake --build "$construction" --target bench_coffre | grep -v '^\[' || true
exec "$construction/banc/bench_coffre" "$@"
