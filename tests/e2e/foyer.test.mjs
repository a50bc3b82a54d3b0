// The household, budget and contacts screens in the real program: a household's record
// (a second adult gone three months ago, a child in alternating custody since) written
// to the web view's storage, opened from the station, each screen reached through the
// frame's tabs and kept as a screenshot under build/captures. Clicks are scripts.
// The net extract is printed to PDF through the print dialog by a plain run.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import {
  attendreFinProgramme,
  attendreQue,
  capturePdf,
  environnement,
  fermerProgramme,
  installerProgrammeFactice,
  lancer,
  lignesRecues,
  nouveauPersonnel,
  ouvrirProgramme,
  racineDepot,
  validerDialogueImpression,
} from './harnais.mjs';
import { dossierFoyer, placesEcrans, stockageFoyer } from '../navigateur/dossierFoyer.mjs';

let personnel, pilote, ouverts;
const captures = join(racineDepot, 'build/captures');

/** Shows a screen of the open record through the frame's tabs; resolves with the page's text. */
async function montrer(id) {
  const [onglet, sous] = placesEcrans[id];
  await pilote.executer(
    `const [onglet, sous] = arguments;
     document.querySelectorAll('.tabbar .tab')[onglet].click();
     if (sous !== null) setTimeout(() => document.querySelectorAll('.sousnav .souspill')[sous].click(), 0);
     return true;`,
    [onglet, sous],
  );
  await attendreQue(
    () =>
      pilote.executer(
        `const [onglet, sous] = arguments;
         const ok = document.querySelectorAll('.tabbar .tab')[onglet]?.classList.contains('on') &&
           (sous === null || document.querySelectorAll('.sousnav .souspill')[sous]?.classList.contains('on'));
         return ok ? document.body.innerText : '';`,
        [onglet, sous],
      ),
    `l'écran ${id} ne s'affiche pas`,
  );
  await pilote.executer('window.scrollTo(0, 0); return true;');
}

before(async () => {
  ({ personnel, pilote } = await ouvrirProgramme({
    preparer: (p) =>
      (ouverts = installerProgrammeFactice(p, ['x-scheme-handler/tel', 'x-scheme-handler/mailto'])),
  }));
  await pilote.recharger(
    `for (const [cle, valeur] of Object.entries(arguments[0])) localStorage.setItem(cle, valeur);`,
    [stockageFoyer(dossierFoyer(new Date()))],
  );
  // The card is pressed again until the record shows: a press while the frame still
  // starts up may find no listener yet.
  await attendreQue(
    () =>
      pilote.executer(
        `if (document.querySelector('.tab.on')) return true;
         document.querySelector('.st-carte-nom')?.click();
         return false;`,
      ),
    'le dossier ne s’ouvre pas',
    30000,
  );
  mkdirSync(captures, { recursive: true });
});

after(() => fermerProgramme({ personnel, pilote }));

test('the household screen gives the sentence and the consumption units of the household now', async () => {
  await montrer('profil');
  const resume = await pilote.executer(`return document.querySelector('.foyer-resume')?.innerText ?? '';`);
  assert.match(
    resume,
    /Séparé·e · 1 adulte · 1 enfant à charge \(Noé, \d ans\) · 1 en garde alternée \(Lina, \d+ ans\)/,
  );
  assert.match(resume, /2,5\s+personnes au foyer/);
  assert.match(resume, /dont garde alternée \(comptée 0,5\)/);
  assert.match(resume, /échelle OCDE : 1,45 UC/);
  writeFileSync(join(captures, 'programme-foyer-profil.png'), await pilote.capture());
  await pilote.executer(
    `document.querySelector('.foyer-resume').scrollIntoView({ block: 'center' }); return true;`,
  );
  writeFileSync(join(captures, 'programme-foyer-profil-resume.png'), await pilote.capture());
});

test('each budget and contacts screen shows the record, and looking stores nothing', async () => {
  const revision = () =>
    pilote.executer(
      `return JSON.parse(localStorage.getItem('velaune:dossier:d_foyer_roux')).revision ?? null;`,
    );
  const avant = await revision();
  const attendus = {
    net: /Le net du mois/,
    coach: /Épargne de sécurité[\s\S]*Vacances \(Juillet\)/,
    as: /Prochain rendez-vous[\s\S]*avec Mme Martin/,
    suivi: /Point sur le budget après le départ de M\. Benali/,
    organismes: /CAF de la Gironde[\s\S]*Atelier Durand/,
  };
  for (const [id, motif] of Object.entries(attendus)) {
    await montrer(id);
    // The page's text with what its fields hold (the notes are text areas).
    const texte = await pilote.executer(
      `return [document.body.innerText, ...[...document.querySelectorAll('input, textarea')].map((c) => c.value)].join('\\n');`,
    );
    assert.match(texte, motif, id);
    writeFileSync(join(captures, `programme-foyer-${id}.png`), await pilote.capture());
  }
  assert.equal(await revision(), avant);
});

