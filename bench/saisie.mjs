// Benchmark of the income screens on a ten-year record (3,000 lines, 200 documents),
// drawn by Debian's Chromium with the built interface (npx vite build first).
// Run from the repository root:   node bench/saisie.mjs      (--rapide or ORV_BANC_RAPIDE=1: one short round)
//
// Printed beside baselines measured in the same run:
// - the dashboard's first render and one step of the month wheel, against a JSON
//   round trip of the same record in the page (targets ≤ 50 ms and ≤ 16 ms);
// - the journal's proofs found with one line → documents map per render, against
//   one scan of the documents per line (the way it is not done);
// - the journal's first render and the opening of a year of 300 lines, against the
//   same JSON round trip.

import { avecPage } from '../tests/navigateur/outils.mjs';
import { paquetDe } from '../tests/navigateur/paquet.mjs';
import { charger, dossierDixAns, mediane, rapide as rapideDemande } from './outils.mjs';

const rapide = rapideDemande || process.argv.includes('--rapide');
const tours = rapide ? 1 : 15;

const lignes = [];
const noter = (nom, ms, base, cible) => lignes.push({ nom, ms, base, cible });

// The page's bundle is built first: loading modules through Vite below turns this
// process to development mode, whose JSX the production React of the bundle lacks.
const paquet = await paquetDe('entreeSaisie.tsx', 'PaquetSaisie');

// The proofs of every line: one map, or one scan per line.
const { documentsParLigne, documentsDeLaLigne } = await charger('interface/outils/saisie/journalSaisie.ts');
const { documentsDeLigne } = await charger('interface/persistance/liensPieces.ts');
const dixAns = dossierDixAns();
const parCarte = mediane(
  () => {
    const carte = documentsParLigne(dixAns.coffre);
    for (const l of dixAns.journal) documentsDeLaLigne(carte, l);
  },
  rapide ? 1 : 200,
);
const parLigne = mediane(
  () => {
    for (const l of dixAns.journal) documentsDeLigne(dixAns.coffre, l.id);
  },
  rapide ? 1 : 50,
);
noter('proofs of 3,000 lines: one map (vs one scan per line)', parCarte, parLigne, null);

await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url }) => {
  await page.goto(url);
  const { script, css } = paquet;
  await page.addScriptTag({ content: script });
  await page.addStyleTag({ content: css });
  await page.waitForFunction(() => !!globalThis.__saisie);
  const r = await page.evaluate(
    ([dossier, n]) => {
      const s = globalThis.__saisie;
      const med = (f) => {
        const t = [];
        for (let i = 0; i < n; i++) t.push(f());
        t.sort((a, b) => a - b);
        return t[Math.floor(t.length / 2)];
      };
      const base = med(() => {
        const t0 = performance.now();
        JSON.parse(JSON.stringify(dossier));
        return performance.now() - t0;
      });
      const premier = med(() => s.montrer('dashboard', dossier));
      const pas = med(() => s.reculer());
      const journal = med(() => s.montrer('saisie', dossier));
      // The newest year with lines: 300 rows, opened then closed again at each round.
      const annee = Math.max(...dossier.journal.map((l) => l.annee));
      const ouvrir = med(() => {
        const t = s.basculerAnnee(annee);
        s.basculerAnnee(annee);
        return t;
      });
      s.basculerAnnee(annee);
      return {
        base,
        premier,
        pas,
        journal,
        ouvrir,
        rangees: document.querySelectorAll('.t-journal tbody tr').length,
      };
    },
    [dixAns, tours],
  );
  noter('dashboard, first render', r.premier, r.base, 50);
  noter('dashboard, one step of the month wheel', r.pas, r.base, 16);
  noter('journal, first render', r.journal, r.base, null);
  noter(`journal, opening a year (${r.rangees} rows)`, r.ouvrir, r.base, null);
});

console.log(
  `ten-year record: ${dixAns.journal.length} lines, ${dixAns.coffre.length} documents${rapide ? ' (quick round: figures not judged)' : ''}`,
);
console.log(
  'operation'.padEnd(56),
  'ms'.padStart(9),
  'baseline'.padStart(9),
  'ratio'.padStart(8),
  'target'.padStart(9),
);
for (const { nom, ms, base, cible } of lignes) {
  console.log(
    nom.padEnd(56),
    ms.toFixed(2).padStart(9),
    base.toFixed(2).padStart(9),
    (ms / base).toFixed(2).padStart(8),
    (cible === null ? '' : `≤ ${cible} ms`).padStart(9),
  );
}
