// The real program with the disk under its records' storage full (a small file
// system of its own, tmpfs, mounted by the test; skipped when mounting is refused):
// an edit of the open record and a record file loaded say "Non enregistré", a
// deletion and a restoration from the bin are refused in French, and nothing is
// lost: what the disk held stays readable, the change stays on screen, and once room
// is made the next change saves it all. Clicks and typing are scripts.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendreQue,
  fermerProgramme,
  fichierStockage,
  nouveauPersonnel,
  ouvrirProgramme,
  racineDepot,
} from './harnais.mjs';

let personnel, pilote, refus, dossierStockage;
const LEA = { id: 'd_lea', libelle: 'Léa Martin', profil: { prenom: 'Léa', nom: 'Martin' }, journal: [] };
const SAM = { id: 'd_sam', libelle: 'Sam Petit', profil: { prenom: 'Sam', nom: 'Petit' }, journal: [] };
const NOE = { id: 'd_noe', libelle: 'Noé Durand', profil: { prenom: 'Noé', nom: 'Durand' }, journal: [] };

const garderCapture = async (nom) => {
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, `${nom}.png`), await pilote.capture());
};

/** Clicks the button whose accessible name (or text) matches. */
const cliquer = (motif) =>
  pilote.executer(
    `const motif = new RegExp(arguments[0]);
     const b = [...document.querySelectorAll('button, [role=button]')].find((x) =>
       motif.test((x.getAttribute('aria-label') || x.textContent).trim()) && !x.disabled);
     if (!b) throw new Error('pas de bouton ' + motif);
     b.click(); return true;`,
    [motif.source],
  );
/** Types into a field as a person does: its value, then the input event React listens to. */
const saisir = (selecteur, valeur, entree = false) =>
  pilote.executer(
    `const [selecteur, valeur, entree] = arguments;
     const champ = document.querySelector(selecteur);
     if (!champ) throw new Error('pas de champ ' + selecteur);
     const proto = champ instanceof HTMLInputElement ? HTMLInputElement.prototype : HTMLTextAreaElement.prototype;
     Object.getOwnPropertyDescriptor(proto, 'value').set.call(champ, valeur);
     champ.dispatchEvent(new Event('input', { bubbles: true }));
     if (entree) champ.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
     return true;`,
    [selecteur, valeur, entree],
  );
const texte = () => pilote.executer('return document.body.innerText;');
const attendreTexte = (motif, message) => attendreQue(async () => motif.test(await texte()), message);
/** What the disk holds under a storage key, parsed (null when absent). */
const surDisque = (cle) => {
  try {
    return JSON.parse(readFileSync(fichierStockage(personnel, cle), 'utf8'));
  } catch (e) {
    if (e.code === 'ENOENT') return null;
    throw e;
  }
};
const stocke = async (id) => surDisque('velaune:dossier:' + id);
const ids = async () => surDisque('velaune:bac').ids;

/** Fills the storage's file system to its last byte. */
const remplir = async () => {
  const plein = `${dossierStockage}/plein.bin`;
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
};
const liberer = async () => rmSync(`${dossierStockage}/plein.bin`, { force: true });

/** Shows the household screen of the open record, whose size of household is typed by hand. */
async function ecranFoyer() {
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.tabbar .tab');`),
    'pas d’onglets',
  );
  await pilote.executer(
    `[...document.querySelectorAll('.tabbar .tab')].find((b) => b.textContent.trim() === 'Mon foyer').click(); return true;`,
  );
  await attendreQue(
    () => pilote.executer(`return !!document.getElementById('foyer-taille-manuelle');`),
    'pas de taille du foyer',
  );
}
const station = async () => {
  const la = await pilote.executer(
    `return !!document.querySelector('[aria-label^="Ouvrir le dossier de"]');`,
  );
  if (!la) await cliquer(/^Accueil$/);
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('[aria-label^="Ouvrir le dossier de"]');`),
    'pas de retour à la station',
  );
};

before(async () => {
  personnel = nouveauPersonnel();
  dossierStockage = `${personnel.env.XDG_DATA_HOME}/ORV Lumesse - stockage`;
  mkdirSync(dossierStockage, { recursive: true });
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=1m,mode=0700', 'tmpfs', dossierStockage], {
      stdio: 'pipe',
    });
  } catch (e) {
    refus = `montage d'un système de fichiers de test refusé (${String(e.stderr || e.message).trim()}) : il faut les droits de l'administrateur`;
    return;
  }
  ({ pilote } = await ouvrirProgramme({
    personnel,
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-stockage-plein' },
  }));
  const entrees = {
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_lea', 'd_sam'], actifId: null }),
    'velaune:dossier:d_lea': JSON.stringify(LEA),
    'velaune:dossier:d_sam': JSON.stringify(SAM),
    'orv:corbeille:v1': JSON.stringify([
      { id: 'd_noe', libelle: 'Noé Durand', supprimeLe: new Date().toISOString(), dossier: NOE },
    ]),
  };
  await pilote.semerEtRecharger(entrees);
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('[aria-label^="Ouvrir le dossier de Léa"]');`),
    'la station ne montre pas les dossiers',
  );
});

after(async () => {
  await fermerProgramme({ pilote });
  if (!refus) execFileSync('umount', [dossierStockage], { stdio: 'pipe' });
  personnel?.supprimer();
});

