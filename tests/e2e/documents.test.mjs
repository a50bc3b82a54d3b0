// The documents screen in the real program, reached as a user does (a stored record
// opened from the station, its documents tab), for a user with a fresh HOME: a PDF picked
// through the native open dialog and one handed to the drop path are copied into the
// record's vault folder under free names, classified and listed; a document opens with
// the user's program, and a missing one shows the opener's error dialog; a file put in
// the folder by hand is found, one deleted by hand shows as missing; the vault copy goes
// to the freedesktop trash when the notice goes. Clicks and typing in the page are
// scripts; the native dialogs get real X input.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  Pilote,
  attendre,
  attendreQue,
  environnement,
  installerProgrammeFactice,
  lignesRecues,
  nouveauPersonnel,
} from './harnais.mjs';

const CLE = 'Léa Martin__d_e2e';
const PDF = Buffer.from('%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
let personnel, env, pilote, journalOuvertures, coffre, depot;

const xdotool = (...args) => execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();

/** The ids of the visible windows with exactly this title. */
function fenetres(titre) {
  try {
    return xdotool('search', '--onlyvisible', '--name', `^${titre}$`).split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

/** Clicks the button of that accessible text inside the element matching `dans`. */
const cliquer = (texte, dans = 'body') =>
  pilote.executer(
    `const [texte, dans] = arguments;
     const zone = [...document.querySelectorAll(dans)].at(-1);
     const b = [...zone.querySelectorAll('button')].find((x) => (x.getAttribute('aria-label') || x.textContent).trim() === texte);
     if (!b) throw new Error('pas de bouton ' + texte);
     b.click(); return true;`,
    [texte, dans],
  );

const cartes = () =>
  pilote.executer(
    `return [...document.querySelectorAll('article')].map((a) => [a.getAttribute('aria-label'), a.textContent]);`,
  );
/** The record's entries as the frame saved them. */
const entrees = () =>
  pilote.executer(
    `return JSON.parse(localStorage.getItem('velaune:dossier:d_e2e')).coffre.map((p) => p.nomFichier);`,
  );
const texte = () => pilote.executer('return document.body.innerText;');
/** Waits for the classification dialog on that file. */
const dialogueSur = (nom) =>
  attendreQue(
    () =>
      pilote.executer(
        `return !!document.querySelector('[role=dialog]')?.textContent.includes(arguments[0]);`,
        [nom],
      ),
    `pas de dialogue de classement sur ${nom}`,
  );

before(async () => {
  personnel = nouveauPersonnel();
  journalOuvertures = installerProgrammeFactice(personnel, ['application/pdf']);
  env = environnement(personnel);
  depot = join(personnel.home, 'depot');
  mkdirSync(depot, { recursive: true });
  writeFileSync(join(depot, 'avis_imposition_2024.pdf'), PDF);
  writeFileSync(join(depot, 'bulletin_paie_03_2024.pdf'), PDF);
  coffre = join(personnel.home, 'Documents/ORV Lumesse/documents', CLE);
  pilote = await Pilote.demarrer(env);
  await pilote.ouvrir();
  // The record is stored with the terms accepted; the page is loaded again so that the
  // frame reads it, then the record is opened and its documents tab chosen.
  await pilote.executer(
    `localStorage.setItem('vl_avertissement_v1', '1');
     localStorage.setItem('velaune:dossier:d_e2e', JSON.stringify({ id: 'd_e2e', libelle: 'Léa Martin', profil: { prenom: 'Léa', nom: 'Martin' }, coffre: [] }));
     localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: ['d_e2e'], actifId: null }));
     window.__pageSemee = true;
     setTimeout(() => location.reload(), 0);
     return true;`,
  );
  const ouvrirDossier = () =>
    pilote
      .executer(
        `const b = document.querySelector('[aria-label="Ouvrir le dossier de Léa Martin"]');
         if (window.__pageSemee || !b || document.getElementById('lume-ouverture')) return false;
         b.click(); return true;`,
      )
      .catch(() => false);
  await attendreQue(ouvrirDossier, "la carte du dossier n'apparaît pas");
  await attendreQue(
    () =>
      pilote.executer(
        `const b = [...document.querySelectorAll('.tabbar button')].find((x) => x.textContent.trim() === 'Mes documents');
         if (!b) return false; b.click(); return true;`,
      ),
    "pas d'onglet des documents",
  );
  await attendreQue(async () => (await texte()).includes(coffre), "le chemin du coffre n'est pas affiché");
});

after(async () => {
  await pilote?.arreter();
  personnel?.supprimer();
});

test('un PDF choisi dans la boîte de dialogue native est copié, classé et listé', async () => {
  await cliquer('Ajouter un document');
  const [id] = await attendreQue(() => fenetres('Ajouter un document'), "pas de boîte d'ouverture");
  await attendreQue(() => {
    try {
      xdotool('windowactivate', '--sync', id);
      return true;
    } catch {
      return false;
    }
  }, "la boîte d'ouverture ne prend pas la main");
  xdotool('key', 'ctrl+l');
  await attendre(300);
  xdotool('type', '--delay', '20', join(depot, 'avis_imposition_2024.pdf'));
  xdotool('key', 'Return');
  await dialogueSur('avis_imposition_2024.pdf');
  await cliquer('Classer ce document', '[role=dialog]');
  await attendreQue(async () => (await entrees()).length === 1, "l'entrée n'est pas écrite");
  assert.deepEqual(await entrees(), ['avis_imposition_2024.pdf']);
  assert.deepEqual(readFileSync(join(coffre, 'avis_imposition_2024.pdf')), PDF);
  const [[nom, contenu]] = await cartes();
  assert.equal(nom, 'avis_imposition_2024.pdf');
  assert.match(contenu, /Impôts.*Avis d'imposition.*année 2023/);
  // the original stays where it was
  assert.ok(existsSync(join(depot, 'avis_imposition_2024.pdf')));
});

test('un fichier déposé sur la fenêtre prend un nom libre quand le sien est pris', async () => {
  await pilote.executer(
    `window.__ORV_NATIF__.__recevoir('fenetre:glisser-deposer', { type: 'drop', chemins: arguments[0] }); return true;`,
    [[join(depot, 'Notes'), join(depot, 'avis_imposition_2024.pdf')]],
  );
  await dialogueSur('avis_imposition_2024.pdf');
  await cliquer('Classer ce document', '[role=dialog]');
  await attendreQue(async () => (await entrees()).length === 2, "l'entrée déposée n'est pas écrite");
  assert.deepEqual(await entrees(), ['avis_imposition_2024.pdf', 'avis_imposition_2024_1.pdf']);
  assert.ok(existsSync(join(coffre, 'avis_imposition_2024_1.pdf')));
});

test("« Consulter » ouvre le document avec le programme de l'utilisateur", async () => {
  await pilote.executer(
    `const a = [...document.querySelectorAll('article')].find((x) => x.getAttribute('aria-label') === 'avis_imposition_2024.pdf');
     [...a.querySelectorAll('button')].find((b) => b.textContent === 'Consulter').click(); return true;`,
  );
  const [ouvert] = await lignesRecues(journalOuvertures, 1);
  assert.equal(ouvert, join(coffre, 'avis_imposition_2024.pdf'));
});

test('un fichier posé à la main est à classer ; un fichier effacé à la main est introuvable, et son ouverture dit pourquoi', async () => {
  writeFileSync(join(coffre, 'scan_2025-04-18.pdf'), PDF);
  rmSync(join(coffre, 'avis_imposition_2024_1.pdf'));
  // Opened before the list is refreshed: the opener's own failure, in the error dialog.
  const avant = fenetres('ORV Lumesse').length;
  await pilote.executer(
    `const a = [...document.querySelectorAll('article')].find((x) => x.getAttribute('aria-label') === 'avis_imposition_2024_1.pdf');
     [...a.querySelectorAll('button')].find((b) => b.textContent === 'Consulter').click(); return true;`,
  );
  const apres = await attendreQue(() => {
    const ids = fenetres('ORV Lumesse');
    return ids.length > avant ? ids : null;
  }, "pas de boîte d'erreur de l'ouverture");
  xdotool('windowactivate', '--sync', apres.at(-1));
  xdotool('key', 'Return');
  await attendreQue(() => fenetres('ORV Lumesse').length === avant, "la boîte d'erreur reste");

  await cliquer('Actualiser');
  await attendreQue(
    async () => (await texte()).includes('1 fichier à classer'),
    "le fichier posé à la main n'est pas trouvé",
  );
  const perdu = (await cartes()).find(([n]) => n === 'avis_imposition_2024_1.pdf');
  assert.match(perdu[1], /fichier introuvable/);
  assert.doesNotMatch(perdu[1], /Consulter/);
});

test('la copie du coffre part dans la corbeille du bureau quand la notice s’en va', async () => {
  const corbeille = join(personnel.env.XDG_DATA_HOME, 'Trash');
  await pilote.executer(
    `const a = [...document.querySelectorAll('article')].find((x) => x.getAttribute('aria-label') === 'avis_imposition_2024.pdf');
     a.querySelector('button[aria-label="Retirer ce document"]').click(); return true;`,
  );
  await cliquer('Mettre la copie du coffre à la Corbeille', '[role=dialog]');
  await attendre(500);
  // until the notice goes, the file and its entry stay
  assert.ok(existsSync(join(coffre, 'avis_imposition_2024.pdf')));
  assert.ok((await entrees()).includes('avis_imposition_2024.pdf'));
  await cliquer('Fermer', '[role=status]');
  await attendreQue(async () => !(await entrees()).includes('avis_imposition_2024.pdf'), "l'entrée reste");
  assert.ok(!existsSync(join(coffre, 'avis_imposition_2024.pdf')));
  assert.deepEqual(readdirSync(join(corbeille, 'files')), ['avis_imposition_2024.pdf']);
  assert.match(
    readFileSync(join(corbeille, 'info', 'avis_imposition_2024.pdf.trashinfo'), 'utf8'),
    /^\[Trash Info\]/,
  );
});
