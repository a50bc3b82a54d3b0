// The backup run in the real program, as a user meets it: records with their
// documents, the window closed (real X input), dated archives in the backup folder
// that other tools accept, nothing new on a second close the same day, one new
// archive after a change, pruning, then a profile wiped and the synchronisation
// dialog bringing every record back with its documents, byte for byte.
//
// Closing writes the backup, so each close is a plain run of the program (a view
// driven by WebDriver keeps web storage in memory only). The records reach it the
// way a restored profile does: through the durable mirror file.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { CAPTURES } from '../navigateur/outils.mjs';
import {
  attendre,
  environnement,
  fenetre,
  fermerProgramme,
  lancer,
  nouveauPersonnel,
  ouvrirProgramme,
  xdotool,
} from './harnais.mjs';

const DOSSIER_MIROIR = 'ORV Lumesse - sauvegarde locale';
const LEA = {
  id: 'd_lea',
  libelle: 'Léa Martin',
  profil: { nom: 'Martin', prenom: 'Léa' },
  journal: [{ id: 'l1', source: 'salaire', montantNet: 1480, mois: 10, annee: 2026 }],
  coffre: [
    { id: 'p1', nomFichier: 'avis-impot-2025.pdf', type: 'Impôts' },
    { id: 'p2', nomFichier: 'bulletin-novembre.pdf', type: 'Bulletin de salaire' },
  ],
  dateModif: '2026-12-10T10:00:00.000Z',
  revision: 4,
};
const SAM = {
  id: 'd_sam',
  libelle: 'Sam Petit',
  profil: { nom: 'Petit', prenom: 'Sam' },
  journal: [],
  coffre: [{ id: 'p3', nomFichier: 'attestation-caf.pdf', type: 'CAF' }],
  dateModif: '2026-12-11T09:30:00.000Z',
  revision: 2,
};
const cle = (d) => `${d.libelle}__${d.id}`;

let personnel, sauve, coffre;
/** The bytes each document must have: the latest the user gave it. */
const documents = new Map();
let run = 0;

const python = (code, ...args) =>
  execFileSync('/usr/bin/python3', ['-c', code, ...args], { encoding: 'utf8' });

function poserDocument(d, nom, octets) {
  mkdirSync(join(coffre, cle(d)), { recursive: true });
  writeFileSync(join(coffre, cle(d), nom), octets);
  documents.set(`${cle(d)}/${nom}`, octets);
}

before(() => {
  personnel = nouveauPersonnel();
  sauve = join(personnel.home, 'Nuage', 'Sauvegardes');
  coffre = join(personnel.home, 'Documents', 'ORV Lumesse', 'documents');
  mkdirSync(sauve, { recursive: true });
  poserDocument(LEA, 'avis-impot-2025.pdf', randomBytes(300_000));
  poserDocument(LEA, 'bulletin-novembre.pdf', randomBytes(180_000));
  poserDocument(SAM, 'attestation-caf.pdf', randomBytes(90_000));
  // A profile restored from its durable mirror: two records and the backup folder.
  const miroir = join(personnel.env.XDG_DATA_HOME, DOSSIER_MIROIR);
  mkdirSync(miroir, { recursive: true });
  writeFileSync(
    join(miroir, 'espace-local.json'),
    JSON.stringify({
      'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_lea', 'd_sam'], actifId: null }),
      'velaune:dossier:d_lea': JSON.stringify(LEA),
      'velaune:dossier:d_sam': JSON.stringify(SAM),
      'velaune:dossier-sauvegarde': sauve,
    }),
  );
});

after(() => personnel?.supprimer());

/** Starts the program, waits until the station shows both records, then closes the window as a user does. */
async function ouvrirPuisFermer() {
  run++;
  const pret = join(personnel.home, `pret-${run}.json`);
  const script = join(personnel.home, `pret-${run}.js`);
  writeFileSync(
    script,
    `(async () => {
      for (let i = 0; i < 1200 && document.querySelectorAll('.st-carte').length < 2; i++)
        await new Promise((r) => setTimeout(r, 50));
      await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
        new TextEncoder().encode(String(document.querySelectorAll('.st-carte').length)),
        { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(pret)}) });
    })();`,
  );
  const env = { ...environnement(personnel), ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script };
  const fin = lancer(env);
  // A loaded machine can take most of a minute to start the web view.
  for (let i = 0; i < 1200 && !existsSync(pret); i++) await attendre(50);
  assert.equal(readFileSync(pret, 'utf8'), '2', 'la station montre les deux dossiers');
  const id = await fenetre(env, 'ORV Lumesse');
  xdotool(env, 'windowactivate', '--sync', id);
  xdotool(env, 'key', 'alt+F4');
  const r = await fin;
  assert.equal(r.code, 0, r.sortie);
}

