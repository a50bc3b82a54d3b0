#!/bin/sh
# Builds the given targets of a build folder, configuring it first when it is
# not yet: one build at a time in a folder, since the test suite starts its
# benchmarks side by side and two ninja runs in one folder would meet.
#   scripts/construire-cibles.sh <build folder> <target>...
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$1
shift
mkdir -p "$construction"
exec 9>"$construction/.verrou-construction"
flock 9
[ -f "$construction/build.ninja" ] || cmake -S "$racine" -B "$construction" -G Ninja >/dev/null
# Ninja's progress lines are left out; a failed build fails this script, with
# everything it said.
if ! sortie=$(cmake --build "$construction" --target "$@" 2>&1); then
  printf '%s\n' "$sortie" >&2
  exit 1
fi
printf '%s\n' "$sortie" | grep -v '^\[' || true
