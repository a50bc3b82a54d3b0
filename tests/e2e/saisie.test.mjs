// The income journal and the dashboard in the real program's window, inside the frame:
// a family's record put in the page's storage, opened from the station; a salary
// entered in the entry dialog with the real keyboard only (Tab, typing, Enter, Escape
// through X), then found in the journal, in the saved record and on the dashboard's
// gauge; then the examples of the journal, the wheel and the dashboard on a record
// whose dates follow today. Captures of the real window are kept.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { attendre, attendreQue, fermerProgramme, ouvrirProgramme, racineDepot, xdotool } from './harnais.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';

let personnel, env, pilote, fenetre;
const CLE = 'velaune:dossier:d_martin';

/** Real key presses sent to the program's window. */
function touches(...noms) {
  xdotool(env, 'windowactivate', '--sync', fenetre);
  for (const n of noms) xdotool(env, 'key', n);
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
  ({ personnel, env, pilote } = await ouvrirProgramme());
  // Dates of the record are relative to today, so the current month has its first pay.
  const dossier = { ...dossierRealiste(new Date()), id: 'd_martin', libelle: 'Famille Martin' };
  await pilote.semerEtRecharger({
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }),
    [CLE]: JSON.stringify(dossier),
  });
  await attendreQue(
    () =>
      pilote.executer(
        `return !document.getElementById('lume-ouverture') && !!document.querySelector('[aria-label="Ouvrir le dossier de Nadia MARTIN"]');`,
      ),
    'la station ne montre pas le dossier',
  );
  fenetre = xdotool(env, 'search', '--sync', '--onlyvisible', '--name', '^ORV Lumesse$').split('\n')[0];
});

after(() => fermerProgramme({ personnel, pilote }));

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
  xdotool(env, 'windowactivate', '--sync', fenetre);
  xdotool(env, 'type', '--delay', '30', '2 100');
  // Without its net a salary cannot be saved: Enter leaves the dialog open.
  touches('Return');
  await attendre(300);
  assert.equal(await dialogueOuvert(), true);
  await tabJusqua(/Net reçu/);
  xdotool(env, 'windowactivate', '--sync', fenetre);
  xdotool(env, 'type', '--delay', '30', '1 623,40');
  await gardeCapture('programme-saisie-dialogue');
  touches('Return');
  try {
    await attendreQue(async () => !(await dialogueOuvert()), "Entrée n'enregistre pas");
  } catch (e) {
    // What the dialog holds says why: a figure typed wrong, or the message it shows.
    const contenu = await pilote.executer(
      `const d = document.querySelector('[role=dialog]');
       return [...d.querySelectorAll('input')].map((i) => i.value).join(' | ') + ' — ' + d.textContent;`,
    );
    throw new Error(`${e.message} : ${contenu}`);
  }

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

