#!/usr/bin/env bash
# The long fuzzing run: a hundred thousand damaged files per intake of the
# interface and per parser of the native side (the suite runs a thousand), then
# one line of figures per target. Usage: scripts/fuzz-long.sh [cases] [seed]
# (defaults 100000 and the date's day number), from a prepared worktree (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
cas="${1:-100000}"
graine="${2:-$(date +%j | sed 's/^0*//')}"
construction="${ORV_BANC_CONSTRUCTION:-build}"
rapport="$(mktemp)"
trap 'rm -f "$rapport"' EXIT

echo "fuzzing: $cas cases per target, seed $graine"
ORV_FUZZ_CAS="$cas" ORV_FUZZ_GRAINE="$graine" ORV_FUZZ_RAPPORT="$rapport" \
  npx --no-install vitest run interface/fuzz/intakes.fuzz.test.ts --testTimeout=0 >/dev/null 2>&1 || echo "(the interface run failed: see its figures)"
if [[ -x "$construction/tests_natifs" ]]; then
  ORV_FUZZ_CAS="$cas" ORV_FUZZ_GRAINE="$graine" ORV_FUZZ_RAPPORT="$rapport" \
    "$construction/tests_natifs" --gtest_filter='Fuzz*' --gtest_brief=1 >/dev/null 2>&1 || echo "(the native run failed: see its figures)"
fi

node - "$rapport" <<'EOF'
const lignes = require('node:fs').readFileSync(process.argv[2], 'utf8').split('\n').filter(Boolean);
const colonnes = ['cas', 'acceptes', 'refuses', 'plantages', 'blocages', 'pollutions', 'refusNonFrancais', 'instables', 'allocations'];
const titres = ['cases', 'accepted', 'refused', 'crashes', 'hangs', 'pollution', 'non-French', 'unstable', 'alloc.'];
console.log(['target'.padEnd(28), ...titres.map((t) => t.padStart(11)), '  slowest'].join(''));
let fautes = 0;
for (const l of lignes) {
  const b = JSON.parse(l);
  fautes += b.plantages + b.blocages + b.pollutions + b.refusNonFrancais + b.instables + b.allocations;
  console.log([b.cible.padEnd(28), ...colonnes.map((c) => String(b[c] ?? 0).padStart(11)), `  ${Math.round(b.pire)} ms`].join(''));
  for (const e of b.exemples ?? []) console.log('    ' + e.split('\n')[0]);
}
console.log(fautes === 0 ? 'no fault' : `${fautes} fault(s)`);
process.exitCode = fautes === 0 && lignes.length > 0 ? 0 : 1;
EOF
