#!/usr/bin/env bash
# The development loop: Vite's development server, on a port free at start, serves the
# interface with hot reload and React Fast Refresh, and the development build
# of the shell (build/orv-lumesse-dev) shows it with the product's bridge,
# policy and commands. A change saved under interface/ shows in the window at
# once, the screen keeping its state; the page's console messages print here.
# Closing the window stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparer.sh
cmake --build build --target orv-lumesse-dev
exec scripts/boucle-developpement.sh build/orv-lumesse-dev