const ABREGES = ['Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'];
/** Year and 0-based month of a month index (year × 12 + month). */
const am = (i) => [Math.floor(i / 12), i % 12];
/** The calendar-month key (01 for January) and the charge-snapshot key (00 for January) of an index. */
const cleCalendrier = (i) => `${am(i)[0]}-${String(am(i)[1] + 1).padStart(2, '0')}`;
const cleInstantane = (i) => `${am(i)[0]}-${String(am(i)[1]).padStart(2, '0')}`;
function ilYA(jours) {
  const d = new Date();
  d.setDate(d.getDate() - jours);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

test("les exemples du journal, de la molette et du tableau de bord sur un dossier daté d'aujourd'hui", async () => {
  const maintenant = new Date();
  const c = maintenant.getFullYear() * 12 + maintenant.getMonth();
  const ligne = (id, i, net) => ({
    id,
    sourceKey: 'chomage',
    annee: am(i)[0],
    mois: am(i)[1],
    montantNet: net,
    ref: id,
  });
  const journal = [ligne('a', c - 14, 900), ligne('b', c - 2, 1000), ligne('c', c - 1, 1000)];
  const dossier = {
    id: 'd_essai',
    libelle: 'Léa Essai',
    profil: {
      prenom: 'Léa',
      nom: 'Essai',
      srcSalaire: true,
      foyer: {
        situation: 'separe',
        adulte2: null,
        enfants: [
          { id: 'e_1', prenom: 'Lou', garde: 'charge', periodes: [{ de: cleCalendrier(c - 2), a: null }] },
        ],
        autresPersonnes: [],
        anciens: [],
        tailleManuelle: null,
        notes: '',
      },
      jalons: [{ id: 'jal_essai01', mois: cleCalendrier(c - 1), nature: 'sante', texte: 'Hôpital' }],
    },
    journal,
    coffre: [],
    // 700 € of 1 000 € is not tight; the 701 € of the last month is.
    depenses: {
      modele: [{ id: 'chg_autres', libelle: 'Autres', montantDefaut: 700, compte: true }],
      snapshots: {
        [cleInstantane(c - 1)]: [{ id: 'chg_autres', libelle: 'Autres', montant: 701, compte: true }],
      },
    },
    dettes: [
      {
        id: 'x',
        creancier: 'Banque',
        montantInitial: 300,
        echeancier: [
          { date: ilYA(45), montant: 50 },
          { date: ilYA(46), montant: 50 },
        ],
      },
    ],
    reglages: { modeSaisie: 'rapide' },
  };
  await pilote.semerEtRecharger({
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_essai'], actifId: 'd_essai' }),
    'velaune:dossier:d_essai': JSON.stringify(dossier),
  });
  await attendreQue(
    () =>
      pilote.executer(
        `return !document.getElementById('lume-ouverture') && !!document.querySelector('[aria-label^="Ouvrir le dossier de Léa"]');`,
      ),
    'la station ne montre pas le dossier',
  );
  await pilote.executer(
    `document.querySelector('[aria-label^="Ouvrir le dossier de Léa"]').click(); return true;`,
  );
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.tableau-de-bord');`),
    'pas de tableau de bord',
  );
  await cliquer('Saisie');
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.ecran-saisie');`),
    'pas de journal',
  );

  // Year headers, and the wheel from the earliest line to this month.
  const parAn = new Map();
  for (const l of journal) parAn.set(l.annee, (parAn.get(l.annee) ?? 0) + 1);
  const annees = [...parAn.keys()].sort((x, y) => y - x);
  if (!annees.includes(am(c)[0])) annees.unshift(am(c)[0]);
  const attendues = annees.map((a) => {
    const n = parAn.get(a) ?? 0;
    return n > 1 ? `${n} paiements` : `${n} paiement`;
  });
  const journalVu = await pilote.executer(`return {
    puces: [...document.querySelectorAll('.jr-barre')].map((b) => b.querySelector('.jr-puce')?.textContent),
    items: [...document.querySelectorAll('.ms-item')].map((e) => e.textContent),
    suivantFerme: [...document.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === 'Mois suivant').disabled,
  };`);
  assert.deepEqual(journalVu.puces, attendues);
  assert.equal(journalVu.items.length, 15);
  assert.equal(journalVu.items.at(-1), ABREGES[am(c)[1]]);
  assert.equal(journalVu.items[0], ABREGES[am(c - 14)[1]]);
  assert.equal(journalVu.suivantFerme, true);

  // The dashboard, one month back: the hint month is the selected one, charges at 70.1 %.
  await cliquer('Tableau de bord');
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.carte-sante');`),
    'pas de jauge',
  );
  const vue = () =>
    pilote.executer(`return {
      sante: document.querySelector('.carte-sante')?.textContent ?? '',
      famille: document.body.innerText.includes('Des aides familiales existent peut-être'),
      retard: document.querySelector('.tdb-retard')?.textContent ?? '',
      recu: document.querySelector('.carte-sante [role=img][aria-label^="Reçu"]')?.getAttribute('aria-label') ?? '',
      batons: document.querySelectorAll('.bande-baton').length,
      vides: document.querySelectorAll('.bande-vide').length,
      titre: document.querySelector('.bande-titre')?.textContent ?? '',
      points: [...document.querySelectorAll('.bande-point')].map((p) => p.getAttribute('aria-label')),
    };`);
  const reculer = () =>
    pilote.executer(
      `document.querySelector('.cadre-molette [aria-label="Mois précédent"]').click(); return true;`,
    );
  await reculer();
  const unMois = await attendreQue(async () => {
    const v = await vue();
    return v.recu.startsWith('Reçu 1\u202f000,00 €') ? v : null;
  }, 'la jauge ne montre pas le mois précédent');
  assert.equal(unMois.famille, true);
  // One instalment 45 days ago is overdue, the one 46 days ago is not.
  assert.match(unMois.retard, /^1 échéance passée sans coche/);
  // From 23 months back to 2 months ahead: 26 months, 3 of them filled.
  const ans = new Set();
  for (let i = c - 23; i <= c + 2; i++) ans.add(am(i)[0]);
  assert.deepEqual([unMois.batons, unMois.vides], [3, 23]);
  assert.ok(unMois.titre.includes(`· 3 mois saisis sur ${ans.size} années`), unMois.titre);
  const nomMois = (i) => new Date(am(i)[0], am(i)[1], 1).toLocaleDateString('fr-FR', { month: 'long' });
  // Inside a sentence a French month keeps its small letter.
  const titreMois = (i) => `${nomMois(i)} ${am(i)[0]}`;
  assert.ok(unMois.points.includes(`Foyer : ${titreMois(c - 2)}`), unMois.points.join(' | '));
  assert.ok(unMois.points.includes(`Santé : ${titreMois(c - 1)} · Hôpital`), unMois.points.join(' | '));

  // The simulator: one step of 10 €, and a typed amount capped at the scale top.
  await pilote.executer(
    `[...document.querySelectorAll('.carte-sante button')].find((b) => (b.getAttribute('aria-label') ?? b.title ?? '').startsWith('+ 10,00 €')).click(); return true;`,
  );
  await attendreQue(
    async () => (await vue()).recu.startsWith('Reçu 1\u202f010,00 €'),
    'le simulateur ne monte pas de 10 €',
  );

  await cliquer('revenir au réel');
  await attendreQue(
    async () => (await vue()).recu.startsWith('Reçu 1\u202f000,00 €'),
    'pas de retour au réel',
  );

  // Charges at exactly 70 % the month before: no family hint.
  await reculer();
  const deuxMois = await attendreQue(async () => {
    const v = await vue();
    return v.sante.includes(titreMois(c - 2)) ? v : null;
  }, 'la jauge ne montre pas deux mois en arrière');
  assert.equal(deuxMois.famille, false);
  await gardeCapture('programme-saisie-exemples');
});
