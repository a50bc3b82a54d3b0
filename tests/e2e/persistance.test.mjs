// The persistence modules in the real program: its web storage across restarts
// and the durable mirror through the native commands. A view driven by WebDriver
// keeps its storage in memory only, so each step is a plain run of the program
// given a script (ORV_TEST_SCRIPT): the test bundle of the modules, then the step,
// whose result is written to a file before the window is closed.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { nouveauPersonnel, lancer, scriptResultat } from './harnais.mjs';
import { paquetPersistance } from '../navigateur/paquetPersistance.mjs';

const DOSSIER_MIROIR = 'ORV Lumesse - sauvegarde locale';
let paquet;
let etape = 0;

before(async () => {
  paquet = (await paquetPersistance()).script;
});

/**
 * Runs the program once with `corps` (an async function body using `p`, the
 * modules) and returns what it returned.
 */
async function executerDansLeProgramme(personnel, corps) {
  etape++;
  const sortie = join(personnel.home, `resultat-${etape}.json`);
  const script = join(personnel.home, `etape-${etape}.js`);
  writeFileSync(script, scriptResultat({ paquet, corps, sortie }));
  const env = {
    ...process.env,
    ...personnel.env,
    ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-persistance',
    ORV_TEST_SCRIPT: script,
  };
  const run = await lancer(env);
  assert.equal(run.code, 0, run.sortie);
  assert.ok(existsSync(sortie), `pas de résultat : ${run.sortie}`);
  const resultat = JSON.parse(readFileSync(sortie, 'utf8'));
  assert.equal(resultat?.erreur, undefined, resultat?.erreur);
  return resultat;
}

const ECRIRE = `
  const dossier = (id, prenom) => ({ id, libelle: prenom + ' Martin', profil: { prenom, nom: 'Martin' }, journal: [{ id: 'l1', montantNet: 1200 }] });
  const liste = [dossier('d_lea', 'Léa'), dossier('d_sam', 'Sam'), dossier('d_noe', 'Noé')];
  const ecrits = liste.map((_, i) => p.enregistrerDossiers(liste, i));
  p.prendreInstantane(liste[2], { now: Date.now() });
  // Noé's record is deleted: bin, tombstone, and gone from storage.
  const suppression = await p.supprimerDossier(liste, 2, 2);
  localStorage.setItem('orv:zoom-interface', '1.25');
  await p.miroirEspaceDurable();
  return { ecrits, suppression: suppression.ok };
`;

const LIRE = `
  const { dossiers, actif, illisibles } = p.chargerDossiers();
  return {
    dossiers: dossiers.map((d) => [d.id, d.libelle, d.journal.length]),
    actif,
    illisibles,
    corbeille: p.listerCorbeille().map((e) => e.id),
    zoom: localStorage.getItem('orv:zoom-interface'),
  };
`;

let personnel;
after(() => personnel?.supprimer());

test('les dossiers enregistrés survivent à un redémarrage du programme', async () => {
  personnel = nouveauPersonnel();
  const ecrit = await executerDansLeProgramme(personnel, ECRIRE);
  assert.deepEqual(ecrit, { ecrits: [true, true, true], suppression: true });
  const lu = await executerDansLeProgramme(personnel, LIRE);
  assert.deepEqual(lu, {
    dossiers: [
      ['d_lea', 'Léa Martin', 1],
      ['d_sam', 'Sam Martin', 1],
    ],
    actif: 0,
    illisibles: [],
    corbeille: ['d_noe'],
    zoom: '1.25',
  });
});

test("le miroir durable remet dans un stockage effacé ce qu'il y avait, sauf le dossier supprimé", async () => {
  const racine = personnel.env.XDG_DATA_HOME;
  const fichier = join(racine, DOSSIER_MIROIR, 'espace-local.json');
  assert.ok(existsSync(fichier), 'le programme a écrit le fichier du miroir');
  const miroir = JSON.parse(readFileSync(fichier, 'utf8'));
  assert.deepEqual(Object.keys(miroir).sort(), [
    'orv:zoom-interface',
    'velaune:bac',
    'velaune:dossier:d_lea',
    'velaune:dossier:d_sam',
    'velaune:tombes',
  ]);

  // The web view's own data goes (a profile reset); the mirror's folder stays.
  for (const entree of readdirSync(racine)) {
    if (entree !== DOSSIER_MIROIR) rmSync(join(racine, entree), { recursive: true, force: true });
  }
  const apres = await executerDansLeProgramme(
    personnel,
    `const avant = localStorage.length;
     const restaurees = await p.restaurerEspaceDurable();
     return { avant, restaurees, ...(${`(() => { ${LIRE} })`})() };`,
  );
  assert.deepEqual(apres, {
    avant: 0,
    restaurees: 5,
    dossiers: [
      ['d_lea', 'Léa Martin', 1],
      ['d_sam', 'Sam Martin', 1],
    ],
    actif: 0,
    illisibles: [],
    // The bin is not mirrored.
    corbeille: [],
    zoom: '1.25',
  });
});
