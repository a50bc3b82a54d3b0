#!/usr/bin/env bash
# The development loop: Vite's development server on port 5173 serves the
# interface with hot reload, and the development build of the shell
# (build/orv-lumesse-dev) shows it with the product's bridge, policy and
# commands. A change saved under interface/ shows in the window at once; the
# page's console messages print here. Closing the window stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparer.sh
cmake --build build --target orv-lumesse-dev

npx --no-install vite --logLevel warn &
serveur=$!
trap 'kill "$serveur" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  if curl -fsS -o /dev/null http://localhost:5173/index.html 2>/dev/null; then break; fi
  kill -0 "$serveur" 2>/dev/null || { echo "le serveur de développement n'a pas démarré" >&2; exit 1; }
  sleep 0.2
done
build/orv-lumesse-dev
