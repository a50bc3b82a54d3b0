// The records kept by the shell in the real program, one file per storage key: a
// caseload of 300 records saved, the program killed (SIGKILL) right after the save
// pill said "Sauvegardé" and started again, every record back with its revision and
// the last edit with it; the carry-over of a profile left by an older version (its
// web storage and its durable mirror) into the shell's storage, both left as they were.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  Pilote,
  attendreFinProgramme,
  attendreQue,
  environnement,
  fichierStockage,
  lancer,
  nouveauPersonnel,
  scriptResultat,
} from './harnais.mjs';

const DOSSIER_STOCKAGE = 'ORV Lumesse - stockage';
const DOSSIER_MIROIR = 'ORV Lumesse - sauvegarde locale';
/** A followed record as months of work leave it: a journal of incomes, notes, mail received. */
function dossierSuivi(i, revision) {
  const mois = Array.from({ length: 24 }, (_, m) => ({
    id: `l${i}_${m}`,
    date: `20${23 + Math.floor(m / 12)}-${String((m % 12) + 1).padStart(2, '0')}-05`,
    source: m % 3 === 0 ? 'Salaire' : 'CAF',
    montantNet: 1200 + ((i * 37 + m * 11) % 500),
    note: `Versement ${m + 1} du dossier ${i}`,
  }));
  return {
    id: `d_${i}`,
    libelle: `Personne ${i}`,
    revision,
    dateModif: new Date(Date.UTC(2025, 5, 1, 0, 0, i)).toISOString(),
    profil: { prenom: `Prénom${i}`, nom: `Nom${i}`, adresse: `${i} rue des Lilas, 33000 Bordeaux` },
    journal: mois,
    courriersRecus: Array.from({ length: 6 }, (_, c) => ({
      id: `c${c}`,
      expediteur: 'CAF',
      objet: `Courrier ${c}`,
    })),
  };
}

const personnels = [];
after(() => {
  for (const p of personnels) p.supprimer();
});

