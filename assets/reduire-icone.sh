#!/usr/bin/env bash
# Reduces the 512 × 512 application icon to a smaller square, averaging
# premultiplied pixels so the transparent surround does not darken the rim.
#
#   assets/reduire-icone.sh <icone.png> <taille> <sortie> [png|rgba]
#   (rgba: raw 8-bit RGBA, rows from the top, no file header)
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage : $0 <icone.png> <taille> <sortie> [png|rgba]" >&2
  exit 2
fi
entree=$1
taille=$2
sortie=$3
format=${4:-png}
filtre="format=rgba,premultiply=inplace=1,scale=$taille:$taille:flags=area,unpremultiply=inplace=1,format=rgba"
if [ "$format" = rgba ]; then
  ffmpeg -hide_banner -loglevel error -nostdin -y -i "$entree" -vf "$filtre" -frames:v 1 -f rawvideo -pix_fmt rgba "$sortie"
else
  ffmpeg -hide_banner -loglevel error -nostdin -y -i "$entree" -vf "$filtre" -frames:v 1 -update 1 "$sortie"
fi
