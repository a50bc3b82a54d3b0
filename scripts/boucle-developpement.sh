#!/usr/bin/env bash
# The development loop itself, once everything is built: Vite's development
# server on port 5173, then the development build of the shell showing its
# page. The server is started directly (no npx in between) in a process group
# of its own, and that whole group is stopped when the window closes, or when
# this script is interrupted or stopped, so nothing of it keeps the port.
#   scripts/boucle-developpement.sh <orv-lumesse-dev>
set -euo pipefail
cd "$(dirname "$0")/.."
programme=$(realpath "$1")

serveur=
arreter_serveur() {
  [ -n "$serveur" ] || return 0
  kill -TERM -- "-$serveur" 2>/dev/null || return 0
  # Given a moment to close its socket and its watchers, then ended for good.
  for _ in $(seq 1 50); do
    kill -0 -- "-$serveur" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$serveur" 2>/dev/null || true
}
trap arreter_serveur EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# setsid makes the server the leader of a new session and process group,
# whose number is its own process number.
setsid node node_modules/vite/bin/vite.js --logLevel warn &
serveur=$!
pret=
for _ in $(seq 1 600); do
  if curl -fsS -o /dev/null http://localhost:5173/index.html 2>/dev/null; then
    pret=1
    break
  fi
  kill -0 "$serveur" 2>/dev/null || {
    echo "le serveur de développement n'a pas démarré (le port 5173 est-il déjà pris ?)" >&2
    exit 1
  }
  sleep 0.1
done
[ -n "$pret" ] || {
  echo "le serveur de développement ne répond pas sur le port 5173" >&2
  exit 1
}
"$programme"
