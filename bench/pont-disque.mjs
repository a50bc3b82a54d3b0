// Benchmark of the window while a large command is on the disk thread: a
// 60 MB `ecrire_stockage` is sent, and meanwhile the program is asked over
// the session bus, again and again, for its application actions: a question
// its main thread answers itself, so the time the answer takes is how long
// the window cannot answer anything. Printed side by side, measured in one
// run: the longest such wait while the write is under way, the same at rest,
// and the write's own duration (with the write on the main thread, the
// longest wait was about the whole write).
//
//   bench/pont-disque.sh        (builds, then runs this inside a virtual display)
// (ORV_BANC_RAPIDE=1: a 6 MB write, once, as the test suite runs it.)
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { setTimeout as attendre } from 'node:timers/promises';
import { Pilote, cheminObjet, nouveauPersonnel, environnement } from '../tests/e2e/harnais.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const taille = rapide ? 6e6 : 60e6;
const essais = rapide ? 1 : Number(process.env.ORV_BANC_ESSAIS ?? 3);
const appeler = promisify(execFile);

const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// The longest answer of the program's main thread while `enCours` holds (at least `minimum` asks).
async function plusLongueAttente(env, enCours, minimum = 0) {
  const id = env.ORV_TEST_ID_APPLICATION;
  const question = ['call', '--session', '--dest', id, '--object-path', cheminObjet(id)];
  let plus = 0;
  for (let n = 0; enCours() || n < minimum; n++) {
    const debut = performance.now();
    await appeler('gdbus', [...question, '--method', 'org.gtk.Actions.List'], { env });
    plus = Math.max(plus, performance.now() - debut);
  }
  return plus;
}

const personnel = nouveauPersonnel();
const env = environnement(personnel);
const pilote = await Pilote.demarrer(env);
try {
  await pilote.ouvrir();
  const repos = await plusLongueAttente(env, () => false, rapide ? 20 : 100);
  const attentes = [];
  const durees = [];
  for (let i = 0; i < essais; i++) {
    let fin = null;
    const sonde = plusLongueAttente(env, () => !fin, 1);
    await pilote.executer(
      `const gros = 'x'.repeat(arguments[0]);
       window.__banc = null;
       const debut = performance.now();
       window.__ORV_NATIF__.invoquer('ecrire_stockage', { ecritures: { 'banc:gros': gros } }).then(
         (r) => { window.__banc = { ms: performance.now() - debut, r }; },
         (e) => { window.__banc = { ms: performance.now() - debut, erreur: String(e.message) }; });
       return true;`,
      [taille],
    );
    while (!fin) {
      await attendre(50);
      fin = await pilote.executer('return window.__banc;');
    }
    if (fin.erreur) throw new Error(fin.erreur);
    attentes.push(await sonde);
    durees.push(fin.ms);
  }
  const ecriture = mediane(durees);
  const pendant = mediane(attentes);
  console.log(`fenêtre pendant une écriture de ${taille / 1e6} Mo (médiane de ${essais})`);
  console.log(`  durée de l'écriture, vue de la page     ${ecriture.toFixed(0).padStart(6)} ms`);
  console.log(
    `  plus longue attente du fil principal    ${pendant.toFixed(0).padStart(6)} ms   ${(pendant / ecriture).toFixed(2)}× l'écriture`,
  );
  console.log(
    `  plus longue attente au repos            ${repos.toFixed(0).padStart(6)} ms   pendant l'écriture : ${(pendant / repos).toFixed(1)}× le repos`,
  );
} finally {
  await pilote.arreter();
  personnel.supprimer();
}
