#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: native units, type
# check and formatting, interface units, browser tests and the real program.
# Beyond what the program needs, the tests' own tools and builds.
# The entries run side by side, as many at a time as the machine has cores,
# unless the caller sets it (-j N, --parallel N or CTEST_PARALLEL_LEVEL).
set -euo pipefail
cd "$(dirname "$0")/.."
# The suite's first entry builds the rest.
scripts/preparer.sh suite
parallele=(-j "$(nproc)")
[ -z "${CTEST_PARALLEL_LEVEL:-}" ] || parallele=()
for a in "$@"; do
  case "$a" in
    -j* | --parallel*) parallele=() ;;
  esac
done
ctest --test-dir build --output-on-failure "${parallele[@]}" "$@"
