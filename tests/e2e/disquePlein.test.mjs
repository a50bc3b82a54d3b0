// The real program writing onto full disks: the vault, the durable mirror, the
// backup folder and the raw file write each get a small file system of their own
// (tmpfs with a size limit, mounted by the test; skipped when mounting is refused),
// filled to the last byte. Every write then fails with the system's text, the file
// written before stays as it was, no temporary file is left, and nothing says it
// succeeded: the page tells the user in French where it owns the message.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import {
  appendFileSync,
  existsSync,
  mkdirSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { paquetPersistance } from '../navigateur/paquetPersistance.mjs';
import { fermerProgramme, nouveauPersonnel, ouvrirProgramme } from './harnais.mjs';

const DISQUE_PLEIN = /\(os error 28\)$/;
const empreinte = (chemin) => createHash('sha256').update(readFileSync(chemin)).digest('hex');
const temporaires = (dossier) =>
  readdirSync(dossier, { recursive: true }).filter((n) => String(n).endsWith('.ecriture-tmp'));

let personnel, pilote, paquet, refus;
const montages = [];
const lieux = {};

function monter(dossier, taille) {
  mkdirSync(dossier, { recursive: true });
  execFileSync('mount', ['-t', 'tmpfs', '-o', `size=${taille},mode=0700`, 'tmpfs', dossier], {
    stdio: 'pipe',
  });
  montages.push(dossier);
}

/** Fills the file system of `dossier` to its last byte. */
function remplir(dossier) {
  const plein = join(dossier, 'plein.bin');
  for (let bloc = 65536; bloc >= 1; bloc = Math.floor(bloc / 2)) {
    const octets = Buffer.alloc(bloc, 1);
    for (;;) {
      try {
        appendFileSync(plein, octets);
      } catch (e) {
        if (e.code === 'ENOSPC') break;
        throw e;
      }
    }
  }
}
const liberer = (dossier) => rmSync(join(dossier, 'plein.bin'), { force: true });

before(async () => {
  personnel = nouveauPersonnel();
  const h = personnel.home;
  lieux.coffre = join(h, 'Documents', 'ORV Lumesse');
  lieux.miroir = join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - sauvegarde locale');
  lieux.sauve = join(h, 'Sauvegardes');
  lieux.exports = join(h, 'Exports');
  try {
    monter(lieux.coffre, '2m');
    monter(lieux.miroir, '1m');
    monter(lieux.sauve, '1m');
    monter(lieux.exports, '512k');
  } catch (e) {
    refus = `montage d'un système de fichiers de test refusé (${String(e.stderr || e.message).trim()}) : il faut les droits de l'administrateur`;
    return;
  }
  paquet = (await paquetPersistance()).script;
  ({ pilote } = await ouvrirProgramme({
    personnel,
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-disque-plein' },
  }));
  await pilote.executer(`${paquet}\n;return true;`);
});

after(async () => {
  await fermerProgramme({ pilote });
  for (const d of montages.reverse()) {
    try {
      execFileSync('umount', ['-l', d], { stdio: 'pipe' });
    } catch {
      // already gone with its folder
    }
  }
  personnel?.supprimer();
});

/** Writes `octets` (a count of random bytes) at `chemin` through the raw write: { ok } or { ok: false, e }. */
const ecrireBrut = (chemin, taille) =>
  pilote.executerAsync(
    `const [chemin, taille] = arguments;
     const octets = new Uint8Array(taille);
     for (let i = 0; i < taille; i += 65536) crypto.getRandomValues(octets.subarray(i, Math.min(taille, i + 65536)));
     try {
       await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier', octets, { 'x-orv-chemin': encodeURIComponent(chemin) });
       return { ok: true };
     } catch (e) { return { ok: false, e: e.message }; }`,
    [chemin, taille],
  );

test("l'écriture brute sur un disque plein échoue avec le texte du système et laisse le fichier d'avant", async (t) => {
  if (refus) return t.skip(refus);
  const chemin = join(lieux.exports, 'Léa Martin_2-docs.zip');
  assert.deepEqual(await ecrireBrut(chemin, 100_000), { ok: true });
  const avant = empreinte(chemin);
  remplir(lieux.exports);
  try {
    for (const [cible, taille] of [
      [chemin, 150_000],
      [join(lieux.exports, 'nouveau.zip'), 10],
    ]) {
      const r = await ecrireBrut(cible, taille);
      assert.equal(r.ok, false, `${cible} n'est pas écrit`);
      assert.match(r.e, DISQUE_PLEIN);
    }
    assert.equal(empreinte(chemin), avant);
    assert.equal(existsSync(join(lieux.exports, 'nouveau.zip')), false);
    assert.deepEqual(temporaires(lieux.exports), []);
  } finally {
    liberer(lieux.exports);
  }
  assert.deepEqual(await ecrireBrut(chemin, 150_000), { ok: true }, 'la place revenue, le fichier s’écrit');
});

