#!/bin/sh
# Builds the program's test build, then runs the benchmark of the window
# during a large disk command inside a virtual display and a private session bus.
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: one short run, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test
ORV_EXECUTABLE="$construction/orv-lumesse-test" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/bench/pont-disque.mjs"
