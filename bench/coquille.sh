#!/bin/sh
# Builds the program and the baseline window, then runs the shell benchmark
# inside a virtual display and a private session bus.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="$racine/build/bench"
cmake -S "$racine" -B "$construction" -G Ninja -DORV_BENCH=ON >/dev/null
cmake --build "$construction" --target orv-lumesse bench_fenetre_vide | grep -v '^\[' || true
ORV_EXECUTABLE="$construction/orv-lumesse" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/bench/coquille.mjs" "$construction/banc/bench_fenetre_vide"
