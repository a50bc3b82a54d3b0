// The program killed (SIGKILL) at random moments of a backup run: every time, the
// archives written before stay intact, no half-written archive or document lies
// under a final name, and the next run completes. The delays come from a seeded
// draw (ORV_GRAINE to replay one) and are printed.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { paquetPersistance } from '../navigateur/paquetPersistance.mjs';
import { attendre, attendreFinProgramme, lancer, nouveauPersonnel, scriptResultat } from './harnais.mjs';

const COUPURES = 20;
const graine = Number(process.env.ORV_GRAINE ?? 20261216);
const DOSSIERS = [
  { id: 'd_lea', libelle: 'Léa Martin', profil: { nom: 'Martin', prenom: 'Léa' }, journal: [] },
  { id: 'd_sam', libelle: 'Sam Petit', profil: { nom: 'Petit', prenom: 'Sam' }, journal: [] },
];
const NOMS = ['releve-1.pdf', 'releve-2.pdf', 'releve-3.pdf'];
const cle = (d) => `${d.libelle}__${d.id}`;
const empreinte = (o) => createHash('sha256').update(o).digest('hex');

let personnel, paquet, sauve, coffre;
/** Per record, the fingerprints of every version its documents had. */
const versions = new Map(DOSSIERS.map((d) => [d.id, new Set()]));
/** Archive name → fingerprint of its bytes, for every archive seen whole. */
const vues = new Map();
let etape = 0;

/** A small seeded draw (mulberry32): the same seed gives the same delays. */
function tirage(germe) {
  let a = germe >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

before(async () => {
  paquet = (await paquetPersistance()).script;
  personnel = nouveauPersonnel();
  sauve = join(personnel.home, 'Sauvegardes');
  coffre = join(personnel.home, 'Documents', 'ORV Lumesse', 'documents');
  mkdirSync(sauve, { recursive: true });
  for (const d of DOSSIERS) {
    mkdirSync(join(coffre, cle(d)), { recursive: true });
    for (const nom of NOMS) changerDocument(d, nom);
  }
});

after(() => personnel?.supprimer());

function changerDocument(d, nom) {
  const octets = randomBytes(400_000);
  writeFileSync(join(coffre, cle(d), nom), octets);
  versions.get(d.id).add(empreinte(octets));
}

/**
 * One run of the program backing up both records (a new revision each time, so
 * that each run has archives to write); killed `delai` ms after the run began,
 * or left to finish when `delai` is null. Gives the run's result, or null.
 */
async function courir(delai) {
  etape++;
  const debut = join(personnel.home, `debut-${etape}`);
  const sortie = join(personnel.home, `resultat-${etape}.json`);
  const script = join(personnel.home, `course-${etape}.js`);
  const dossiers = DOSSIERS.map((d) => ({ ...d, revision: etape, dateModif: new Date().toISOString() }));
  writeFileSync(
    script,
    scriptResultat({
      paquet,
      sortie,
      corps: `localStorage.setItem('velaune:dossier-sauvegarde', ${JSON.stringify(sauve)});
        await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier', new Uint8Array([49]),
          { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(debut)}) });
        const t0 = performance.now();
        const bilan = await p.sauvegarderTout(${JSON.stringify(dossiers)}, '0.16.0');
        return { ...bilan, ms: performance.now() - t0 };`,
    }),
  );
  const env = {
    ...process.env,
    ...personnel.env,
    ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-coupure',
    ORV_TEST_SCRIPT: script,
  };
  let enfant;
  const fin = lancer(env, [], { delai: 60000, surDepart: (p) => (enfant = p) });
  // A loaded machine can take most of a minute to start the web view.
  for (let i = 0; i < 3000 && !existsSync(debut) && enfant.exitCode === null; i++) await attendre(20);
  assert.ok(existsSync(debut), 'la course a commencé');
  if (delai !== null) {
    await attendre(delai);
    enfant.kill('SIGKILL');
  }
  const r = await fin;
  await attendreFinProgramme(personnel.home);
  if (delai === null) assert.equal(r.code, 0, r.sortie);
  return existsSync(sortie) ? JSON.parse(readFileSync(sortie, 'utf8')) : null;
}

/** The folder as a crash may leave it: archives whole or absent, documents whole or absent. */
function verifierDossier() {
  const archives = readdirSync(sauve).filter((n) => n.toLowerCase().endsWith('.zip'));
  for (const [nom, avant] of vues) {
    assert.ok(archives.includes(nom), `${nom} est toujours là`);
    assert.equal(empreinte(readFileSync(join(sauve, nom))), avant, `${nom} est intacte`);
  }
  // Every archive under a final name opens whole.
  execFileSync(
    '/usr/bin/python3',
    [
      '-c',
      `import json, sys, zipfile
for chemin in sys.argv[1:]:
    with zipfile.ZipFile(chemin) as z:
        assert z.testzip() is None, chemin
        json.loads(z.read('orv-dossier-bibliotheque.json'))`,
      ...archives.map((n) => join(sauve, n)),
    ],
    { encoding: 'utf8' },
  );
  for (const n of archives) vues.set(n, empreinte(readFileSync(join(sauve, n))));
  for (const d of DOSSIERS) {
    const dossier = join(sauve, 'documents', cle(d));
    if (!existsSync(dossier)) continue;
    for (const n of readdirSync(dossier)) {
      if (n.startsWith('.') || n.endsWith('.ecriture-tmp')) continue;
      assert.ok(
        versions.get(d.id).has(empreinte(readFileSync(join(dossier, n)))),
        `${cle(d)}/${n} est entier`,
      );
    }
  }
  return archives.length;
}

test(`tué ${COUPURES} fois pendant une sauvegarde, le dossier reste sain et la course suivante aboutit`, async () => {
  // A first run, whole, measures how long one lasts.
  const etalon = await courir(null);
  assert.equal(etalon?.ecrits, 2, JSON.stringify(etalon));
  verifierDossier();
  const tirer = tirage(graine);
  const delais = [];
  for (let i = 0; i < COUPURES; i++) {
    // A document of each record changes, so each run copies as well as writes.
    for (const d of DOSSIERS) changerDocument(d, NOMS[i % NOMS.length]);
    const delai = Math.round(tirer() * etalon.ms * 1.2);
    delais.push(delai);
    await courir(delai);
    verifierDossier();
  }
  console.log(
    `graine ${graine}, course entière ${Math.round(etalon.ms)} ms, délais (ms) : ${delais.join(', ')}`,
  );
  const bilan = await courir(null);
  assert.deepEqual(
    { ok: bilan?.ok, ecrits: bilan?.ecrits, echecs: bilan?.echecs, tenus: bilan?.tenus },
    { ok: true, ecrits: 2, echecs: [], tenus: [] },
  );
  verifierDossier();
});
