// Benchmark of the income screens on a ten-year record (3,600 lines, 30 a month, 200
// documents), drawn by Debian's Chromium with the built interface (npx vite build first).
// Run from the repository root:   node bench/saisie.mjs      (--rapide or ORV_BANC_RAPIDE=1: one short round)
//
// Each screen is printed beside a bare page doing the same work in the same run: the
// very markup the screen drew, inserted as HTML into the same page (the cost of the DOM
// alone), and, for reference, one JSON round trip of the whole record, the cost of a
// screen that would copy the record at each render.
// - the dashboard's first render (target ≤ 50 ms) and one step of the month wheel
//   (≤ 16 ms: the markup of the next month put in place of the current one);
// - the journal's proofs found with one line → documents map per render, against
//   one scan of the documents per line (the way it is not done);
// - the journal's first render and the opening of a year of 360 lines (≤ 100 ms);
// - the same in the whole frame (header, tabs, wheel), the record opened from its card.

import { avecPage } from '../tests/navigateur/outils.mjs';
import { pageAvecPaquet, paquetDe } from '../tests/navigateur/paquet.mjs';
import { charger, dossierDixAns, mediane, rapide as rapideDemande } from './outils.mjs';

const rapide = rapideDemande || process.argv.includes('--rapide');
const tours = rapide ? 1 : 15;

const lignes = [];
/** The rows of the opened year, and those drawn at once when the others wait for the scroll. */
const dessinees = ({ rangees, total }) =>
  rangees >= total ? `${rangees} rows` : `${total} rows, ${rangees} drawn`;
const noter = (nom, ms, base, cible, json = null) => lignes.push({ nom, ms, base, cible, json });

// The page's bundle is built first: loading modules through Vite below turns this
// process to development mode, whose JSX the production React of the bundle lacks.
const paquet = await paquetDe('entreeSaisie.tsx', 'PaquetSaisie');
await paquetDe('entreeCadreEcrans.tsx', 'PaquetCadreEcrans');

// The proofs of every line: one map, or one scan per line.
const { documentsParLigne, documentsDeLaLigne } = await charger('interface/outils/saisie/journalSaisie.ts');
const { documentsDeLigne } = await charger('interface/persistance/liensPieces.ts');
const dixAns = dossierDixAns({ lignesParMois: 30 });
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
noter(`proofs of ${dixAns.journal.length} lines: one map (vs one scan per line)`, parCarte, parLigne, null);

/**
 * The bare page, added to each page: a host of the same classes outside the application's
 * root, where `__pageNue(avant, apres, mise)` puts the markup `apres` in place of `avant`
 * (laid out too with `mise`, as the frame's measures are); its time in ms. Emptied after
 * each round: the screens' own buttons are found by their class.
 */
const pageNue = `{
  const nu = document.createElement('div');
  nu.className = 'tlume';
  globalThis.__pageNue = (avant, apres, mise = false) => {
    document.body.append(nu);
    nu.innerHTML = avant;
    const t0 = performance.now();
    nu.innerHTML = apres;
    if (mise) void document.documentElement.offsetHeight;
    const t = performance.now() - t0;
    nu.innerHTML = '';
    nu.remove();
    return t;
  };
}`;

await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url }) => {
  await page.goto(url);
  const { script, css } = paquet;
  await page.addScriptTag({ content: script });
  await page.addStyleTag({ content: css });
  await page.waitForFunction(() => !!globalThis.__saisie);
  await page.addScriptTag({ content: pageNue });
  const r = await page.evaluate(
    ([dossier, n]) => {
      const s = globalThis.__saisie;
      const med = (f) => {
        const t = [];
        for (let i = 0; i < n; i++) t.push(f());
        t.sort((a, b) => a - b);
        return t[Math.floor(t.length / 2)];
      };
      const balisage = () => document.querySelector('.banc-saisie').innerHTML;
      const inserer = (html, avant = '') => med(() => globalThis.__pageNue(avant, html));
      const json = med(() => {
        const t0 = performance.now();
        JSON.parse(JSON.stringify(dossier));
        return performance.now() - t0;
      });

      const premier = med(() => s.montrer('dashboard', dossier));
      const tableau = balisage();
      const premierNu = inserer(tableau);
      // Each step is one month back from the month before: the markup before and after one step.
      s.montrer('dashboard', dossier);
      const avantPas = balisage();
      s.reculer();
      const apresPas = balisage();
      const pasNu = inserer(apresPas, avantPas);
      s.montrer('dashboard', dossier);
      const pas = med(() => s.reculer());

      const journal = med(() => s.montrer('saisie', dossier));
      const journalNu = inserer(balisage());
      // The newest year with lines, opened then closed again at each round.
      const annee = Math.max(...dossier.journal.map((l) => l.annee));
      const ferme = balisage();
      s.basculerAnnee(annee);
      const ouvert = balisage();
      s.basculerAnnee(annee);
      const ouvrirNu = inserer(ouvert, ferme);
      const ouvrir = med(() => {
        const t = s.basculerAnnee(annee);
        s.basculerAnnee(annee);
        return t;
      });
      s.basculerAnnee(annee);
      const rangees = document.querySelectorAll('.banc-saisie .t-journal tbody tr').length;
      // Every row of the year: its payments and its received letters.
      const total =
        dossier.journal.filter((l) => l.annee === annee).length +
        (dossier.profil?.courriersRecus ?? []).filter((c) => String(c.dateReception).startsWith(`${annee}`))
          .length;
      return { json, premier, premierNu, pas, pasNu, journal, journalNu, ouvrir, ouvrirNu, rangees, total };
    },
    [dixAns, tours],
  );
  noter('dashboard, first render', r.premier, r.premierNu, 50, r.json);
  noter('dashboard, one step of the month wheel', r.pas, r.pasNu, 16, r.json);
  noter('journal, first render', r.journal, r.journalNu, null, r.json);
  noter(`journal, opening a year (${dessinees(r)})`, r.ouvrir, r.ouvrirNu, 100, r.json);
});

