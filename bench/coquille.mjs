// Benchmark of the shell, printed as figures and ratios measured in one run:
//  - start-up: the program until its page has loaded and run a script, against
//    an empty WebKitGTK window built with the same flags (same measure);
//  - the median round trip of a trivial command over 1,000 calls;
//  - the throughput of a 10 MB raw file write.
//
//   bench/coquille.sh        (builds, then runs this inside a virtual display)
// (ORV_BANC_RAPIDE=1: one short run of each measure, as the test suite runs it.)
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { nouveauPersonnel, executable } from '../tests/e2e/harnais.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const essais = rapide ? 1 : Number(process.env.ORV_BANC_ESSAIS ?? 7);
// Calls timed per batch, batches, and 10 MB writes timed.
const [parLot, nombreLots, nombreEcritures] = rapide ? [5, 2, 1] : [50, 20, 7];
const fenetreVide = process.argv[2];

const mediane = (v) => {
  const t = [...v].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

function chronometrer(commande, env) {
  return new Promise((ok, ko) => {
    const debut = process.hrtime.bigint();
    const p = spawn(commande, [], { env, stdio: 'ignore' });
    p.on('error', ko);
    p.on('exit', (code) => {
      if (code !== 0) return ko(new Error(`${commande} : code ${code}`));
      ok(Number(process.hrtime.bigint() - debut) / 1e6);
    });
  });
}

async function demarrage() {
  const personnel = nouveauPersonnel();
  const script = join(personnel.home, 'fin.js');
  writeFileSync(script, "window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});");
  const envProgramme = {
    ...process.env,
    ...personnel.env,
    ORV_TEST_SCRIPT: script,
    ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.banc',
  };
  const envVide = { ...process.env, ...personnel.env };
  const programme = [];
  const vide = [];
  // A warm-up of both, for figures that are judged: the quick mode's single round
  // goes through the same starts without it.
  if (!rapide) {
    await chronometrer(executable, envProgramme);
    await chronometrer(fenetreVide, envVide);
  }
  for (let i = 0; i < essais; i++) {
    programme.push(await chronometrer(executable, envProgramme));
    vide.push(await chronometrer(fenetreVide, envVide));
  }
  personnel.supprimer();
  const rapports = programme.map((p, i) => p / vide[i]);
  return { programme: mediane(programme), vide: mediane(vide), rapport: mediane(rapports) };
}

// Measured in a plain run of the program (a view driven by WebDriver is
// slowed by the automation itself): the page runs the measure and writes it out.
async function pont() {
  const personnel = nouveauPersonnel();
  // The page's drifting backdrop is drawn in software under a virtual display
  // and competes with the bridge for the processor: the bridge is measured
  // with the desktop's animations off (the page follows the reduced-motion rule).
  mkdirSync(join(personnel.env.XDG_CONFIG_HOME, 'gtk-4.0'), { recursive: true });
  writeFileSync(
    join(personnel.env.XDG_CONFIG_HOME, 'gtk-4.0/settings.ini'),
    '[Settings]\ngtk-enable-animations=0\n',
  );
  const resultat = join(personnel.home, 'resultat.json');
  const script = join(personnel.home, 'mesure.js');
  writeFileSync(
    script,
    `(async () => {
      const n = window.__ORV_NATIF__;
      // Measured once the intro film is over, in the page's steady state.
      await new Promise((r) => setTimeout(r, ${rapide ? 0 : 7000}));
      for (let i = 0; i < ${parLot}; i++) await n.invoquer('dossier_existe', { chemin: '/' });
      // The page's clock is coarse (1 ms): time batches, take the median per call.
      const lots = [];
      for (let l = 0; l < ${nombreLots}; l++) {
        const t = performance.now();
        for (let i = 0; i < ${parLot}; i++) await n.invoquer('dossier_existe', { chemin: '/' });
        lots.push((performance.now() - t) / ${parLot});
      }
      lots.sort((a, b) => a - b);
      const milieu = (l) => (l[(l.length - 1) >> 1] + l[l.length >> 1]) / 2;
      const octets = new Uint8Array(10 * 1024 * 1024);
      for (let i = 0; i < octets.length; i++) octets[i] = (i * 31 + 7) & 255;
      const entete = { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(join(personnel.home, 'dix-mo.bin'))}) };
      await n.invoquerBrut('ecrire_fichier', octets, entete);
      const ecritures = [];
      for (let i = 0; i < ${nombreEcritures}; i++) {
        const t = performance.now();
        await n.invoquerBrut('ecrire_fichier', octets, entete);
        ecritures.push(performance.now() - t);
      }
      ecritures.sort((a, b) => a - b);
      const mesure = { allerRetour: milieu(lots), debit: 10 / (milieu(ecritures) / 1000) };
      await n.invoquerBrut('ecrire_fichier', new TextEncoder().encode(JSON.stringify(mesure)),
        { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(resultat)}) });
      await n.invoquer('plugin:window|destroy', {});
    })();`,
  );
  try {
    await chronometrer(executable, {
      ...process.env,
      ...personnel.env,
      ORV_TEST_SCRIPT: script,
      ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.banc',
    });
    return JSON.parse(readFileSync(resultat, 'utf8'));
  } finally {
    personnel.supprimer();
  }
}

const d = await demarrage();
const p = await pont();
const ligne = (nom, valeur, cible) => console.log(nom.padEnd(58) + valeur.padStart(14) + '   ' + cible);
console.log(`médianes sur ${essais} essais alternés${rapide ? ' (mode rapide : chiffres non jugés)' : ''}`);
ligne('démarrage du programme jusqu’à son premier script', `${d.programme.toFixed(0)} ms`, '');
ligne('fenêtre WebKitGTK vide, même mesure', `${d.vide.toFixed(0)} ms`, '');
ligne('rapport programme / fenêtre vide', `${d.rapport.toFixed(2)}×`, 'objectif ≤ 1,3×');
ligne(
  `aller-retour d’une commande simple (médiane, ${parLot * nombreLots} appels)`,
  `${p.allerRetour.toFixed(3)} ms`,
  'objectif ≤ 1 ms',
);
ligne('écriture brute de 10 Mo (ecrire_fichier)', `${p.debit.toFixed(0)} Mo/s`, 'objectif ≥ 150 Mo/s');
