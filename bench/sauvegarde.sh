#!/bin/sh
# Builds the program's test build, then runs the backup benchmark inside a virtual
# display and a private session bus. The program is driven by a script handed to
# its test build (the product reads none).
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: a few small records, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test
ORV_EXECUTABLE="${ORV_EXECUTABLE:-$construction/orv-lumesse-test}" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/bench/sauvegarde.mjs"
