#!/bin/sh
# Builds the program, the baseline window and the image counter, then runs the
# benchmark of the program at rest (each screen size in its own virtual display).
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction="$racine/build/bench"
cmake -S "$racine" -B "$construction" -G Ninja -DORV_BENCH=ON >/dev/null
cmake --build "$construction" --target orv-lumesse bench_fenetre_vide bench_images_x | grep -v '^\[' || true
ORV_EXECUTABLE="$construction/orv-lumesse" exec node "$racine/bench/repos.mjs" \
  "$construction/banc/bench_fenetre_vide" "$construction/banc/bench_images_x"
