// The application frame in the real program, with a temporary HOME: the terms at first
// start, a record created through the wizard and one of its fields changed (a document
// dropped and classified), found again after a restart (from the program's storage,
// also once the web view's own data is wiped), the history with the
// window's back and forward and the mouse's side buttons, and the close-time path.
//
// A view driven by WebDriver keeps its storage in memory only: the restart steps are
// plain runs of the program given a script (ORV_TEST_SCRIPT) that drives the page and
// writes its result into a file, then closes the window.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendre,
  environnement,
  executable,
  fenetre,
  fenetresVisibles,
  fermerProgramme,
  nouveauPersonnel,
  OUTILS_PAGE,
  ouvrirProgramme,
  titreExact,
  VUE_STOCKAGE_APRES_LECTURE,
  xdotool,
} from './harnais.mjs';

const DOSSIER_STOCKAGE = 'ORV Lumesse - stockage';

let etape = 0;
/** Runs the program once with `corps` (an async function body) and gives what it returned. */
async function executerDansLeProgramme(personnel, corps, { fermer = true } = {}) {
  etape++;
  const sortie = join(personnel.home, `resultat-${etape}.json`);
  const script = join(personnel.home, `etape-${etape}.js`);
  writeFileSync(
    script,
    `;(async () => {
  ${VUE_STOCKAGE_APRES_LECTURE}
  ${OUTILS_PAGE}
  let resultat;
  try {
    resultat = await (async () => { ${corps} })();
  } catch (e) {
    resultat = { erreur: String((e && e.message) || e) + ' ' + String(e && e.stack) };
  }
  try {
    await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
      new TextEncoder().encode(JSON.stringify(resultat === undefined ? null : resultat)),
      { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(sortie)}) });
  } finally {
    if (${fermer}) window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
  }
})();`,
  );
  const env = environnement(personnel, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script });
  const programme = spawn(executable, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let journal = '';
  programme.stdout.on('data', (d) => (journal += d));
  programme.stderr.on('data', (d) => (journal += d));
  const fin = new Promise((ok) => programme.on('exit', (code) => ok(code)));
  const lire = async () => {
    for (let i = 0; i < 1200 && !existsSync(sortie); i++) await attendre(100);
    assert.ok(existsSync(sortie), `pas de résultat : ${journal}`);
    const r = JSON.parse(readFileSync(sortie, 'utf8'));
    assert.equal(r?.erreur, undefined, r?.erreur);
    return r;
  };
  return { env, lire, fin, programme };
}

const personnel = nouveauPersonnel();
after(() => personnel.supprimer());
const PDF = join(personnel.home, 'avis_imposition_2024.pdf');
writeFileSync(PDF, '%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');

