#!/bin/sh
# Builds and runs the timing program of the vault and persistence bodies.
# Each figure is printed beside `cp -r` of the same files, timed in the same run.
#   bench/natif-coffre.sh [work folder]
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: fewer files, one run of each, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" bench_coffre
exec "$construction/bench/bench_coffre" "$@"
