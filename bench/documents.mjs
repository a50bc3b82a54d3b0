// Benchmark of the documents screen on a record of 2,000 documents, in Chromium: the
// screen's first render, and one keystroke in its search field (filter, counts,
// cards drawn again, layout). Run from the repository root, after `npx vite build`:
//   node bench/documents.mjs            (7 rounds, figures judged against the targets)
//   node bench/documents.mjs --rapide   (or ORV_BANC_RAPIDE=1: one round, figures not judged, as the
//                                        test suite runs it)
//
// Baseline measured in the same run: the same 2,000 entries drawn as a bare React list
// of file names, filtered by a plain search field. Targets: first render ≤ 100 ms,
// one keystroke ≤ 16 ms.

import { dossierDocuments } from '../tests/navigateur/dossiersDocuments.mjs';
import { avecPage } from '../tests/navigateur/outils.mjs';
import { rapide as rapideSuite } from './outils.mjs';
import { pageAvecPaquet } from '../tests/navigateur/paquet.mjs';

const rapide = rapideSuite || process.argv.includes('--rapide');
const tours = rapide ? 1 : 7;
const { dossier, fichiers } = dossierDocuments(2000);
const natif = {
  migrer_coffre_par_id: null,
  chemin_coffre: '/home/lea/Documents/ORV Lumesse/Léa',
  lister_documents_coffre: fichiers,
};

const milieu = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];

await avecPage({ natif, ouvrir: false }, async ({ page, url }) => {
  await pageAvecPaquet(page, url, 'entreeDocuments.tsx', 'PaquetDocuments');

  // Mount (React render and commit) then layout, in one task.
  const monter = (fonction) =>
    page.evaluate(
      ([f, d]) => {
        const t0 = performance.now();
        globalThis.__documents[f](d);
        void document.body.offsetHeight;
        return performance.now() - t0;
      },
      [fonction, dossier],
    );
  // One keystroke: the field's new value, React's update, then layout.
  const frappe = (texte) =>
    page.evaluate((texte) => {
      const champ = document.querySelector('input[type="search"]');
      const regler = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
      const t0 = performance.now();
      globalThis.__documents.flushSync(() => {
        regler.call(champ, texte);
        champ.dispatchEvent(new Event('input', { bubbles: true }));
      });
      void document.body.offsetHeight;
      return performance.now() - t0;
    }, texte);
  const frappes = async () => {
    const temps = [];
    for (const texte of ['q', 'qu', 'qui', 'quit', 'quitt', '', 'c', 'ca', 'caf', ''])
      temps.push(await frappe(texte));
    return milieu(temps);
  };

  const mesures = { rendu: [], base: [], frappe: [], frappeBase: [] };
  for (let i = 0; i < tours; i++) {
    mesures.base.push(await monter('monterBase'));
    mesures.frappeBase.push(await frappes());
    mesures.rendu.push(await monter('monter'));
    mesures.frappe.push(await frappes());
  }
  const cartes = await page.evaluate(() => document.querySelectorAll('article').length);

  const lignes = [
    ['first render, 2,000 documents', milieu(mesures.rendu), milieu(mesures.base), 100],
    ['one search keystroke', milieu(mesures.frappe), milieu(mesures.frappeBase), 16],
  ];
  console.log(
    `${dossier.coffre.length} documents, ${cartes} cards drawn at first, ${tours} round(s)${rapide ? ' (quick mode: figures not judged)' : ''}`,
  );
  console.log(
    'operation'.padEnd(34),
    'ms'.padStart(8),
    'baseline'.padStart(9),
    'ratio'.padStart(7),
    'target'.padStart(9),
  );
  for (const [nom, ms, base, cible] of lignes)
    console.log(
      nom.padEnd(34),
      ms.toFixed(2).padStart(8),
      base.toFixed(2).padStart(9),
      (ms / base).toFixed(2).padStart(7),
      `≤ ${cible} ms`.padStart(9),
    );
  if (!rapide && lignes.some(([, ms, , cible]) => ms > cible)) process.exitCode = 1;
});
