#!/bin/sh
# Builds the program's test build and the baseline window, then runs the shell
# benchmark inside a virtual display and a private session bus. The program
# is driven by a script handed to its test build (the product reads none).
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: one short run of each measure, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test bench_fenetre_vide
ORV_EXECUTABLE="$construction/orv-lumesse-test" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/bench/coquille.mjs" "$construction/bench/bench_fenetre_vide"