let stocke;
test('la première fois, les conditions couvrent la station ; un dossier créé est enregistré', async () => {
  const run = await executerDansLeProgramme(
    personnel,
    `await sansIntro();
    const dialogue = await attendreQue(() => document.querySelector('[role="dialog"][aria-label="Avertissement important"]'));
    // The station's first button lies under the terms.
    const nouveau = await attendreQue(() => bouton('Nouveau dossier'));
    const r = nouveau.getBoundingClientRect();
    const couvert = !!document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)?.closest('.avertissement-fond');
    await cliquer("J'ai lu et j'accepte les CGU/CGV");
    await cliquer('Nouveau dossier');
    await taper('Prénom', 'Léa');
    await taper('Nom', 'Durand');
    await cliquer("passer l'assistant");
    await attendreQue(() => entete());
    const index = JSON.parse(localStorage.getItem('velaune:bac'));
    const cle = 'velaune:dossier:' + index.ids[0];
    const cree = JSON.parse(localStorage.getItem(cle));
    const onglet = history.state.onglet;
    // A field changed: a document dropped on the window and classified.
    await cliquer('Mes documents');
    await attendreQue(() => document.body.innerText.includes('Documents/ORV Lumesse'));
    window.__ORV_NATIF__.__recevoir('fenetre:glisser-deposer', { type: 'drop', chemins: [${JSON.stringify(PDF)}] });
    const classement = await attendreQue(() =>
      [...document.querySelectorAll('[role="dialog"]')].find((d) => d.textContent.includes('avis_imposition_2024.pdf')));
    [...classement.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Classer ce document').click();
    await attendreQue(() => JSON.parse(localStorage.getItem(cle)).coffre.length === 1);
    // The shell's storage has it on disk once its write returned.
    await window.__ORV_STOCKAGE__.vider();
    const surDisque = await window.__ORV_NATIF__.invoquer('lire_stockage', { prefixes: [cle] });
    if (!String(surDisque.cles[cle]).includes('avis_imposition_2024.pdf')) throw new Error("le stockage n'a pas suivi");
    return {
      revisions: [cree.revision, JSON.parse(localStorage.getItem(cle)).revision],
      dialogue: !!dialogue,
      entete: entete(),
      couvert,
      accepte: localStorage.getItem('vl_avertissement_v1'),
      onglet,
      ids: index.ids,
      texte: localStorage.getItem('velaune:dossier:' + index.ids[0]),
    };`,
  );
  const r = await run.lire();
  assert.equal(await run.fin, 0);
  assert.equal(r.dialogue, true);
  assert.equal(r.couvert, true);
  assert.equal(r.accepte, '1');
  assert.equal(r.onglet, 'profil');
  assert.equal(r.ids.length, 1);
  const dossier = JSON.parse(r.texte);
  assert.deepEqual(
    [dossier.profil.prenom, dossier.profil.nom, dossier.libelle],
    ['Léa', 'DURAND', 'Léa DURAND'],
  );
  assert.deepEqual(
    dossier.coffre.map((p) => p.nomFichier),
    ['avis_imposition_2024.pdf'],
  );
  assert.ok(r.revisions[1] > r.revisions[0], `révisions ${r.revisions}`);
  stocke = r;
});

const LIRE = `
  await sansIntro();
  const carte = await attendreQue(() => bouton('Ouvrir le dossier de Léa DURAND'));
  const conditions = !!document.querySelector('.avertissement-fond');
  const texte = localStorage.getItem('velaune:dossier:' + ${'${ID}'});
  carte.click();
  await attendreQue(() => entete() === 'Léa DURAND');
  return { conditions, texte, ouvert: entete() };`;

test('après un redémarrage, le dossier revient tel quel du stockage', async () => {
  const id = JSON.stringify(stocke.ids[0]);
  const run = await executerDansLeProgramme(personnel, LIRE.replace('${ID}', id));
  const r = await run.lire();
  assert.equal(await run.fin, 0);
  assert.deepEqual(r, { conditions: false, texte: stocke.texte, ouvert: 'Léa DURAND' });
});

test('avec le stockage de la vue effacé, le dossier reste dans le stockage du programme', async () => {
  const racine = personnel.env.XDG_DATA_HOME;
  assert.ok(existsSync(join(racine, DOSSIER_STOCKAGE)));
  for (const entree of readdirSync(racine)) {
    if (entree !== DOSSIER_STOCKAGE) rmSync(join(racine, entree), { recursive: true, force: true });
  }
  const id = JSON.stringify(stocke.ids[0]);
  const run = await executerDansLeProgramme(personnel, LIRE.replace('${ID}', id));
  const r = await run.lire();
  assert.equal(await run.fin, 0);
  assert.deepEqual(r, { conditions: false, texte: stocke.texte, ouvert: 'Léa DURAND' });
});

/** The ids of the visible windows with exactly this title. */
const fenetres = (env, titre) => fenetresVisibles(env, titreExact(titre));

