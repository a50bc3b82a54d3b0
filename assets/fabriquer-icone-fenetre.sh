#!/bin/sh
# Derives the 32 × 32 raw RGBA window icon (4,096 bytes, rows from the top)
# from the 512 × 512 application icon.
set -eu
ffmpeg -loglevel error -y -i "$1" -vf "scale=32:32:flags=lanczos" -pix_fmt rgba -f rawvideo "$2.tmp"
test "$(stat -c %s "$2.tmp")" -eq 4096
mv "$2.tmp" "$2"
