#!/usr/bin/env bash
# The Debian package of a built program (scripts/preparer.sh), made by CPack.
# Every date in it is the last commit's (SOURCE_DATE_EPOCH, unless already
# set), so the same sources give the same package, byte for byte.
#   scripts/empaqueter.sh [build folder] [package folder]
#   (default: build and build/paquet-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
construction=$(realpath "${1:-build}")
destination=${2:-$construction/paquet-deb}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
  [ -n "$SOURCE_DATE_EPOCH" ] || {
    echo "pas de dernier commit pour dater le paquet : donnez SOURCE_DATE_EPOCH" >&2
    exit 1
  }
fi
export SOURCE_DATE_EPOCH
cpack --config "$construction/CPackConfig.cmake" -B "$destination"
