#!/usr/bin/env bash
# scripts/verifier-node.sh, which scripts/lancer.sh and scripts/tester.sh run first,
# against the Node.js versions a machine may have, and against none at all: a
# version in the range of "engines" passes, any other stops with a plain sentence.
#   tests/scripts/verifier_node.sh       (from the repository's root)
set -euo pipefail
depot=$(pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0

# A machine whose only tools are these, with a "node" answering `version`.
machine() {
  local dossier=$travail/$1
  mkdir -p "$dossier"
  for outil in bash env sed sort head dirname; do ln -sf "$(command -v "$outil")" "$dossier/$outil"; done
  if [ -n "$2" ]; then
    printf '#!/bin/sh\necho %s\n' "$2" >"$dossier/node"
    chmod +x "$dossier/node"
  fi
  echo "$dossier"
}

plage="20.19.0 ou plus récent en série 20, ou 22.12.0 ou plus récent"
verifier() {
  local version=$1 attendu=$2 phrase=$3 sortie code=0
  sortie=$(PATH=$(machine "v$version" "$version") "$depot/scripts/verifier-node.sh" 2>&1) || code=$?
  if [ "$code" != "$attendu" ] || [[ "$sortie" != *"$phrase"* ]]; then
    echo "Node.js « $version » : code $code (attendu $attendu), sortie « $sortie » (attendu « $phrase »)" >&2
    echecs=$((echecs + 1))
  fi
}

[ "$(sed -n 's/^ *"node": *"\([^"]*\)".*/\1/p' package.json)" = "^20.19.0 || >=22.12.0" ] ||
  { echo "la plage de package.json a changé : mettez ce test à jour" >&2; exit 1; }

for version in 20.19.0 20.19.5 20.20.0 22.12.0 22.14.1 23.0.0 24.11.0; do verifier "$version" 0 ""; done
# 20.9 comes before 20.19 when versions are compared number by number, not as text.
for version in 20.18.3 20.9.0 20.1.0 21.7.3 22.11.0 22.2.0 18.20.4 19.99.0; do
  verifier "$version" 1 "Node.js $version ne convient pas pour construire l'interface : il faut Node.js $plage."
done
verifier "" 1 "Node.js est nécessaire pour construire l'interface (version $plage), avec npm ; il n'est pas installé sur cette machine."

[ "$echecs" = 0 ] || { echo "$echecs cas en échec" >&2; exit 1; }
echo "vérification de Node.js : tous les cas passent"
