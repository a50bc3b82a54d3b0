#!/usr/bin/env bash
# Everything the program needs before it can be built: Debian packages, the
# npm packages of the lock file, and a configured build folder. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/installer-paquets.sh

# npm packages exactly as locked; reinstalled only when the lock file changed.
empreinte=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ "$(cat node_modules/.orv-empreinte-verrou 2>/dev/null || true)" != "$empreinte" ]; then
  npm ci --no-audit --no-fund
  echo "$empreinte" > node_modules/.orv-empreinte-verrou
fi

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
