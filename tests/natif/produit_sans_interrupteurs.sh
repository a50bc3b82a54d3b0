#!/bin/sh
# The test switches exist in the test build of the executable only: the
# product holds none of their names (nothing in it could read them), and the
# test build holds them all, so that this check cannot pass on the wrong file.
# Likewise the development server's address is in the development build only.
#   produit_sans_interrupteurs.sh <product> <test build> <development build>
set -eu
produit=$1
essai=$2
developpement=$3
for nom in ORV_AUTOMATISATION ORV_TEST_ID_APPLICATION ORV_TEST_SCRIPT ORV_TEST_CONSOLE ORV_TEST_PANNE; do
  if grep -qaF "$nom" "$produit"; then
    echo "le produit contient l'interrupteur d'essai $nom" >&2
    exit 1
  fi
  if ! grep -qaF "$nom" "$essai"; then
    echo "la construction d'essai ne contient pas $nom" >&2
    exit 1
  fi
done
if grep -qaF ORV_TEST_ "$produit"; then
  echo "le produit contient un interrupteur d'essai ORV_TEST_…" >&2
  exit 1
fi
if grep -qaF localhost:5173 "$produit"; then
  echo "le produit contient l'adresse du serveur de développement" >&2
  exit 1
fi
if ! grep -qaF localhost:5173 "$developpement"; then
  echo "la construction de développement ne contient pas l'adresse de son serveur" >&2
  exit 1
fi
echo "aucun interrupteur d'essai dans le produit"
