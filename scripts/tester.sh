#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: native units, type
# check and formatting, interface units, browser tests and the real program.
# Beyond what the program needs, the tests' own tools and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparer.sh
ctest --test-dir build --output-on-failure "$@"
