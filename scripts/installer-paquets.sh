#!/usr/bin/env bash
# Installs the Debian packages the program needs to be built and to run, and
# with "tests" those its tests, benchmarks and package checks need as well.
# Idempotent: packages already present are not fetched again.
#   scripts/installer-paquets.sh [programme|tests]     (default: tests)
set -euo pipefail

programme=(
  # build
  build-essential cmake ninja-build pkg-config
  libgtk-4-dev libepoxy-dev libwebkitgtk-6.0-dev libx11-dev nlohmann-json3-dev libbrotli-dev
  # the icons, reduced from the application's drawing at build time
  ffmpeg
  # media playback of the intro video, and the face of the interface's lighter weights
  gstreamer1.0-plugins-good gstreamer1.0-libav fonts-dejavu-core
)
tests=(
  # native units, formatting, and the benchmark of the program at rest
  libgtest-dev clang-format libxdamage-dev
  # running the real window in tests
  xvfb xauth openbox dbus dbus-x11 webkit2gtk-driver xdotool x11-utils libglib2.0-bin
  # browser tests and file-format checks
  chromium-headless-shell unzip zip
  # printed pages checked as PDF and turned into images
  poppler-utils
  # assets made by our own scripts (the Chinese face's subset: scripts/polices.mjs)
  python3-fonttools python3-brotli
  # the Debian package and its checks; the development loop's server check
  desktop-file-utils appstream lintian man-db curl
)

case "${1:-tests}" in
  programme) paquets=("${programme[@]}") ;;
  tests) paquets=("${programme[@]}" "${tests[@]}") ;;
  *)
    echo "usage : $0 [programme|tests]" >&2
    exit 2
    ;;
esac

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
