#!/usr/bin/env bash
# Checks that Node.js is here in a version the interface's build tool accepts
# (the range of "engines" in package.json, the one Vite itself asks for), and
# says so plainly when it is not.
set -euo pipefail
cd "$(dirname "$0")/.."
plage=$(sed -n 's/^ *"node": *"\([^"]*\)".*/\1/p' package.json | head -1)

# "a.b.c" at least "x.y.z"?
au_moins() { [ "$(printf '%s\n%s\n' "$2" "$1" | sort -V | head -1)" = "$2" ]; }

# The range in words: "^20.19.0 || >=22.12.0" gives "20.19.0 ou plus récent en série
# 20, ou 22.12.0 ou plus récent".
en_mots=
for alternative in ${plage//||/ }; do
  case "$alternative" in
    ^*)
      minimum=${alternative#^}
      mots="$minimum ou plus récent en série ${minimum%%.*}"
      ;;
    *) mots="${alternative#>=} ou plus récent" ;;
  esac
  en_mots=${en_mots:+$en_mots, ou }$mots
done

if ! command -v node >/dev/null 2>&1; then
  echo "Node.js est nécessaire pour construire l'interface (version $en_mots), avec npm ; il n'est pas installé sur cette machine." >&2
  exit 1
fi
version=$(node -p 'process.versions.node')
for alternative in ${plage//||/ }; do
  case "$alternative" in
    ^*)
      minimum=${alternative#^}
      [ "${version%%.*}" = "${minimum%%.*}" ] && au_moins "$version" "$minimum" && exit 0
      ;;
    \>=*) au_moins "$version" "${alternative#>=}" && exit 0 ;;
  esac
done
echo "Node.js $version ne convient pas pour construire l'interface : il faut Node.js $en_mots. Installez-en une version plus récente (avec npm), puis relancez." >&2
exit 1
