#!/bin/sh
# Builds and runs the timing program of the records store: one record's atomic
# write beside a plain write of the same bytes, then a caseload written and
# read back, timed in the same run.
#   bench/natif-stockage.sh [work folder]
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
#   ORV_BANC_RAPIDE=1: a few records and writes, as the test suite runs it
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" bench_stockage
exec "$construction/bench/bench_stockage" "$@"
