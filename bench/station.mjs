// Benchmark of the records station with 200 records, in Chromium: the first render
// and each keystroke of the search, beside a baseline measured in the same page
// (the very markup of the station, inserted as HTML: the cost of the DOM alone).
// Run from the repository root, after « npx vite build »:   node bench/station.mjs
// With ORV_BANC_RAPIDE=1 (the test suite's quick mode): one short iteration, figures not judged.
//
// Targets: first render ≤ 100 ms, ≤ 16 ms per keystroke (card summaries are computed
// once per record revision, so a keystroke only filters and redraws).

import { avecPage } from '../tests/navigateur/outils.mjs';
import { paquetDe } from '../tests/navigateur/paquet.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const tours = rapide ? 1 : 9;
const N = 200;
const saisie = 'léa ma';

const mediane = (xs) => {
  const t = [...xs].sort((a, b) => a - b);
  return t[Math.floor(t.length / 2)];
};

await avecPage({}, async ({ page, erreurs }) => {
  const { script, css } = await paquetDe('entreeStation.tsx', 'PaquetStation');
  await page.addScriptTag({ content: script });
  await page.addStyleTag({ content: css });
  await page.waitForFunction(() => !!globalThis.__station);

  const mesures = await page.evaluate(
    async ([tours, N, saisie]) => {
      const s = globalThis.__station;
      const base = [];
      const rendu = [];
      const complet = [];
      const frappes = [];
      for (let i = 0; i < tours; i++) {
        base.push(await s.monterBase(N));
        const debut = performance.now();
        rendu.push(s.monter('station', { n: N }));
        complet.push(await s.toutAffiche(N, debut));
        for (let k = 1; k <= saisie.length; k++) frappes.push(s.frapper(saisie.slice(0, k)));
        for (let k = saisie.length - 1; k >= 0; k--) frappes.push(s.frapper(saisie.slice(0, k)));
      }
      s.demonter();
      return { base, rendu, complet, frappes };
    },
    [tours, N, saisie],
  );
  if (erreurs.length) throw erreurs[0];

  const base = mediane(mesures.base);
  const rendu = mediane(mesures.rendu);
  const complet = mediane(mesures.complet);
  const frappe = mediane(mesures.frappes);
  const pire = Math.max(...mesures.frappes);
  const ligne = (nom, ms, cible) =>
    console.log(
      `${nom.padEnd(38)} ${ms.toFixed(1).padStart(7)} ms   ×${(ms / base).toFixed(2).padStart(6)} la base   cible ≤ ${cible} ms${rapide ? '' : ms <= cible ? '  ok' : '  AU-DELÀ'}`,
    );
  console.log(
    `Station de ${N} dossiers${rapide ? ' (mode rapide, chiffres non jugés)' : ''}, médianes sur ${tours} tour(s)`,
  );
  console.log(`${'même balisage inséré en HTML (base)'.padEnd(38)} ${base.toFixed(1).padStart(7)} ms`);
  ligne('premier affichage', rendu, 100);
  ligne('les 200 cartes affichées', complet, 100);
  ligne('une frappe dans la recherche', frappe, 16);
  ligne('frappe la plus lente', pire, 16);
});