// The same screens in the whole frame, as the program draws them: the header, the tabs
// and the wheel around the screen, the record opened from the station's card.
await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url, erreurs }) => {
  await pageAvecPaquet(page, url, 'entreeCadreEcrans.tsx', 'PaquetCadreEcrans');
  await page.addScriptTag({ content: pageNue });
  const r = await page.evaluate(
    async ([dossier, n]) => {
      const c = globalThis.__cadreEcrans;
      const attendre = async (sel) => {
        for (let i = 0; i < 500 && !document.querySelector(sel); i++)
          await new Promise((fin) => setTimeout(fin, 10));
        return document.querySelector(sel);
      };
      const remplacer = (avant, apres) => globalThis.__pageNue(avant, apres, true);
      const annee = Math.max(...dossier.journal.map((l) => l.annee));
      const enTete = () =>
        [...document.querySelectorAll('#banc-cadre .jr-tete')].find((b) =>
          b.querySelector('.jr-titre')?.textContent?.endsWith(String(annee)),
        );
      const ongletSaisie = () =>
        [...document.querySelectorAll('#banc-cadre .tab')].find((b) =>
          b.textContent?.trim().endsWith('Saisie'),
        );
      const m = {
        ouvrir: [],
        ouvrirNu: [],
        pas: [],
        pasNu: [],
        journal: [],
        journalNu: [],
        an: [],
        anNu: [],
      };
      for (let i = 0; i < n; i++) {
        c.monter([dossier]);
        const carte = await attendre('#banc-cadre .st-carte-nom');
        let avant = c.balisage();
        m.ouvrir.push(c.cliquer(carte));
        let apres = c.balisage();
        m.ouvrirNu.push(remplacer(avant, apres));
        for (let k = 0; k < 3; k++) {
          avant = apres;
          m.pas.push(c.cliquer(document.querySelector('#banc-cadre .ms-fleche')));
          apres = c.balisage();
          m.pasNu.push(remplacer(avant, apres));
        }
        avant = apres;
        m.journal.push(c.cliquer(ongletSaisie()));
        apres = c.balisage();
        m.journalNu.push(remplacer(avant, apres));
        avant = apres;
        m.an.push(c.cliquer(enTete()));
        apres = c.balisage();
        m.anNu.push(remplacer(avant, apres));
      }
      const rangees = document.querySelectorAll('#banc-cadre .t-journal tbody tr').length;
      // Every row of the year: its payments and its received letters.
      const total =
        dossier.journal.filter((l) => l.annee === annee).length +
        (dossier.profil?.courriersRecus ?? []).filter((c) => String(c.dateReception).startsWith(`${annee}`))
          .length;
      c.demonter();
      const med = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];
      return { ...Object.fromEntries(Object.entries(m).map(([k, v]) => [k, med(v)])), rangees, total };
    },
    [dixAns, tours],
  );
  if (erreurs.length) throw erreurs[0];
  noter('frame: the record opened on its dashboard', r.ouvrir, r.ouvrirNu, 50);
  noter('frame: one step of the month wheel', r.pas, r.pasNu, 16);
  noter('frame: the journal tab', r.journal, r.journalNu, null);
  noter(`frame: opening a year (${dessinees(r)})`, r.an, r.anNu, 100);
});

console.log(
  `ten-year record: ${dixAns.journal.length} lines, ${dixAns.coffre.length} documents${rapide ? ' (quick round: figures not judged)' : ''}`,
);
console.log(
  'operation'.padEnd(50),
  'ms'.padStart(8),
  'bare'.padStart(8),
  'ratio'.padStart(7),
  'target'.padStart(9),
  '× JSON'.padStart(8),
);
for (const { nom, ms, base, cible, json } of lignes) {
  console.log(
    nom.padEnd(50),
    ms.toFixed(2).padStart(8),
    base.toFixed(2).padStart(8),
    (ms / base).toFixed(2).padStart(7),
    (cible === null ? '' : `≤ ${cible} ms`).padStart(9),
    (json === null ? '' : (ms / json).toFixed(2)).padStart(8),
  );
}
console.log('bare: the same markup inserted as HTML; × JSON: against one JSON round trip of the record');
