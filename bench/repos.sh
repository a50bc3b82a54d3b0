#!/bin/sh
# Builds the program's test build, the baseline window and the image counter,
# then runs the benchmark of the program at rest (each screen size in its own
# virtual display). The test build is measured: its switches give the bench an
# application identifier of its own and the page's console on standard output.
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: one short pass, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test bench_fenetre_vide bench_images_x
ORV_EXECUTABLE="$construction/orv-lumesse-test" exec node "$racine/bench/repos.mjs" \
  "$construction/bench/bench_fenetre_vide" "$construction/bench/bench_images_x"
