#!/bin/sh
# Builds the program's test build and the baseline window, then runs the
# benchmark of the records' storage with a caseload in the real program inside a
# virtual display and a private session bus.
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: a few records, one short run, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test bench_fenetre_vide
ORV_EXECUTABLE="$construction/orv-lumesse-test" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/bench/stockage-programme.mjs" "$construction/bench/bench_fenetre_vide"
