#!/usr/bin/env bash
# Reduces the 512 × 512 application icon to the window icon: 32 × 32 pixels of raw
# 8-bit RGBA, rows from the top, no file header (4,096 bytes).
#
#   assets/fabriquer-icone-fenetre.sh <icone.png> <sortie.rgba>
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage : $0 <icone.png> <sortie.rgba>" >&2
  exit 2
fi
entree=$1
sortie=$2
temporaire="$sortie.tmp.$$"
trap 'rm -f "$temporaire"' EXIT

"$(dirname "$0")/reduire-icone.sh" "$entree" 32 "$temporaire" rgba

taille=$(stat -c %s "$temporaire")
if [ "$taille" -ne 4096 ]; then
  echo "$0 : $taille octets produits au lieu de 4096" >&2
  exit 1
fi
mv "$temporaire" "$sortie"
