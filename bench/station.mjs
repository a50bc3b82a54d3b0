// Benchmark of the records station with 1,000 records, in Chromium: the first screen
// and each keystroke of the search, each beside a baseline doing the same work in the
// same page without React or rules: the station's first screen with the same number of
// plain HTML cards, and a bare filtered list of the same names. Times include the layout;
// a keystroke counts until the page is quiet again, should cards follow in renders of their own.
// The longest main-thread task is also read while the search is typed at a steady pace.
// Run from the repository root, after « npx vite build »:   node bench/station.mjs
// ORV_BANC_DOSSIERS=n: another number of records. With ORV_BANC_RAPIDE=1 (the test
// suite's quick mode): 100 records, one short iteration, figures not judged.
//
// Targets: first screen ≤ 2× the plain cards; a keystroke ≤ 16 ms and ≤ 2× the bare
// list; no task over 50 ms while typing (the cards in sight only are drawn, the others
// as the list is scrolled, and card summaries are computed once per record revision).

import { avecPage } from '../tests/navigateur/outils.mjs';
import { paquetDe } from '../tests/navigateur/paquet.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const tours = rapide ? 1 : 7;
const N = Number(process.env.ORV_BANC_DOSSIERS) || (rapide ? 100 : 1000);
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
      const m = { cartes: [], liste: [], premier: [], frappes: [], cartesAffichees: 0 };
      // The cards may follow the key in renders of their own, after the field: a keystroke
      // lasts until the page stays unchanged over two message round trips, laid out.
      const tour = () =>
        new Promise((fin) => {
          const canal = new MessageChannel();
          canal.port1.onmessage = () => fin();
          canal.port2.postMessage(null);
        });
      const frapper = async (texte) => {
        let change = 0;
        const observateur = new MutationObserver(() => change++);
        observateur.observe(document.getElementById('banc-station'), {
          subtree: true,
          childList: true,
          characterData: true,
          attributes: true,
        });
        const debut = performance.now();
        s.frapper(texte);
        let fin = performance.now();
        // The key's own render is measured already: only the changes made after it extend the keystroke.
        observateur.takeRecords();
        for (let calme = 0, vu = change; calme < 2;) {
          await tour();
          if (change === vu) calme++;
          else {
            void document.documentElement.offsetHeight;
            fin = performance.now();
            vu = change;
            calme = 0;
          }
        }
        observateur.disconnect();
        return fin - debut;
      };
      for (let i = 0; i < tours; i++) {
        const b = s.bases(N, saisie);
        m.cartes.push(b.cartes);
        m.liste.push(...b.frappes, ...b.frappes.slice(0, -1).reverse(), b.frappes[0]);
        m.premier.push(s.monterPremierEcran(N));
        m.cartesAffichees = document.querySelectorAll('#banc-station .st-carte-bloc').length;
        for (let k = 1; k <= saisie.length; k++) m.frappes.push(await frapper(saisie.slice(0, k)));
        for (let k = saisie.length - 1; k >= 0; k--) m.frappes.push(await frapper(saisie.slice(0, k)));
      }
      return m;
    },
    [tours, N, saisie],
  );

  // Typed as a person does, about seven keys a second, with the long tasks of the page read.
  await page.evaluate((N) => {
    globalThis.__station.monterPremierEcran(N);
    globalThis.__taches = [];
    new PerformanceObserver((l) =>
      globalThis.__taches.push(...l.getEntries().map((e) => e.duration)),
    ).observe({
      type: 'longtask',
    });
  }, N);
  const champ = page.locator('#banc-station input[type="search"]');
  await champ.click();
  await champ.pressSequentially(saisie, { delay: 140 });
  for (let k = 0; k < saisie.length; k++) await champ.press('Backspace', { delay: 140 });
  await page.waitForTimeout(300);
  const taches = await page.evaluate(() => globalThis.__taches);
  await page.evaluate(() => globalThis.__station.demonter());
  if (erreurs.length) throw erreurs[0];

  const juge = (ok) => (rapide ? '' : ok ? '  ok' : '  AU-DELÀ');
  const ligne = (nom, ms, base, cibleRatio, cibleMs) =>
    console.log(
      `${nom.padEnd(40)} ${ms.toFixed(1).padStart(7)} ms ${base.toFixed(1).padStart(7)} ms  ×${(ms / base).toFixed(2).padStart(6)}   cible ≤ ${cibleRatio}×${cibleMs ? ` et ≤ ${cibleMs} ms` : ''}${juge(ms / base <= cibleRatio && (!cibleMs || ms <= cibleMs))}`,
    );
  console.log(
    `Station de ${N} dossiers${rapide ? ' (mode rapide, chiffres non jugés)' : ''}, médianes sur ${tours} tour(s); ${mesures.cartesAffichees} cartes dessinées au premier écran`,
  );
  console.log(`${''.padEnd(40)} ${'station'.padStart(10)} ${'base'.padStart(10)}`);
  ligne(`premier écran (base : ${N} cartes en HTML)`, mediane(mesures.premier), mediane(mesures.cartes), 2);
  ligne('une frappe (base : liste filtrée nue)', mediane(mesures.frappes), mediane(mesures.liste), 2, 16);
  ligne('frappe la plus lente', Math.max(...mesures.frappes), Math.max(...mesures.liste), 2, 16);
  const pire = taches.length ? Math.max(...taches) : 0;
  console.log(
    `${'tâche la plus longue en tapant'.padEnd(40)} ${pire.toFixed(1).padStart(7)} ms   (${taches.length} tâche(s) de plus de 50 ms)   cible ≤ 50 ms${juge(pire <= 50)}`,
  );
});
