#!/usr/bin/env bash
# The development loop itself, once everything is built: Vite's development
# server on a free port, then the development build of the shell showing its
# page from that port (ORV_PORT_DEVELOPPEMENT names it to both), so that two
# loops, or a loop and the test suite, never meet on one port. The server is
# started directly (no npx in between) in a process group of its own, and that
# whole group is stopped when the window closes, or when this script is
# interrupted or stopped, so nothing of it keeps the port.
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

# A port the system has free at this moment, on the address the server listens on.
port_libre() {
  node -e "const s = require('node:net').createServer().listen(0, 'localhost', () => {
    console.log(s.address().port);
    s.close();
  });"
}

# Another program may take the port between the choice and the server's start:
# the server then stops at once, and a new port is chosen.
etat=
for _ in 1 2 3; do
  ORV_PORT_DEVELOPPEMENT=$(port_libre)
  export ORV_PORT_DEVELOPPEMENT
  # setsid makes the server the leader of a new session and process group,
  # whose number is its own process number.
  setsid node node_modules/vite/bin/vite.js --logLevel warn &
  serveur=$!
  etat=muet
  for _ in $(seq 1 600); do
    if curl -fsS -o /dev/null "http://localhost:$ORV_PORT_DEVELOPPEMENT/index.html" 2>/dev/null; then
      etat=pret
      break
    fi
    kill -0 "$serveur" 2>/dev/null || {
      etat=arrete
      break
    }
    sleep 0.1
  done
  [ "$etat" = arrete ] || break
  serveur=
done
case "$etat" in
  pret) ;;
  arrete)
    echo "le serveur de développement n'a pas démarré" >&2
    exit 1
    ;;
  *)
    echo "le serveur de développement ne répond pas sur le port $ORV_PORT_DEVELOPPEMENT" >&2
    exit 1
    ;;
esac
echo "serveur de développement : http://localhost:$ORV_PORT_DEVELOPPEMENT"
"$programme"