const archives = () =>
  readdirSync(sauve)
    .filter((n) => n.endsWith('.zip'))
    .sort();
const archivesDe = (d) => archives().filter((n) => n.includes(`__${d.id}__`));

/** Every archive opens with unzip and with Python's zipfile, and names its documents. */
function verifierArchives(noms) {
  for (const nom of noms) {
    execFileSync('unzip', ['-tq', join(sauve, nom)], { encoding: 'utf8' });
  }
  const lus = JSON.parse(
    python(
      `import json, sys, zipfile
r = {}
for chemin in sys.argv[1:]:
    with zipfile.ZipFile(chemin) as z:
        assert z.testzip() is None
        r[chemin.rsplit('/', 1)[1]] = json.loads(z.read('orv-dossier-bibliotheque.json'))
print(json.dumps(r))`,
      ...noms.map((n) => join(sauve, n)),
    ),
  );
  return lus;
}

/**
 * The newest archive of each record names, for each document, the file of the
 * backup's documents folder that holds its latest bytes (a changed document is
 * stored beside its earlier copy, under a free name).
 */
function verifierDocumentsSauvegardes() {
  for (const d of [LEA, SAM]) {
    const derniere = archivesDe(d).at(-1);
    const { documents: lignes } = verifierArchives([derniere])[derniere];
    const attendus = [...documents.keys()].filter((c) => c.startsWith(`${cle(d)}/`));
    assert.deepEqual(lignes.map((l) => `${cle(d)}/${l.nom}`).sort(), attendus.sort());
    for (const l of lignes) {
      const copie = join(sauve, 'documents', cle(d), l.fichier ?? l.nom);
      assert.ok(
        readFileSync(copie).equals(documents.get(`${cle(d)}/${l.nom}`)),
        `${l.nom} est copié à l’identique`,
      );
    }
  }
}

const deux = (n) => String(n).padStart(2, '0');
const stamp = (d) =>
  `${d.getFullYear()}-${deux(d.getMonth() + 1)}-${deux(d.getDate())}_${deux(d.getHours())}h${deux(d.getMinutes())}m${deux(d.getSeconds())}`;

test('fermer la fenêtre écrit une archive datée par dossier, ses documents sous documents/<dossier>', async () => {
  await ouvrirPuisFermer();
  const noms = archives();
  assert.equal(noms.length, 2, noms.join(', '));
  assert.match(noms[0], /^Martin Léa__d_lea__\d{4}-\d\d-\d\d_\d\dh\d\dm\d\d\.zip$/);
  assert.match(noms[1], /^Petit Sam__d_sam__/);
  const lus = verifierArchives(noms);
  assert.deepEqual(
    lus[noms[0]].documents.map((l) => l.nom),
    ['avis-impot-2025.pdf', 'bulletin-novembre.pdf'],
  );
  assert.equal(lus[noms[0]].dossier.id, 'd_lea');
  assert.ok(existsSync(join(sauve, '.sauvegarde-orv.json')));
  verifierDocumentsSauvegardes();
});

test('fermer à nouveau le même jour n’écrit rien ; après un changement, une seule nouvelle archive', async () => {
  const avant = archives();
  await ouvrirPuisFermer();
  assert.deepEqual(archives(), avant);

  poserDocument(SAM, 'attestation-caf.pdf', randomBytes(95_000));
  await ouvrirPuisFermer();
  const nouvelles = archives().filter((n) => !avant.includes(n));
  assert.equal(nouvelles.length, 1, nouvelles.join(', '));
  assert.match(nouvelles[0], /__d_sam__/);
  verifierArchives(nouvelles);
  verifierDocumentsSauvegardes();
});