test('une modification sur un stockage plein montre « Non enregistré », puis s’enregistre une fois la place revenue', async (t) => {
  if (refus) return t.skip(refus);
  await cliquer(/^Ouvrir le dossier de Léa/);
  await ecranFoyer();
  await saisir('#foyer-taille-manuelle', '2', true);
  await attendreQue(
    async () => (await stocke('d_lea'))?.profil?.tailleFoyer === 2,
    'la taille 2 ne s’enregistre pas',
  );
  assert.doesNotMatch(await texte(), /Non enregistré/i);

  await remplir();
  await saisir('#foyer-taille-manuelle', '3.5', true);
  await attendreTexte(/Non enregistré/i, 'le bandeau ne dit pas que l’enregistrement a échoué');
  await garderCapture('programme-stockage-plein-modification');
  // Storage keeps what it had; the screen keeps the change.
  assert.equal((await stocke('d_lea')).profil.tailleFoyer, 2);
  assert.deepEqual(await ids(), ['d_lea', 'd_sam']);
  assert.equal(
    await pilote.executer(`return document.getElementById('foyer-taille-manuelle').value;`),
    '3.5',
  );

  await liberer();
  await saisir('#foyer-taille-manuelle', '4', true);
  await attendreQue(
    async () => (await stocke('d_lea'))?.profil?.tailleFoyer === 4,
    'la taille 4 ne s’enregistre pas',
  );
  await attendreQue(
    async () => !/Non enregistré/i.test(await texte()),
    'le bandeau reste « Non enregistré »',
  );
});

test('une suppression sur un stockage plein est refusée en français, et le dossier reste', async (t) => {
  if (refus) return t.skip(refus);
  await station();
  await remplir();
  try {
    await cliquer(/^Supprimer le dossier Sam Petit$/);
    await cliquer(/^Continuer$/);
    await saisir('.st-alerte-champ', 'Sam Petit');
    await pilote.executer(`document.querySelector('.st-alerte-case input').click(); return true;`);
    await cliquer(/^Mettre à la corbeille$/);
    await attendreTexte(
      /Ce dossier n'a pas été supprimé : l'espace de stockage de l'ordinateur est plein/,
      'pas de message de refus',
    );
    assert.equal((await stocke('d_sam'))?.libelle, 'Sam Petit');
    assert.deepEqual(await ids(), ['d_lea', 'd_sam']);
    assert.match(await texte(), /Sam Petit/);
  } finally {
    await liberer();
  }
});

test('une restauration depuis la corbeille sur un stockage plein laisse le dossier dans la corbeille', async (t) => {
  if (refus) return t.skip(refus);
  await remplir();
  try {
    await cliquer(/^Corbeille : 1 /);
    await cliquer(/^Restaurer$/);
    await attendreTexte(
      /Ce dossier n'a pas pu être restauré : l'espace de stockage de l'ordinateur est plein\. Il reste dans la corbeille\./,
      'pas de message de refus',
    );
    await garderCapture('programme-stockage-plein-corbeille');
    const corbeille = surDisque('orv:corbeille:v1');
    assert.deepEqual(
      corbeille.map((e) => [e.id, e.dossier.libelle]),
      [['d_noe', 'Noé Durand']],
    );
    assert.equal(await stocke('d_noe'), null);
  } finally {
    await liberer();
  }
  await cliquer(/^Fermer$/);
});

/** Loads a record file through the station's "Charger un dossier", as picked in the file dialog. */
const charger = (dossier) =>
  pilote.executer(
    `const champ = document.querySelector('input[type=file][accept*=".zip"]');
     const t = new DataTransfer();
     t.items.add(new File([JSON.stringify(arguments[0])], 'dossier.json', { type: 'application/json' }));
     champ.files = t.files;
     champ.dispatchEvent(new Event('change', { bubbles: true }));
     return true;`,
    [dossier],
  );

test('un dossier chargé sur un stockage plein : le dossier présent est gardé, le nouveau montre « Non enregistré »', async (t) => {
  if (refus) return t.skip(refus);
  await station();
  await remplir();
  // A later version of a record of the list comes in, open, and says it could not be
  // saved: the disk keeps the version it had.
  await charger({
    ...LEA,
    revision: 9,
    dateModif: new Date().toISOString(),
    profil: { ...LEA.profil, tailleFoyer: 6 },
  });
  await attendreTexte(/Non enregistré/i, 'le dossier chargé ne dit pas qu’il n’est pas enregistré');
  assert.equal((await stocke('d_lea')).profil.tailleFoyer, 4);
  await station();
  // A record new to the list comes in, open, and says it could not be saved.
  const ZOE = { id: 'd_zoe', libelle: 'Zoé Bernard', profil: { prenom: 'Zoé', nom: 'Bernard' }, journal: [] };
  await charger(ZOE);
  await attendreTexte(/Non enregistré/i, 'le dossier chargé ne dit pas qu’il n’est pas enregistré');
  await attendreTexte(/Zoé Bernard/, 'le dossier chargé n’est pas ouvert');
  assert.equal(await stocke('d_zoe'), null);
  await liberer();
  // The next change saves it, with what came before.
  await ecranFoyer();
  await saisir('#foyer-taille-manuelle', '2', true);
  await attendreQue(
    async () => (await stocke('d_zoe'))?.profil?.tailleFoyer === 2,
    'le dossier chargé ne s’enregistre pas',
  );
  assert.deepEqual((await ids()).sort(), ['d_lea', 'd_sam', 'd_zoe']);
});
