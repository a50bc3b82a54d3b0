#!/usr/bin/env bash
# The long fuzzing run: a hundred thousand damaged files per intake of the
# interface and per parser of the native side (the suite runs a thousand), then
# one line of figures per target. Hangs are cases over a second of processor
# time. Usage: scripts/fuzz-long.sh [cases] [seed]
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
if [[ -x "$construction/tests/tests_natifs" ]]; then
  ORV_FUZZ_CAS="$cas" ORV_FUZZ_GRAINE="$graine" ORV_FUZZ_RAPPORT="$rapport" \
    "$construction/tests/tests_natifs" --gtest_filter='Fuzz*' --gtest_brief=1 >/dev/null 2>&1 || echo "(the native run failed: see its figures)"
fi

node - "$rapport" <<'EOF'
const lignes = require('node:fs').readFileSync(process.argv[2], 'utf8').split('\n').filter(Boolean);
// The native targets answer in the texts their callers expect, French or not:
// for them an empty error text is the fault, and anything touched outside the
// sandbox; the interface's intakes have their fixed French refusals.
const colonnes = ['cas', 'acceptes', 'refuses', 'plantages', 'blocages', 'pollutions', 'refusNonFrancais', 'refusVides', 'instables', 'allocations', 'evasions'];
const titres = ['cases', 'accepted', 'refused', 'crashes', 'hangs', 'pollution', 'non-French', 'no text', 'unstable', 'alloc.', 'escapes'];
console.log(['target'.padEnd(32), ...titres.map((t) => t.padStart(11)), '  slowest'].join(''));
let fautes = 0;
for (const l of lignes) {
  const b = JSON.parse(l);
  for (const c of colonnes.slice(3)) fautes += b[c] ?? 0;
  console.log([b.cible.padEnd(32), ...colonnes.map((c) => String(b[c] ?? '-').padStart(11)), `  ${Math.round(b.pire)} ms`].join(''));
  for (const e of b.exemples ?? []) console.log('    ' + e.split('\n')[0]);
}
console.log(fautes === 0 ? 'no fault' : `${fautes} fault(s)`);
process.exitCode = fautes === 0 && lignes.length > 0 ? 0 : 1;
EOF
