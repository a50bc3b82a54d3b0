#!/usr/bin/env bash
# Everything needed before the program can be built, then the build: Debian
# packages, Node.js checked, the npm packages of the lock file, a configured
# build folder. Idempotent. With "programme", only what the program itself
# needs: its own Debian packages, and the program alone built (no tests, no
# benchmarks); otherwise the tests' tools too, and everything built. With
# "suite", as for everything, but only what compiles while the npm packages
# install is built: the test suite's first entry builds the rest, beside the
# checks that need none of it.
#   scripts/preparer.sh [programme|suite]
set -euo pipefail
cd "$(dirname "$0")/.."
programme_seul=
construire_tout=1
case "${1:-tout}" in
  programme) programme_seul=1 ;;
  tout) ;;
  suite) construire_tout= ;;
  *)
    echo "usage : $0 [programme|suite]" >&2
    exit 2
    ;;
esac

if [ -n "$programme_seul" ]; then
  scripts/installer-paquets.sh programme
else
  scripts/installer-paquets.sh tests
fi
scripts/verifier-node.sh

# npm packages exactly as locked; reinstalled only when the lock file changed.
# They install while the native parts that need none of them compile; the
# interface's build, which needs them, waits for them.
empreinte=$(sha256sum package-lock.json | cut -d' ' -f1)
installation=
if [ "$(cat node_modules/.orv-empreinte-verrou 2>/dev/null || true)" != "$empreinte" ]; then
  (
    # The lock file pins every version and its checksum: what the cache holds of
    # them is used without asking the registry again.
    npm ci --no-audit --no-fund --prefer-offline
    echo "$empreinte" > node_modules/.orv-empreinte-verrou
  ) &
  installation=$!
  # Never left running behind a failed step.
  trap 'wait "$installation" 2>/dev/null || true' EXIT
fi

# The tests are configured in as soon as they are wanted, and stay in: starting
# the program alone later builds the program alone, from the same folder.
tests_configures=$(sed -n 's/^ORV_TESTS:BOOL=//p' build/CMakeCache.txt 2>/dev/null || true)
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_TESTS="$([ -n "$programme_seul" ] && echo OFF || echo ON)"
elif [ -z "$programme_seul" ] && [ "$tests_configures" = OFF ]; then
  cmake -S . -B build -DORV_TESTS=ON
fi
if [ -n "$installation" ]; then
  # What compiles without them: the native library, the window's code, the
  # generator of the embedded files; for the tests, their native units and the
  # benchmarks' programs too.
  avant_interface=(orv_plateforme_gtk orv_programme orv_generateur_table)
  [ -n "$programme_seul" ] || avant_interface+=(tests_natifs orv_programmes_bancs)
  cmake --build build --target "${avant_interface[@]}"
  wait "$installation"
  trap - EXIT
fi
if [ -n "$programme_seul" ]; then
  cmake --build build --target orv-lumesse
elif [ -n "$construire_tout" ]; then
  cmake --build build
fi
