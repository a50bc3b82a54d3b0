// Benchmark of the application frame, in Chromium: typing in a field of a ten-year record
// while 200 other records are stored. Each keystroke goes through the frame's one update
// path (normalised, revision stamped, saved with the index); the durable mirror of the
// 201 records is written once the typing pauses, through a stand-in of the shell's bridge.
// Run from the repository root, after `npx vite build`:
//   node bench/cadre.mjs            (figures judged against the targets)
//   ORV_BANC_RAPIDE=1 node bench/cadre.mjs   (5 keystrokes over 20 records, as the test suite runs it)
//
// Baseline measured in the same run: the same keystrokes with the mirror off (no bridge).
// Targets: median time from the change to the record saved ≤ 16 ms; the longest
// main-thread task during 50 keystrokes typed at a steady pace ≤ 50 ms.

import { avecPage } from '../tests/navigateur/outils.mjs';
import { pageAvecPaquet } from '../tests/navigateur/paquet.mjs';
import { dossierDixAns, rapide } from './outils.mjs';

// Not normalised here: the frame normalises what it loads.
const brut = dossierDixAns();
const dixAns = {
  ...brut,
  id: 'd_dix',
  libelle: 'Dix ans',
  profil: { ...brut.profil, prenom: 'Léa', nom: 'MARTIN' },
};
const frappes = rapide ? 5 : 50;
// In the quick mode a smaller storage: the run only has to go through every step.
const nombre = rapide ? 20 : 200;
// About seven keys a second, a quick typist's pace.
const intervalle = 140;

/** Types `frappes` keys into the ten-year record's field; the times and the longest task. */
async function mesurer(avecMiroir) {
  const natif = avecMiroir ? { lire_espace_durable: '', ecrire_espace_durable: null } : undefined;
  return avecPage({ natif, ouvrir: false, mouvementReduit: true }, async ({ page, url }) => {
    await pageAvecPaquet(page, url, 'entreeCadre.tsx', 'PaquetCadre');
    await page.evaluate(
      ([dix, n]) => {
        // Records of about two years each, cut from the ten-year one.
        const autres = Array.from({ length: n }, (_, i) => ({
          ...dix,
          id: `d_${i}`,
          libelle: `Dossier ${i}`,
          profil: { ...dix.profil, prenom: `Personne ${i}`, nom: 'SUIVIE' },
          journal: dix.journal.slice(0, 240),
          coffre: dix.coffre.slice(0, 30),
          depenses: {
            ...dix.depenses,
            snapshots: Object.fromEntries(Object.entries(dix.depenses.snapshots).slice(0, 24)),
          },
        }));
        globalThis.__cadre.monter([...autres, dix]);
      },
      [dixAns, nombre],
    );
    await page.getByRole('button', { name: 'Ouvrir le dossier de Léa MARTIN' }).click();
    await page.getByLabel('Nom de famille').waitFor();
    // Tasks over 50 ms, as the browser reports them, from the first keystroke on.
    await page.evaluate(() => {
      globalThis.__taches = [];
      new PerformanceObserver((l) => {
        for (const e of l.getEntries()) globalThis.__taches.push(e.duration);
      }).observe({ type: 'longtask' });
    });
    const temps = [];
    for (let i = 0; i < frappes; i++) {
      const texte = 'MARTIN-' + 'DURAND'.repeat(10).slice(0, i + 1);
      temps.push(
        await page.evaluate(([t, c]) => globalThis.__cadre.frapper(t, c), [texte, 'velaune:dossier:d_dix']),
      );
      await page.waitForTimeout(intervalle);
    }
    const pendant = await page.evaluate(() => Math.max(0, ...globalThis.__taches));
    // The pause lets the mirror go: its own longest task, for information.
    await page.waitForTimeout(rapide ? 1500 : 3000);
    const apres = await page.evaluate(() => Math.max(0, ...globalThis.__taches));
    const ecrits = await page.evaluate(
      () => (globalThis.__appelsNatifs ?? []).filter((a) => a.nom === 'ecrire_espace_durable').length,
    );
    temps.sort((a, b) => a - b);
    return { mediane: temps[Math.floor(temps.length / 2)], pendant, apres, ecrits };
  });
}

const sans = await mesurer(false);
const avec = await mesurer(true);
if (avec.ecrits < 1) throw new Error("le miroir n'a pas été écrit après la pause");

console.log(
  `ten-year record ${dixAns.journal.length} lines among ${nombre} stored records, ${frappes} keystrokes every ${intervalle} ms, mirror written ${avec.ecrits} time(s)${rapide ? ' (quick mode: figures not judged)' : ''}`,
);
const lignes = [
  ['change → saved in storage (median)', avec.mediane, sans.mediane, 16],
  ['longest task while typing', avec.pendant, sans.pendant, 50],
  ['longest task, the mirror after the pause', avec.apres, sans.apres, null],
];
console.log(
  'operation'.padEnd(42),
  'ms'.padStart(8),
  'no mirror'.padStart(10),
  'ratio'.padStart(7),
  'target'.padStart(9),
);
for (const [nom, ms, base, cible] of lignes)
  console.log(
    nom.padEnd(42),
    ms.toFixed(2).padStart(8),
    base.toFixed(2).padStart(10),
    (base > 0 ? (ms / base).toFixed(2) : '–').padStart(7),
    (cible === null ? '' : `≤ ${cible} ms`).padStart(9),
  );
if (!rapide && lignes.some(([, ms, , cible]) => cible !== null && ms > cible)) process.exitCode = 1;
