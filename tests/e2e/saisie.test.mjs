// The income journal and the dashboard in the real program's window, inside the frame:
// a family's record put in the page's storage, opened from the station; a salary
// entered in the entry dialog with the real keyboard only (Tab, typing, Enter, Escape
// through X), then found in the journal, in the saved record and on the dashboard's
// gauge. Captures of the real window are kept.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Pilote, attendre, environnement, nouveauPersonnel, racineDepot } from './harnais.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';

let personnel, env, pilote, fenetre;
const CLE = 'velaune:dossier:d_martin';

const xdotool = (...args) => execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();
/** Real key presses sent to the program's window. */
function touches(...noms) {
  xdotool('windowactivate', '--sync', fenetre);
  for (const n of noms) xdotool('key', n);
}

async function attendreQue(condition, message, delai = 15000) {
  const fin = Date.now() + delai;
  for (;;) {
    const v = await condition();
    if (v) return v;
    if (Date.now() > fin) throw new Error(message);
    await attendre(100);
  }
}

const focalise = () =>
  pilote.executer(`const e = document.activeElement;
    if (!e) return '';
    return [e.getAttribute('aria-label') ?? '', e.closest('label')?.textContent ?? '', e.textContent ?? ''].join(' ');`);

/** Presses Tab until the focus is on an element whose text matches, as a keyboard user does. */
async function tabJusqua(motif, limite = 40) {
  for (let i = 0; i < limite; i++) {
    touches('Tab');
    if (motif.test(await focalise())) return;
  }
  throw new Error(`le focus n'atteint jamais ${motif}`);
}

const enregistre = () => pilote.executer(`return JSON.parse(localStorage.getItem(arguments[0]));`, [CLE]);
const dialogueOuvert = () => pilote.executer(`return !!document.querySelector('[role=dialog]');`);
/** Clicks the button of that accessible text (a tab, a card). */
const cliquer = (texte) =>
  pilote.executer(
    `const b = [...document.querySelectorAll('button, [role=button]')].find((x) => (x.getAttribute('aria-label') || x.textContent).trim() === arguments[0]);
     if (!b) throw new Error('pas de bouton ' + arguments[0]);
     b.click(); return true;`,
    [texte],
  );
const gardeCapture = async (nom) => {
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, `${nom}.png`), await pilote.capture());
};

before(async () => {
  personnel = nouveauPersonnel();
  env = environnement(personnel);
  pilote = await Pilote.demarrer(env);
  await pilote.ouvrir();
  // Dates of the record are relative to today, so the current month has its first pay.
  const dossier = { ...dossierRealiste(new Date()), id: 'd_martin', libelle: 'Famille Martin' };
  await pilote.executer(
    `localStorage.setItem('vl_avertissement_v1', '1');
     localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }));
     localStorage.setItem(arguments[0], arguments[1]);
     location.reload();`,
    [CLE, JSON.stringify(dossier)],
  );
  await pilote.attendrePage();
  await attendreQue(
    () =>
      pilote.executer(
        `return !document.getElementById('lume-ouverture') && !!document.querySelector('[aria-label="Ouvrir le dossier de Nadia MARTIN"]');`,
      ),
    'la station ne montre pas le dossier',
  );
  fenetre = xdotool('search', '--sync', '--onlyvisible', '--name', '^ORV Lumesse$').split('\n')[0];
});

after(async () => {
  await pilote?.arreter();
  personnel?.supprimer();
});

test('un salaire saisi au clavier seul paraît au journal, dans le dossier enregistré et sur la jauge', async () => {
  await cliquer('Ouvrir le dossier de Nadia MARTIN');
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.tableau-de-bord');`),
    'pas de tableau de bord',
  );
  const recuAvant = await pilote.executer(
    `return document.querySelector('.carte-sante [role=img][aria-label^="Reçu"]').getAttribute('aria-label');`,
  );
  await cliquer('Saisie');
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.ecran-saisie');`),
    'pas de journal',
  );
  await gardeCapture('programme-saisie-journal');

  // Into the dialog from the journal's main button, with the keyboard.
  await pilote.executer(
    `[...document.querySelectorAll('button')].find((b) => b.textContent.includes("J'ai reçu un paiement")).focus(); return true;`,
  );
  touches('Return');
  await attendreQue(dialogueOuvert, 'pas de dialogue de saisie');
  // Escape closes it without saving; Enter opens it again.
  touches('Escape');
  await attendreQue(async () => !(await dialogueOuvert()), 'Échap ne ferme pas le dialogue');
  await pilote.executer(
    `[...document.querySelectorAll('button')].find((b) => b.textContent.includes("J'ai reçu un paiement")).focus(); return true;`,
  );
  touches('Return');
  await attendreQue(dialogueOuvert, 'pas de dialogue de saisie');
  await attendreQue(async () => /Salaire/.test(await focalise()), 'la première source ne prend pas le focus');
  touches('Return');
  await tabJusqua(/Brut \(sécurité sociale\)/);
  xdotool('windowactivate', '--sync', fenetre);
  xdotool('type', '--delay', '30', '2 100');
  // Without its net a salary cannot be saved: Enter leaves the dialog open.
  touches('Return');
  await attendre(300);
  assert.equal(await dialogueOuvert(), true);
  await tabJusqua(/Net reçu/);
  xdotool('windowactivate', '--sync', fenetre);
  xdotool('type', '--delay', '30', '1 623,40');
  await gardeCapture('programme-saisie-dialogue');
  touches('Return');
  await attendreQue(async () => !(await dialogueOuvert()), "Entrée n'enregistre pas");

  const ligne = await attendreQue(
    async () => (await enregistre()).journal.find((l) => l.montantNet === 1623.4),
    "la ligne n'est pas enregistrée",
  );
  const aujourdhui = new Date();
  assert.deepEqual(
    [ligne.sourceKey, ligne.annee, ligne.mois, ligne.montantBrut],
    ['salaire', aujourdhui.getFullYear(), aujourdhui.getMonth(), 2100],
  );
  const cellules = await pilote.executer(
    `return [...document.querySelectorAll('.t-journal td')].map((td) => td.textContent.replace(/\\s/g, ' '));`,
  );
  assert.ok(cellules.includes('1 623,40 €'), 'la ligne ne paraît pas au journal');

  // The gauge of the current month now counts the new salary.
  await cliquer('Tableau de bord');
  const recuApres = await attendreQue(
    () =>
      pilote.executer(
        `return document.querySelector('.carte-sante [role=img][aria-label^="Reçu"]')?.getAttribute('aria-label');`,
      ),
    'pas de jauge',
  );
  const montant = (texte) =>
    Number(
      /^Reçu ([\d\s\u202f]+,\d\d)/
        .exec(texte)[1]
        .replace(/[\s\u202f]/g, '')
        .replace(',', '.'),
    );
  assert.equal(Math.round((montant(recuApres) - montant(recuAvant)) * 100), 162340);
  await gardeCapture('programme-saisie-tableau-de-bord');
});