/** Clicks the first button or link whose text (or accessible name) starts with `texte` inside the last element matching `dans`. */
const cliquer = (texte, dans = 'body', selecteur = 'button') =>
  attendreQue(
    () =>
      pilote.executer(
        `const [texte, dans, selecteur] = arguments;
         const zone = [...document.querySelectorAll(dans)].at(-1);
         const b = zone && [...zone.querySelectorAll(selecteur)].find((x) => (x.getAttribute('aria-label') || x.textContent).trim().startsWith(texte));
         if (!b) return false;
         b.click(); return true;`,
        [texte, dans, selecteur],
      ),
    `pas de « ${texte} » dans ${dans}`,
  );

test('call and mail links go to the programs of the user, with the digits of the number and the address alone', async () => {
  await montrer('as');
  await cliquer('Fiches des accompagnants', 'body', 'summary');
  await cliquer("L'appeler");
  await cliquer('05 56 10 20 30', '[role=dialog]', 'a');
  await cliquer('Fermer', '[role=dialog]');
  await cliquer('Lui envoyer un e-mail');
  await cliquer('Ouvrir ma messagerie', '[role=dialog]', 'a');
  assert.deepEqual(await lignesRecues(ouverts, 2), ['tel:0556102030', 'mailto:c.martin@ccas-exemple.fr']);
});

test('the net extract printed through the print dialog gives a PDF with its months, totals and detail rows', async () => {
  // A plain run (a view driven by WebDriver gets no print dialog), on a profile whose
  // durable mirror holds the record: the page opens it, shows the net screen, notes
  // the rows of the extract it previews, prints, then closes the window once the
  // print frame is gone.
  const executer = promisify(execFile);
  const imprimeur = nouveauPersonnel();
  const sortie = join(imprimeur.home, 'extrait.pdf');
  const apercu = join(imprimeur.home, 'apercu.json');
  const script = join(imprimeur.home, 'imprimer.js');
  const miroir = join(imprimeur.env.XDG_DATA_HOME, 'ORV Lumesse - sauvegarde locale');
  mkdirSync(miroir, { recursive: true });
  writeFileSync(join(miroir, 'espace-local.json'), JSON.stringify(stockageFoyer(dossierFoyer(new Date()))));
  const [onglet, sous] = placesEcrans.net;
  writeFileSync(
    script,
    `(async () => {
      const pause = () => new Promise((r) => setTimeout(r, 100));
      const bouton = (texte) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === texte);
      for (let i = 0; i < 600 && !document.querySelector('.tab.on'); i++) {
        document.querySelector('.st-carte-nom')?.click();
        await pause();
      }
      document.querySelectorAll('.tabbar .tab')[${onglet}].click();
      await pause();
      document.querySelectorAll('.sousnav .souspill')[${sous}].click();
      for (let i = 0; i < 300 && !bouton('Imprimer / PDF'); i++) await pause();
      const lignes = [...document.querySelectorAll('.net-apercu tbody tr')].map((tr) =>
        [...tr.children].map((c) => c.textContent.trim()));
      await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier', new TextEncoder().encode(JSON.stringify(lignes)),
        { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(apercu)}) });
      bouton('Imprimer / PDF').click();
      for (let i = 0; i < 20 && !document.querySelector('iframe'); i++) await pause();
      while (document.querySelector('iframe')) await pause();
      window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
    })();`,
  );
  const env = environnement(imprimeur, {
    ORV_AUTOMATISATION: '',
    ORV_TEST_SCRIPT: script,
    ORV_TEST_IMPRESSION: sortie,
  });
  const fin = lancer(env);
  try {
    await validerDialogueImpression(env);
  } finally {
    const r = await fin;
    assert.equal(r.code, 0, r.sortie);
  }
  assert.ok(existsSync(sortie), 'pas de PDF imprimé');
  const lignes = JSON.parse(readFileSync(apercu, 'utf8'));
  const { stdout: brut } = await executer('pdftotext', ['-raw', sortie, '-']);
  const texte = brut.replace(/\s+/g, ' ');
  assert.match(texte, /Mes dépenses mois par mois/);
  // The preview's rows: the months with lines, the total and average, the detail of the last month.
  const mois = lignes.filter((l) => /^[A-ZÉ][a-zéû]+ \d{4}$/.test(l[0]));
  assert.ok(mois.length >= 3, JSON.stringify(lignes));
  assert.ok(
    lignes.some((l) => /^Total/.test(l[0])),
    JSON.stringify(lignes),
  );
  // Every previewed row is on the page, its cells in order (read in the page's own
  // order, where a long label may wrap within its cell).
  const espaces = (c) => c.replace(/\s+/g, ' ').trim();
  for (const ligne of lignes) {
    assert.ok(texte.includes(espaces(ligne.filter(Boolean).join(' '))), ligne.join(' | '));
  }
  // The extract alone is printed, not the window's own page.
  assert.doesNotMatch(texte, /Le net du mois|Imprimer \/ PDF/);
  assert.ok(statSync(await capturePdf(sortie, 'programme-foyer-extrait-pdf')).size > 1000);
  await attendreFinProgramme(imprimeur.home);
  imprimeur.supprimer();
});