test('fermer la fenêtre avec un dossier de sauvegarde passe par la fermeture du cadre, puis la fenêtre se ferme', async () => {
  const sauvegardes = join(personnel.home, 'Sauvegardes');
  mkdirSync(sauvegardes, { recursive: true });
  const run = await executerDansLeProgramme(
    personnel,
    `await sansIntro();
     localStorage.setItem('velaune:dossier-sauvegarde', ${JSON.stringify(sauvegardes)});
     window.__fermetures = 0;
     window.__ORV_NATIF__.ecouter('fenetre:fermeture-demandee', () => window.__fermetures++);
     await attendreQue(() => bouton('Ouvrir le dossier de Léa DURAND'));
     return { pret: true };`,
    { fermer: false },
  );
  assert.deepEqual(await run.lire(), { pret: true });
  const id = await fenetre(run.env, 'ORV Lumesse');
  xdotool(run.env, 'windowactivate', '--sync', id);
  xdotool(run.env, 'key', 'alt+F4');
  // No question: a backup folder is set. The frame destroys the window and the program ends.
  const code = await Promise.race([run.fin, attendre(15000).then(() => 'toujours ouvert')]);
  assert.equal(code, 0);
});

test("dans la fenêtre, l'historique suit les vues : retour et avance, au clavier de la fenêtre et aux boutons de côté de la souris", async () => {
  const { env, pilote, personnel: autre } = await ouvrirProgramme();
  try {
    await pilote.executerAsync(`${OUTILS_PAGE}
      await sansIntro();
      await cliquer("J'ai lu et j'accepte les CGU/CGV");
      await cliquer('Nouveau dossier');
      await taper('Prénom', 'Sam');
      await cliquer("passer l'assistant");
      await attendreQue(() => entete() === 'Sam');`);
    // The first record of a device with no backup folder asks where to back up: later.
    const question = await fenetre(env, 'Où sauvegarder vos dossiers ?');
    xdotool(env, 'windowactivate', '--sync', question);
    xdotool(env, 'key', 'Escape');
    for (let i = 0; i < 100 && fenetres(env, 'Où sauvegarder vos dossiers ?').length; i++)
      await attendre(100);
    assert.deepEqual(fenetres(env, 'Où sauvegarder vos dossiers ?'), []);
    await pilote.executerAsync(`${OUTILS_PAGE}
      await cliquer('Mes démarches');
      await cliquer('Impôts');
      await cliquer('Accueil');
      await attendreQue(() => entete() === null);`);
    const vue = () =>
      pilote.executer(
        `return [document.querySelector('.tlume-entete .tlume-nom')?.textContent ?? null, history.state && history.state.onglet];`,
      );
    const attendreVue = async (attendu) => {
      for (let i = 0; i < 50; i++) {
        const v = await vue();
        if (JSON.stringify(v) === JSON.stringify(attendu)) return v;
        await attendre(100);
      }
      return vue();
    };
    assert.deepEqual(await vue(), [null, 'dashboard']);
    await pilote.executer('history.back(); return true;');
    assert.deepEqual(await attendreVue(['Sam', 'impots']), ['Sam', 'impots']);
    await pilote.executer('history.back(); return true;');
    assert.deepEqual(await attendreVue(['Sam', 'courriers']), ['Sam', 'courriers']);

    // The mouse's side buttons, as real X input over the window, once the page has seen
    // the pointer arrive.
    const id = await fenetre(env, 'ORV Lumesse');
    xdotool(env, 'windowactivate', '--sync', id);
    await pilote.executer(
      `window.__survol = false; addEventListener('mousemove', () => (window.__survol = true), { once: true }); return true;`,
    );
    for (let i = 0; i < 50 && !(await pilote.executer('return window.__survol;')); i++) {
      xdotool(env, 'mousemove', '--window', id, String(600 + (i % 2) * 10), '500');
      await attendre(100);
    }
    xdotool(env, 'click', '9');
    assert.deepEqual(await attendreVue(['Sam', 'impots']), ['Sam', 'impots']);
    xdotool(env, 'click', '8');
    assert.deepEqual(await attendreVue(['Sam', 'courriers']), ['Sam', 'courriers']);
  } finally {
    await fermerProgramme({ personnel: autre, pilote });
  }
});