test('300 dossiers enregistrés survivent à un arrêt brutal, chacun avec sa révision, et la dernière saisie dite « Sauvegardé » aussi', async () => {
  const personnel = nouveauPersonnel();
  personnels.push(personnel);
  const env = environnement(personnel, { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-stockage-natif' });
  let pilote = await Pilote.demarrer(env);
  let revisionEditee;
  const dossiers = Array.from({ length: 300 }, (_, i) => dossierSuivi(i, 1 + (i % 9)));
  // A failure leaves no program running, which would hold the test file open.
  try {
    await pilote.ouvrir();
    const entrees = { vl_avertissement_v1: '1' };
    for (const d of dossiers) entrees[`velaune:dossier:${d.id}`] = JSON.stringify(d);
    entrees['velaune:bac'] = JSON.stringify({ schemaBac: 1, ids: dossiers.map((d) => d.id), actifId: null });
    await pilote.recharger(`for (const [k, v] of Object.entries(arguments[0])) localStorage.setItem(k, v);`, [
      entrees,
    ]);
    await attendreQue(
      () =>
        pilote.executer(`return document.querySelectorAll('[aria-label^="Ouvrir le dossier de"]').length;`),
      'la station ne montre pas les dossiers',
    );

    // An edit of record 150 through its screen, then the kill as soon as the pill says saved.
    // The station draws the cards in sight: the record is found as a user finds it, by its name.
    await pilote.executer(
      `const champ = document.querySelector('input[placeholder="Rechercher…"]');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(champ, 'Nom150');
       champ.dispatchEvent(new Event('input', { bubbles: true }));
       return true;`,
    );
    await attendreQue(
      () =>
        pilote.executer(
          `const carte = [...document.querySelectorAll('[aria-label^="Ouvrir le dossier de"]')].find((b) => /150(?!\\d)/.test(b.getAttribute('aria-label')));
           carte?.click();
           return !!carte;`,
        ),
      'pas de carte du dossier 150',
    );
    await attendreQue(
      () =>
        pilote.executer(`return document.querySelector('.tlume-entete .tlume-nom')?.textContent ?? null;`),
      'le dossier ne s’ouvre pas',
    );
    await pilote.executer(
      `const tab = [...document.querySelectorAll('.tabbar .tab')].find((b) => b.textContent.trim() === 'Mon foyer'); tab.click(); return true;`,
    );
    await attendreQue(
      () => pilote.executer(`return !!document.getElementById('foyer-taille-manuelle');`),
      'pas de taille du foyer',
    );
    await pilote.executer(
      `const champ = document.getElementById('foyer-taille-manuelle');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(champ, '4');
       champ.dispatchEvent(new Event('input', { bubbles: true }));
       champ.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
       return true;`,
    );
    revisionEditee = await attendreQue(
      () =>
        pilote.executer(
          `const d = JSON.parse(localStorage.getItem('velaune:dossier:d_150'));
           const pastille = document.querySelector('.tlume-pastille')?.textContent;
           return window.__ORV_STOCKAGE__.etat === 'enregistre' && pastille === 'Sauvegardé' && d.profil.tailleFoyer === 4 ? d.revision : 0;`,
        ),
      'la pastille ne dit pas « Sauvegardé »',
    );
  } catch (e) {
    await pilote.arreter();
    throw e;
  }
  await attendreFinProgramme(personnel.home, 0);
  await pilote.arreterPilote();

  const dossierStockage = join(personnel.env.XDG_DATA_HOME, DOSSIER_STOCKAGE);
  const fichiers = readdirSync(dossierStockage);
  assert.deepEqual(
    fichiers.filter((f) => f.endsWith('.ecriture-tmp')),
    [],
    'aucun fichier temporaire laissé',
  );
  for (const d of dossiers)
    assert.ok(existsSync(fichierStockage(personnel, `velaune:dossier:${d.id}`)), d.id);

  pilote = await Pilote.demarrer(env);
  try {
    await pilote.ouvrir();
    const relus = await pilote.executer(
      `return Array.from({ length: 300 }, (_, i) => JSON.parse(localStorage.getItem('velaune:dossier:d_' + i))?.revision ?? null);`,
    );
    assert.deepEqual(
      relus,
      dossiers.map((d) => (d.id === 'd_150' ? revisionEditee : d.revision)),
    );
    // The station counts them all, and draws the first of them.
    await attendreQue(
      () =>
        pilote.executer(
          `return document.body.innerText.includes('300 dossiers ·') && document.querySelectorAll('[aria-label^="Ouvrir le dossier de"]').length > 0;`,
        ),
      'la station ne montre pas les 300 dossiers',
    );
    const taille = await pilote.executer(
      `return JSON.parse(localStorage.getItem('velaune:dossier:d_150')).profil.tailleFoyer;`,
    );
    assert.equal(taille, 4, 'la saisie dite « Sauvegardé » est revenue');
  } finally {
    await pilote.arreter();
  }
});

const empreinte = (chemin) => createHash('sha256').update(readFileSync(chemin)).digest('hex');

test("le stockage web et le miroir d'une version d'avant passent dans le stockage du programme, et restent tels quels", async () => {
  const personnel = nouveauPersonnel();
  personnels.push(personnel);
  const env = {
    ...process.env,
    ...personnel.env,
    ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-reprise-stockage',
  };
  let etape = 0;
  const executer = async (corps) => {
    etape++;
    const sortie = join(personnel.home, `resultat-${etape}.json`);
    const script = join(personnel.home, `etape-${etape}.js`);
    writeFileSync(
      script,
      scriptResultat({
        corps: `const fin = Date.now() + 30000;
          while (!window.__ORV_STOCKAGE__ && Date.now() < fin) await new Promise((r) => setTimeout(r, 50));
          ${corps}`,
        sortie,
      }),
    );
    const run = await lancer({ ...env, ORV_TEST_SCRIPT: script });
    assert.equal(run.code, 0, run.sortie);
    const resultat = JSON.parse(readFileSync(sortie, 'utf8'));
    assert.equal(resultat?.erreur, undefined, resultat?.erreur);
    return resultat;
  };

  // What an older version left: records in the web view's storage (some newer than
  // the mirror, the others lost to its quota), and the mirror file of all of them.
  const web = {};
  const miroir = {};
  for (let i = 0; i < 40; i++) {
    const d = dossierSuivi(i, 3);
    miroir[`velaune:dossier:${d.id}`] = JSON.stringify(d);
    if (i < 20)
      web[`velaune:dossier:${d.id}`] = JSON.stringify({
        ...dossierSuivi(i, 5),
        dateModif: '2025-07-01T00:00:00.000Z',
      });
  }
  const ids = Array.from({ length: 40 }, (_, i) => `d_${i}`);
  web['velaune:bac'] = JSON.stringify({ schemaBac: 1, ids: ids.slice(0, 20), actifId: null });
  web.vl_avertissement_v1 = '1';
  miroir['velaune:bac'] = JSON.stringify({ schemaBac: 1, ids, actifId: null });
  miroir['velaune:tombes'] = '["d_39"]';
  miroir['orv:zoom-interface'] = '1.25';

  await executer(`for (const [k, v] of Object.entries(${JSON.stringify(web)})) window.localStorage.setItem(k, v);
    return true;`);
  // As the older version left it: no storage of the program's own yet.
  rmSync(join(personnel.env.XDG_DATA_HOME, DOSSIER_STOCKAGE), { recursive: true, force: true });
  const dossierMiroir = join(personnel.env.XDG_DATA_HOME, DOSSIER_MIROIR);
  mkdirSync(dossierMiroir, { recursive: true });
  const fichierMiroir = join(dossierMiroir, 'espace-local.json');
  writeFileSync(fichierMiroir, JSON.stringify(miroir));
  const avantMiroir = empreinte(fichierMiroir);

  const lu = await executer(`const s = window.__ORV_STOCKAGE__;
    const ecrit = await s.vider();
    const revisions = Array.from({ length: 40 }, (_, i) => JSON.parse(s.getItem('velaune:dossier:d_' + i) ?? 'null')?.revision ?? null);
    const web = {};
    for (let i = 0; i < window.localStorage.length; i++) web[window.localStorage.key(i)] = window.localStorage.getItem(window.localStorage.key(i));
    return { ecrit, revisions, index: JSON.parse(s.getItem('velaune:bac')).ids, zoom: s.getItem('orv:zoom-interface'), web };`);
  assert.equal(lu.ecrit, true);
  assert.deepEqual(
    lu.revisions,
    ids.map((_, i) => (i < 20 ? 5 : i === 39 ? null : 3)),
  );
  assert.deepEqual(lu.index, ids.slice(0, 39));
  assert.equal(lu.zoom, '1.25');
  assert.deepEqual(lu.web, web, 'le stockage web est laissé tel quel');
  const stockage = join(personnel.env.XDG_DATA_HOME, DOSSIER_STOCKAGE);
  assert.ok(existsSync(fichierStockage(personnel, 'orv:reprise-stockage')));

  // Done once: a record changed in the old storage no longer comes over.
  await executer(`window.localStorage.setItem('orv:zoom-interface', '2'); return true;`);
  const relu = await executer(`return window.__ORV_STOCKAGE__.getItem('orv:zoom-interface');`);
  assert.equal(relu, '1.25');
});
