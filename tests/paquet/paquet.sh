#!/usr/bin/env bash
# The Debian package as a user meets it: built from this build folder by the
# packaging script, the same bytes when built again, its desktop entry, manual page
# and metadata valid, lintian without error and without a hardening or manual-page
# tag, the program hardened as the distribution builds its own, installed into a
# clean root, started from its desktop entry under the virtual display (the window
# the desktop groups under the entry), then removed, leaving only the user's own data.
#   tests/paquet/paquet.sh <build folder>        (run inside tests/e2e/executer.sh)
set -euo pipefail
construction=$(realpath "$1")
travail=$(mktemp -d)
programme=
nettoyer() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

empaqueter() {
  scripts/empaqueter.sh "$construction" "$1" >"$travail/cpack.log" 2>&1 ||
    { cat "$travail/cpack.log" >&2; echec "cpack n'a pas construit le paquet"; }
}
premier=$(date +%s)
empaqueter "$travail/deb"
paquet=$(ls "$travail"/deb/orv-lumesse_*_amd64.deb)
echo "paquet : $(basename "$paquet") ($(stat -c %s "$paquet") octets)"

# Reproducible: made again (in a later second, so that the clock would show), the
# package is the same byte for byte, and every date in it is the last commit's.
while [ "$(date +%s)" -le "$premier" ]; do sleep 0.1; done
empaqueter "$travail/deb2"
cmp "$paquet" "$travail"/deb2/orv-lumesse_*_amd64.deb || echec "deux constructions du paquet diffèrent"
epoque=$(git log -1 --format=%ct)
attendue=$(TZ=UTC date -d "@$epoque" '+%Y-%m-%d %H:%M:%S')
dates=$(dpkg-deb --fsys-tarfile "$paquet" | TZ=UTC tar -tv --full-time | awk '{print $4" "$5}' | sort -u)
[ "$dates" = "$attendue" ] || echec "dates des fichiers du paquet : $dates (attendue : $attendue)"

# What no link of the executable names is declared: the intro film's decoders and the
# face of the interface's lighter weights.
dependances=$(dpkg-deb -f "$paquet" Depends)
for d in gstreamer1.0-plugins-good gstreamer1.0-libav fonts-dejavu-core; do
  [[ ", $dependances," == *", $d,"* ]] || echec "dépendance absente : $d ($dependances)"
done

# lintian refuses nothing (warnings are printed, errors fail), and finds the program
# hardened and documented: no hardening tag and no missing manual page, whatever
# their level.
lintian --fail-on error --tag-display-limit 0 --display-info --pedantic "$paquet" >"$travail/lintian.log" 2>&1 ||
  { cat "$travail/lintian.log" >&2; echec "lintian signale une erreur"; }
grep -v "root privileges" "$travail/lintian.log" || true
if grep -E ": (hardening-[a-z-]+|no-manual-page|manpage-[a-z-]+|groff-message)" "$travail/lintian.log"; then
  echec "lintian trouve le programme mal durci ou sa page de manuel absente ou fautive"
fi

# A clean root with an empty package database of its own.
racine=$travail/racine
mkdir -p "$racine/var/lib/dpkg/info" "$racine/var/lib/dpkg/updates" "$racine/var/log"
touch "$racine/var/lib/dpkg/status" "$racine/var/lib/dpkg/available"
# The run-time libraries are the machine's own: only this package goes into the root.
dpkg --root="$racine" --force-depends --force-not-root --log="$racine/var/log/dpkg.log" -i "$paquet" \
  >"$travail/dpkg.log" 2>&1 || { cat "$travail/dpkg.log" >&2; echec "installation refusée"; }

attendus=(
  usr/bin/orv-lumesse
  usr/share/applications/fr.orv-lumesse.desktop.desktop
  usr/share/metainfo/fr.orv-lumesse.desktop.metainfo.xml
  usr/share/icons/hicolor/32x32/apps/orv-lumesse.png
  usr/share/icons/hicolor/128x128/apps/orv-lumesse.png
  usr/share/icons/hicolor/256x256/apps/orv-lumesse.png
  usr/share/icons/hicolor/scalable/apps/orv-lumesse.svg
  usr/share/doc/orv-lumesse/copyright
  usr/share/doc/orv-lumesse/changelog.gz
  usr/share/man/man1/orv-lumesse.1.gz
)
for f in "${attendus[@]}"; do [ -s "$racine/$f" ] || echec "fichier absent après installation : $f"; done
for taille in 32 128 256; do
  dimensions=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 \
    "$racine/usr/share/icons/hicolor/${taille}x${taille}/apps/orv-lumesse.png")
  [ "$dimensions" = "$taille,$taille" ] || echec "icône ${taille} px de $dimensions"
