#!/bin/sh
# The long run of the kill campaign: the real program killed (SIGKILL) at seeded
# moments while it types and saves changes, imports, exports, backs up and deletes,
# then started again and held against what it reported saved. Prints the seed, the
# delays and the figures: kills survived / tried, records lost, half-written or
# unreadable files (the storage's own among them), leftovers not cleaned.
#   ORV_COUPURES: the number of kills (default 100)
#   ORV_GRAINE: the seed (default: drawn from the clock, and printed)
#   ORV_BANC_CONSTRUCTION: the build folder to use (default build/)
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ORV_BANC_CONSTRUCTION:-$racine/build}
"$racine/scripts/construire-cibles.sh" "$construction" orv-lumesse-test
# On the window's smallest screen, as the suite's campaign runs (tests/CMakeLists.txt).
ORV_ECRAN=${ORV_ECRAN:-1024x640} ORV_EXECUTABLE="$construction/orv-lumesse-test" exec "$racine/tests/e2e/executer.sh" \
  node "$racine/tests/e2e/coupuresLongues.mjs"
