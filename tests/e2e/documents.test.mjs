// The documents screen in the real program, for a user with a fresh HOME, reached as a
// user reaches it: the record's card on the station, then its "Mes documents" tab. A PDF picked
// through the native open dialog and one handed to the drop path are copied into the
// record's vault folder under free names, classified and listed; a document opens with
// the user's program, and a missing one shows the opener's error dialog; a file put in
// the folder by hand is found, one deleted by hand shows as missing; the vault copy goes
// to the freedesktop trash when the notice goes. Clicks and typing in the page are
// scripts; the native dialogs get real X input.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendre,
  attendreQue,
  fenetre,
  fenetresVisibles,
  fermerProgramme,
  installerProgrammeFactice,
  lignesRecues,
  ouvrirProgramme,
  racineDepot,
  taperDansDialogue,
  touchesChemin,
  xdotool,
} from './harnais.mjs';
import { dossierDocuments } from '../navigateur/dossiersDocuments.mjs';

const CLE = 'Léa Martin__d_e2e';
const PDF = Buffer.from('%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
let personnel, env, pilote, journalOuvertures, coffre, depot;

/** The ids of the visible windows with exactly this title. */
const fenetres = (titre) => fenetresVisibles(env, `^${titre}$`);

/** Clicks the button of that accessible text inside the element matching `dans`. */
const cliquer = (texte, dans = 'body') =>
  pilote.executer(
    `const [texte, dans] = arguments;
     // The newest zone that holds the button (the language bar has a status region too).
     const b = [...document.querySelectorAll(dans)]
       .reverse()
       .map((zone) => [...zone.querySelectorAll('button')].find((x) => (x.getAttribute('aria-label') || x.textContent).trim() === texte))
       .find(Boolean);
     if (!b) throw new Error('pas de bouton ' + texte);
     b.click(); return true;`,
    [texte, dans],
  );

const cartes = () =>
  pilote.executer(
    `return [...document.querySelectorAll('article')].map((a) => [a.getAttribute('aria-label'), a.textContent]);`,
  );
/** The entries of the record as the frame saved it. */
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
  ({ personnel, env, pilote } = await ouvrirProgramme({
    preparer: (p) => {
      journalOuvertures = installerProgrammeFactice(p, ['application/pdf']);
      depot = join(p.home, 'depot');
      mkdirSync(depot, { recursive: true });
      writeFileSync(join(depot, 'avis_imposition_2024.pdf'), PDF);
      writeFileSync(join(depot, 'bulletin_paie_03_2024.pdf'), PDF);
      coffre = join(p.home, 'Documents/ORV Lumesse/documents', CLE);
    },
  }));
  await ouvrirDossier({
    id: 'd_e2e',
    libelle: 'Léa Martin',
    profil: { prenom: 'Léa', nom: 'Martin' },
    coffre: [],
  });
  await attendreQue(async () => (await texte()).includes(coffre), "le chemin du coffre n'est pas affiché");
});

/** Stores the record, loads the page again, then opens the record from the station and its documents tab. */
async function ouvrirDossier(dossier) {
  await pilote.semerEtRecharger({
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: [dossier.id], actifId: null }),
    [`velaune:dossier:${dossier.id}`]: JSON.stringify(dossier),
  });
  const carte = `[aria-label^="Ouvrir le dossier de ${dossier.profil.prenom} "]`;
  await attendreQue(
    () =>
      pilote
        .executer(
          `const b = document.querySelector(arguments[0]);
           if (!b || document.getElementById('lume-ouverture')) return false;
           b.click(); return true;`,
          [carte],
        )
        .catch(() => false),
    "la carte du dossier n'apparaît pas",
  );
  await attendreQue(
    () =>
      pilote.executer(
        `const b = [...document.querySelectorAll('.tabbar button')].find((x) => x.textContent.trim() === 'Mes documents');
         if (!b) return false; b.click(); return !!document.querySelector('.doc-ecran');`,
      ),
    "l'écran des documents ne s'ouvre pas",
  );
}

after(() => fermerProgramme({ personnel, pilote }));

test('un PDF choisi dans la boîte de dialogue native est copié, classé et listé', async () => {
  await cliquer('Ajouter un document');
  const id = await fenetre(env, 'Ajouter un document');
  await taperDansDialogue(env, id, touchesChemin(join(depot, 'avis_imposition_2024.pdf')));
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
  xdotool(env, 'windowactivate', '--sync', apres.at(-1));
  xdotool(env, 'key', 'Return');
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

test('une capture de la vraie fenêtre sur un dossier de 30 documents', async () => {
  const realiste = dossierDocuments(30, { id: 'd_martin' });
  const dossier = {
    ...realiste.dossier,
    libelle: 'Nadia Martin',
    profil: { ...realiste.dossier.profil, prenom: 'Nadia' },
  };
  const fichiers = realiste.fichiers;
  const dossierMartin = join(personnel.home, 'Documents/ORV Lumesse/documents/Nadia Martin__d_martin');
  mkdirSync(dossierMartin, { recursive: true });
  for (const nom of fichiers) writeFileSync(join(dossierMartin, nom), PDF);
  await ouvrirDossier(dossier);
  await attendreQue(
    async () => (await texte()).includes('2 fichiers à classer'),
    'le dossier ne se liste pas',
  );
  assert.equal((await cartes()).length, 30);
  assert.equal((await cartes()).filter(([, t]) => t.includes('fichier introuvable')).length, 2);
  const captures = join(racineDepot, 'build/captures');
  mkdirSync(captures, { recursive: true });
  writeFileSync(join(captures, 'programme-documents-30.png'), await pilote.capture());
});