test('l’élagage garde les 30 plus récentes et la plus récente de chacun des 120 derniers jours', async () => {
  // Older archives of Léa's: 40 yesterday, then one a day for the 150 days before.
  const hier = new Date();
  hier.setDate(hier.getDate() - 1);
  hier.setHours(10, 0, 0, 0);
  const vieux = readFileSync(join(sauve, archivesDe(LEA)[0]));
  for (let i = 0; i < 40; i++)
    writeFileSync(join(sauve, `Martin Léa__d_lea__${stamp(new Date(hier.getTime() + i * 1000))}.zip`), vieux);
  for (let j = 1; j <= 150; j++) {
    const jour = new Date(hier);
    jour.setDate(jour.getDate() - j);
    writeFileSync(join(sauve, `Martin Léa__d_lea__${stamp(jour)}.zip`), vieux);
  }
  const sam = archivesDe(SAM);
  poserDocument(LEA, 'bulletin-novembre.pdf', randomBytes(181_000));
  await ouvrirPuisFermer();
  // Today 2 (the first close and this one), yesterday 40, then 150 days: the 30 most
  // recent are today's 2 and 28 of yesterday's; the 120 days add the newest of the
  // 118 days before yesterday.
  const lea = archivesDe(LEA);
  assert.equal(lea.length, 148);
  assert.equal(lea.filter((n) => n.includes(stamp(hier).slice(0, 10))).length, 28);
  const plusVieuxGarde = new Date(hier);
  plusVieuxGarde.setDate(plusVieuxGarde.getDate() - 118);
  assert.equal(lea[0], `Martin Léa__d_lea__${stamp(plusVieuxGarde)}.zip`);
  assert.deepEqual(archivesDe(SAM), sam);
  verifierDocumentsSauvegardes();
});

test('le stockage et le miroir effacés, la synchronisation rend les deux dossiers et leurs documents à l’identique', async () => {
  rmSync(personnel.env.XDG_DATA_HOME, { recursive: true, force: true });
  mkdirSync(personnel.env.XDG_DATA_HOME, { recursive: true });
  rmSync(join(personnel.home, 'Documents', 'ORV Lumesse'), { recursive: true, force: true });

  const { pilote } = await ouvrirProgramme({ personnel });
  try {
    // The user points the program at the backup folder again.
    await pilote.recharger(
      `localStorage.setItem('vl_avertissement_v1', '1');
       localStorage.setItem('velaune:dossier-sauvegarde', arguments[0]);`,
      [sauve],
    );
    const texte = (s) =>
      `return [...document.querySelectorAll(${JSON.stringify(s)})].map((e) => e.textContent);`;
    let avis = [];
    for (let i = 0; i < 100 && avis.length === 0; i++) {
      avis = await pilote.executer(texte('.sync-avis'));
      if (avis.length === 0) await attendre(100);
    }
    assert.deepEqual(avis, ['2 dossiers à synchroniser.Voir']);
    await pilote.executer(`document.querySelector('.sync-avis button').click();`);
    await attendre(300);
    assert.deepEqual(
      await pilote.executer(
        `return [...document.querySelectorAll('.sync-dossier input')].map((c) => [c.getAttribute('aria-label'), c.checked]);`,
      ),
      [
        ['Martin Léa', true],
        ['Petit Sam', true],
      ],
    );
    mkdirSync(CAPTURES, { recursive: true });
    writeFileSync(join(CAPTURES, 'programme-synchronisation.png'), await pilote.capture());
    await pilote.executer(
      `[...document.querySelectorAll('.modale-carte button')].find((b) => b.textContent === 'Récupérer 2 dossiers').click();`,
    );
    // Each record taken back goes through the frame's intake, which opens it.
    const ids = `return JSON.parse(localStorage.getItem('velaune:bac') || '{}').ids || [];`;
    for (let i = 0; i < 100 && (await pilote.executer(ids)).length < 2; i++) await attendre(100);
    assert.deepEqual((await pilote.executer(ids)).sort(), ['d_lea', 'd_sam']);
    assert.deepEqual(
      await pilote.executer(
        `return ['d_lea', 'd_sam'].map((id) => JSON.parse(localStorage.getItem('velaune:dossier:' + id)).libelle);`,
      ),
      ['Léa Martin', 'Sam Petit'],
    );
  } finally {
    await fermerProgramme({ pilote });
  }
  for (const [chemin, octets] of documents) {
    const rendu = join(coffre, chemin);
    assert.ok(existsSync(rendu), `${chemin} est revenu dans le coffre`);
    assert.ok(readFileSync(rendu).equals(octets), `${chemin} est revenu à l’identique`);
  }
});
