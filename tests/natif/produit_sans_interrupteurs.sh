#!/bin/sh
# The test switches exist in the test build of the executable only: the
# product holds none of their names (nothing in it could read them), and the
# test build holds them all, so that this check cannot pass on the wrong file.
#   produit_sans_interrupteurs.sh <product executable> <test executable>
set -eu
produit=$1
essai=$2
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
echo "aucun interrupteur d'essai dans le produit"
