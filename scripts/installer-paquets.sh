#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

paquets=(
  # build
  build-essential cmake ninja-build pkg-config clang-format
  libgtk-4-dev libepoxy-dev libwebkitgtk-6.0-dev libx11-dev libxdamage-dev nlohmann-json3-dev libbrotli-dev libgtest-dev
  # running the real window in tests, and media playback of the intro video
  xvfb xauth openbox dbus dbus-x11 webkit2gtk-driver xdotool x11-utils libglib2.0-bin
  gstreamer1.0-plugins-good gstreamer1.0-libav
  # browser tests and file-format checks
  chromium unzip zip
  # the system face Chromium draws Latin, Cyrillic and Greek text with below the heavy weight
  fonts-dejavu-core
  # printed pages checked as PDF and turned into images
  poppler-utils
  # assets made by our own scripts (the Chinese face's subset: scripts/polices.mjs)
  ffmpeg python3-fonttools python3-brotli
  # the Debian package and its checks; the development loop's server check
  desktop-file-utils appstream lintian curl
)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then sudo_si_besoin=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_si_besoin[@]}" apt-get update -q
"${sudo_si_besoin[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
