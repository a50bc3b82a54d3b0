// Benchmark of the record model on a 10-year record.
// Run from the repository root:   node bench/modele-normaliser.mjs
// (ORV_BANC_RAPIDE=1: one short iteration of each, as the test suite runs it.)
//
// Imports the TypeScript modules through Vite's module runner (already in
// node_modules), builds a record of ten years (3,000 income lines, 120 months of
// charge snapshots, 200 documents, a household of 5 with changes), and prints
// the median time of each operation beside a baseline measured in the same run:
// a JSON round trip (JSON.parse(JSON.stringify(record))) of the same record.
// Targets: unchanged normalise ≤ 2 ms, one change ≤ 4 ms, 50 months ≤ 8 ms.

import { charger, dossierDixAns, mediane, rapide } from './outils.mjs';

const { normaliserDossier } = await charger('interface/modele/normaliser.ts');
const { marquerRevision, identifierDossier } = await charger('interface/modele/dossier.ts');
const { calculerMois } = await charger('interface/modele/bilan.ts');

// A fixed "today" and random source, so every run measures the same work.
let graine = 42;
const env = {
  maintenant: () => new Date(2025, 5, 15, 12),
  aleatoire: () => {
    graine = (Math.imul(graine, 1664525) + 1013904223) >>> 0;
    return graine / 2 ** 32;
  },
};

const dossier = identifierDossier(normaliserDossier(dossierDixAns(), env), env);
const octets = JSON.stringify(dossier).length;

const base = mediane(() => JSON.parse(JSON.stringify(dossier)), 200);
const inchange = mediane(() => normaliserDossier(dossier, env), 400);
const unChangement = mediane((i) => {
  const modifie = {
    ...dossier,
    profil: { ...dossier.profil, tel: `06 00 00 00 ${String(i % 100).padStart(2, '0')}` },
  };
  return marquerRevision(dossier, normaliserDossier(modifie, env), env);
}, 400);
const unMois = mediane(() => calculerMois(dossier, 2025, 2, env), 400);
const cinquanteMois = mediane(() => {
  for (let k = 0; k < 50; k++) {
    const index = 2025 * 12 + 2 - k;
    calculerMois(dossier, Math.floor(index / 12), index % 12, env);
  }
}, 200);

const lignes = [
  ['JSON round trip (baseline)', base, null],
  ['normaliserDossier, unchanged record', inchange, 2],
  ['one field change: normalise + marquerRevision', unChangement, 4],
  ['calculerMois, one month', unMois, null],
  ['calculerMois, 50 months (dashboard band)', cinquanteMois, 8],
];
console.log(
  `record: ${dossier.journal.length} lines, ${Object.keys(dossier.depenses.snapshots).length} snapshot months, ${dossier.coffre.length} documents, ${(octets / 1024).toFixed(0)} KiB of JSON${rapide ? ' (quick mode: figures not judged)' : ''}`,
);
console.log('operation'.padEnd(50), 'median ms'.padStart(10), 'ratio'.padStart(8), 'target'.padStart(8));
for (const [nom, ms, cible] of lignes) {
  console.log(
    nom.padEnd(50),
    ms.toFixed(3).padStart(10),
    (ms / base).toFixed(3).padStart(8),
    (cible === null ? '' : `≤ ${cible}`).padStart(8),
  );
}