test('le miroir durable sur un disque plein garde son contenu précédent, puis reprend', async (t) => {
  if (refus) return t.skip(refus);
  const fichier = join(lieux.miroir, 'espace-local.json');
  const enregistrer = (revision) =>
    pilote.executerAsync(
      `const p = globalThis.__persistance;
       const d = { id: 'd_lea', libelle: 'Léa Martin', revision: arguments[0], profil: { prenom: 'Léa' },
         journal: [{ id: 'l1', montantNet: 1480 }], notes: 'x'.repeat(150000) };
       const ok = p.enregistrerDossiers([d], 0);
       await p.miroirEspaceDurable();
       return ok;`,
      [revision],
    );
  assert.equal(await enregistrer(1), true);
  const avant = readFileSync(fichier, 'utf8');
  assert.equal(JSON.parse(JSON.parse(avant)['velaune:dossier:d_lea']).revision, 1);
  remplir(lieux.miroir);
  try {
    // Storage takes the change; the mirror fails silently and the file stays whole.
    assert.equal(await enregistrer(2), true);
    assert.equal(readFileSync(fichier, 'utf8'), avant);
    assert.deepEqual(temporaires(lieux.miroir), []);
    const direct = await pilote.commande('ecrire_espace_durable', { contenu: avant + ' '.repeat(300_000) });
    assert.equal(direct.ok, false);
    assert.match(direct.e, DISQUE_PLEIN);
    assert.equal(readFileSync(fichier, 'utf8'), avant);
  } finally {
    liberer(lieux.miroir);
  }
  // The next saved change writes a fresh snapshot, with the change the full disk held back.
  assert.equal(await enregistrer(3), true);
  assert.equal(JSON.parse(JSON.parse(readFileSync(fichier, 'utf8'))['velaune:dossier:d_lea']).revision, 3);
});

test('la sauvegarde sur un disque plein compte chaque dossier en échec et garde les archives d’avant', async (t) => {
  if (refus) return t.skip(refus);
  const documents = join(lieux.coffre, 'documents');
  const dossiers = ['Léa Martin__d_lea', 'Sam Petit__d_sam'].map((cle, i) => {
    const [libelle, id] = cle.split('__');
    mkdirSync(join(documents, cle), { recursive: true });
    writeFileSync(join(documents, cle, 'releve.pdf'), randomBytes(60_000));
    return {
      id,
      libelle,
      revision: 1,
      profil: {},
      journal: [],
      coffre: [{ id: `p${i}`, nomFichier: 'releve.pdf' }],
    };
  });
  const sauvegarder = (revision) =>
    pilote.executerAsync(
      `const [dossiers, sauve, revision] = arguments;
       // The bundle's modules work on the web view's own storage.
       window.localStorage.setItem('velaune:dossier-sauvegarde', sauve);
       const b = await globalThis.__persistance.sauvegarderTout(dossiers.map((d) => ({ ...d, revision })), '0.16.0');
       return { ok: b.ok, raison: b.raison ?? null, ecrits: b.ecrits, echecs: b.echecs };`,
      [dossiers, lieux.sauve, revision],
    );
  assert.deepEqual(await sauvegarder(1), { ok: true, raison: null, ecrits: 2, echecs: [] });
  const archives = () => readdirSync(lieux.sauve).filter((n) => n.endsWith('.zip'));
  const avant = new Map(archives().map((n) => [n, empreinte(join(lieux.sauve, n))]));
  assert.equal(avant.size, 2);
  remplir(lieux.sauve);
  try {
    assert.deepEqual(await sauvegarder(2), {
      ok: true,
      raison: 'ecriture',
      ecrits: 0,
      echecs: ['Léa Martin', 'Sam Petit'],
    });
    assert.deepEqual(new Map(archives().map((n) => [n, empreinte(join(lieux.sauve, n))])), avant);
    assert.deepEqual(temporaires(lieux.sauve), []);
  } finally {
    liberer(lieux.sauve);
  }
  assert.equal((await sauvegarder(3)).ecrits, 2, 'la place revenue, la sauvegarde reprend');
});

test("un dossier complet importé sur un coffre plein dit en français les documents qu'il n'a pas rangés", async (t) => {
  if (refus) return t.skip(refus);
  const dossier = join(lieux.coffre, 'documents', 'Noé Durand__d_noe');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, 'avis.pdf'), randomBytes(30_000));
  const avant = empreinte(join(dossier, 'avis.pdf'));
  remplir(lieux.coffre);
  try {
    const issue = await pilote.executerAsync(
      `const p = globalThis.__persistance;
       const piece = (n) => { const o = new Uint8Array(n); crypto.getRandomValues(o); return o; };
       const noe = { id: 'd_noe', libelle: 'Noé Durand', revision: 2, profil: { prenom: 'Noé', nom: 'Durand' },
         journal: [], coffre: [{ id: 'a', nomFichier: 'avis.pdf' }, { id: 'b', nomFichier: 'bulletin.pdf' }] };
       const octets = p.construireDossierComplet(noe,
         [{ nom: 'avis.pdf', data: piece(20000) }, { nom: 'bulletin.pdf', data: piece(20000) }], '0.16.0');
       const direct = await window.__ORV_NATIF__.invoquer('ecrire_document_coffre',
         { sousDossier: 'Noé Durand__d_noe', nom: 'avis.pdf', octets: Array.from(piece(5000)) })
         .then(() => null, (e) => e.message);
       const ctx = { confirmer: async () => true, trierSante: async () => new Set() };
       const r = await p.chargerDansListe({ dossiers: [], actif: null }, new File([octets], 'noe.zip'), ctx);
       return { direct, change: r.change, message: r.message };`,
    );
    assert.match(issue.direct, DISQUE_PLEIN);
    // The record comes in (storage has room); its documents did not, and the user is told so.
    assert.equal(issue.change, true);
    assert.doesNotMatch(issue.message, /restauré/);
    assert.match(
      issue.message,
      /Ces documents n'ont pas pu être rangés dans le coffre : avis\.pdf, bulletin\.pdf/,
    );
    assert.equal(empreinte(join(dossier, 'avis.pdf')), avant);
    assert.deepEqual(temporaires(dossier), []);
  } finally {
    liberer(lieux.coffre);
  }
});