done
entree=$racine/usr/share/applications/fr.orv-lumesse.desktop.desktop
desktop-file-validate "$entree" || echec "entrée de bureau invalide"
appstreamcli validate --no-net "$racine/usr/share/metainfo/fr.orv-lumesse.desktop.metainfo.xml" ||
  echec "métadonnées AppStream invalides"
grep -qx "Name=ORV Lumesse" "$entree" || echec "nom de l'entrée"
grep -qx "Categories=Office;Finance;" "$entree" || echec "catégories de l'entrée"
grep -q "reste sur cet ordinateur" "$racine/usr/share/doc/orv-lumesse/copyright" || echec "conditions d'utilisation"

# The manual page: what the program is, that it takes no argument, where the data lies.
manuel=$(MANWIDTH=200 man --warnings -l "$racine/usr/share/man/man1/orv-lumesse.1.gz" 2>"$travail/man.log")
[ ! -s "$travail/man.log" ] || { cat "$travail/man.log" >&2; echec "la page de manuel a des fautes"; }
# shellcheck disable=SC2088 # the page's own words, not paths of this machine
for attendu in "orv-lumesse - mettre en ordre sa vie administrative et financière" "ne prend aucun argument" \
  "~/.local/share/" "~/Documents/ORV Lumesse/documents/"; do
  grep -qF -- "$attendu" <<<"$manuel" || echec "la page de manuel ne dit pas « $attendu »"
done

# Hardened as the distribution builds its programs: a position-independent
# executable, relocations read-only once resolved at start (full RELRO), and the C
# library's checked functions in use.
executable=$racine/usr/bin/orv-lumesse
# (Read whole first: a grep that stops at its first match would cut the pipe short.)
entete=$(readelf -hW "$executable")
segments=$(readelf -lW "$executable")
dynamique=$(readelf -dW "$executable")
symboles=$(readelf --dyn-syms -W "$executable")
grep -q "Type: *DYN" <<<"$entete" || echec "l'exécutable n'est pas indépendant de sa position"
grep -q GNU_RELRO <<<"$segments" || echec "pas de zone RELRO"
grep -qE "BIND_NOW|FLAGS_1.*NOW" <<<"$dynamique" || echec "RELRO partielle seulement (pas de BIND_NOW)"
grep -qE "FLAGS_1.*PIE" <<<"$dynamique" || echec "l'exécutable n'est pas marqué PIE"
grep -qE "__[a-z0-9_]+_chk@" <<<"$symboles" || echec "aucune fonction vérifiée (_FORTIFY_SOURCE)"
grep -q "__stack_chk_fail" <<<"$symboles" || echec "pas de protection de la pile"

# Started as the desktop starts it: from its entry, found in the root's data folders.
export HOME=$travail/personnel XDG_DATA_HOME=$travail/personnel/.local/share
export XDG_CONFIG_HOME=$travail/personnel/.config XDG_CACHE_HOME=$travail/personnel/.cache
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
export XDG_DATA_DIRS=$racine/usr/share:/usr/share
PATH=$racine/usr/bin:$PATH gio launch "$entree" &
fenetre=
for _ in $(seq 1 300); do
  fenetre=$(xdotool search --name "^ORV Lumesse" 2>/dev/null | head -1 || true)
  [ -n "$fenetre" ] && break
  sleep 0.1
done
[ -n "$fenetre" ] || echec "la fenêtre du programme installé n'est pas apparue"
programme=$(xprop -id "$fenetre" _NET_WM_PID | sed -n 's/.* = //p')
classe=$(xprop -id "$fenetre" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')
attendue=$(sed -n 's/^StartupWMClass=//p' "$entree")
[ "$classe" = "$attendue" ] || echec "classe de fenêtre « $classe » au lieu de « $attendue »"
[ "$(readlink -f /proc/"$programme"/exe)" = "$racine/usr/bin/orv-lumesse" ] ||
  echec "la fenêtre n'est pas celle du programme installé"
echo "fenêtre $fenetre du programme installé, classe $classe"
kill "$programme"
for _ in $(seq 1 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
programme=
[ -d "$XDG_DATA_HOME/fr.orv-lumesse.desktop" ] || echec "le programme n'a pas créé son dossier de données"

# Removed: nothing of the package stays in the root; the user's data stays at home.
dpkg --root="$racine" --force-not-root --log="$racine/var/log/dpkg.log" --purge orv-lumesse \
  >"$travail/dpkg.log" 2>&1 || { cat "$travail/dpkg.log" >&2; echec "désinstallation refusée"; }
restes=$(cd "$racine" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path './var/log*' -not -path './var' \
  -not -path './var/lib' | sort)
[ -z "$restes" ] || echec "restes après désinstallation : $restes"
[ -d "$XDG_DATA_HOME/fr.orv-lumesse.desktop" ] || echec "les données de l'utilisateur ont disparu"
echo "paquet construit, installé, lancé depuis son entrée et retiré proprement"
