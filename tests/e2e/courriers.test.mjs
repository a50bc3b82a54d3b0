// The letters screen in the real program's window, reached as a user does (a stored
// record opened from the station, then "Mes démarches"): a letter prepared from a
// template, styled by real keyboard shortcuts and by the toolbar's buttons, recorded in
// the log, and its printed page handed to the web view's print; the trace asked for
// after printing lands in the record's documents.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { attendreQue, fenetre, fermerProgramme, ouvrirProgramme, racineDepot, xdotool } from './harnais.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';

const CAPTURES = join(racineDepot, 'build/captures');
let personnel, env, pilote;

/** Clicks the button of that accessible text (its label, else its text). */
const cliquer = (texte, dans = 'body') =>
  pilote.executer(
    `const [texte, dans] = arguments;
     const zone = [...document.querySelectorAll(dans)].at(-1);
     const b = [...zone.querySelectorAll('button')].find((x) => (x.getAttribute('aria-label') || x.textContent).trim() === texte);
     if (!b) throw new Error('pas de bouton ' + texte);
     b.click(); return true;`,
    [texte, dans],
  );

/** Selects the first occurrence of a text in the editor's zone, the zone focused. */
const selectionner = (texte) =>
  pilote.executer(
    `const zone = document.querySelector('.editeur-zone');
     zone.focus();
     const marche = document.createTreeWalker(zone, NodeFilter.SHOW_TEXT);
     for (let n = marche.nextNode(); n; n = marche.nextNode()) {
       const i = n.nodeValue.indexOf(arguments[0]);
       if (i < 0) continue;
       const r = document.createRange();
       r.setStart(n, i); r.setEnd(n, i + arguments[0].length);
       getSelection().removeAllRanges(); getSelection().addRange(r);
       return true;
     }
     throw new Error('absent : ' + arguments[0]);`,
    [texte],
  );

/** The runs of the preview's body under an element name. */
const styles = (balise) =>
  pilote.executer(
    `return [...document.querySelectorAll('.courriers-apercu .apercu-corps ' + arguments[0])].map((e) => e.textContent);`,
    [balise],
  );

const record = () => {
  const r = dossierRealiste(new Date());
  return {
    ...r,
    id: 'd_e2e',
    libelle: 'Nadia Martin',
    profil: {
      ...r.profil,
      adresse: '14 rue des Tanneurs, 33000 Bordeaux',
      organismes: r.profil.organismes.map((o) => (o.id === 'org_caf' ? { ...o, refClient: '2468135' } : o)),
    },
  };
};

before(async () => {
  ({ personnel, env, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-courriers' },
  }));
  await pilote.semerEtRecharger({
    vl_avertissement_v1: '1',
    'velaune:dossier:d_e2e': JSON.stringify(record()),
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_e2e'], actifId: null }),
  });
  await attendreQue(
    () =>
      pilote
        .executer(
          `const b = document.querySelector('[aria-label="Ouvrir le dossier de Nadia MARTIN"]');
           if (!b || document.getElementById('lume-ouverture')) return false;
           b.click(); return true;`,
        )
        .catch(() => false),
    "la carte du dossier n'apparaît pas",
  );
  await attendreQue(
    () =>
      pilote.executer(
        `const b = [...document.querySelectorAll('.tabbar button')].find((x) => x.textContent.trim() === 'Mes démarches');
         if (!b) return false; b.click(); return true;`,
      ),
    "pas d'onglet des démarches",
  );
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.courriers-carte');`),
    "l'écran des courriers n'apparaît pas",
  );
});

after(() => fermerProgramme({ personnel, pilote }));

test('une lettre de la CAF se met en gras, en italique et soulignée au clavier et par les boutons', async () => {
  await cliquer('Nouveau courrier' + "Partir d'un modèle fourni par le logiciel, puis l'adapter.");
  await pilote.executer(`document.querySelector('.courriers-dest').click(); return true;`);
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.courriers-chips .chip');`),
    'pas de motifs',
  );
  await cliquer("Demande d'aide exceptionnelle");
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.editeur-zone b, .editeur-zone');`),
    'pas de zone',
  );
  assert.equal(
    await pilote.executer(
      `return [...document.querySelectorAll('.courriers input')].find((i) => i.value.startsWith('Demande'))?.value;`,
    ),
    "Demande d'aide exceptionnelle (n° allocataire 2468135)",
  );

  // Real keys from the X server, the window focused on the zone.
  xdotool(env, 'windowactivate', '--sync', await fenetre(env, 'ORV Lumesse'));
  await selectionner('Madame, Monsieur,');
  xdotool(env, 'key', 'ctrl+b');
  await attendreQue(async () => (await styles('b')).includes('Madame, Monsieur,'), 'Ctrl+B sans effet');
  await selectionner('passagère');
  xdotool(env, 'key', 'ctrl+i');
  await attendreQue(async () => (await styles('i')).includes('passagère'), 'Ctrl+I sans effet');
  await selectionner('aide exceptionnelle');
  xdotool(env, 'key', 'ctrl+u');
  await attendreQue(async () => (await styles('u')).includes('aide exceptionnelle'), 'Ctrl+U sans effet');

  // The toolbar's buttons act on mouse down, the zone keeping its selection.
  for (const [texte, bouton, balise] of [
    ['quelles pièces', 'Gras (Ctrl+B)', 'b'],
    ['constituer la demande', 'Italique (Ctrl+I)', 'i'],
    ['Je vous remercie', 'Souligné (Ctrl+U)', 'u'],
  ]) {
    await selectionner(texte);
    await pilote.executer(
      `const b = document.querySelector('[aria-label="' + arguments[0] + '"]');
       b.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true })); return true;`,
      [bouton],
    );
    await attendreQue(async () => (await styles(balise)).includes(texte), `${bouton} sans effet`);
  }
});

test('la lettre consignée va au journal ; son impression prépare la page et laisse une trace dans les documents', async () => {
  await cliquer('Consigner au journal');
  const journal = await attendreQue(
    () =>
      pilote.executer(
        `const e = JSON.parse(localStorage.getItem('velaune:dossier:d_e2e')).courriersEnvoyes ?? [];
         return e.length ? e : null;`,
      ),
    "le courrier n'est pas consigné",
  );
  assert.equal(journal[0].statut, 'prepare');
  assert.match(journal[0].lettre.corps, /^\uE000Madame, Monsieur,\uE001/);

  mkdirSync(CAPTURES, { recursive: true });
  await cliquer('Imprimer / PDF');
  // The page to print is written into a hidden frame of the window.
  const page = await attendreQue(
    () =>
      pilote.executer(
        `const f = document.querySelector('iframe[aria-hidden="true"]');
         return f?.contentDocument?.body?.innerHTML ? f.contentDocument.documentElement.outerHTML : null;`,
      ),
    "pas de page d'impression",
  );
  assert.match(page, /Objet : Demande d'aide exceptionnelle \(n° allocataire 2468135\)/);
  assert.match(page, /<b>Madame, Monsieur,<\/b>/);

  // Then the trace question, in the page.
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('[role=alertdialog]');`),
    'pas de question de trace',
  );
  await cliquer('Garder', '[role=alertdialog]');
  await attendreQue(
    () =>
      pilote.executer(
        `return JSON.parse(localStorage.getItem('velaune:dossier:d_e2e')).coffre.some((p) => p.type === 'Courrier' && p.nomFichier.startsWith('courrier-caf-de-la-gironde-'));`,
      ),
    "la trace n'est pas rangée",
  );
  writeFileSync(join(CAPTURES, 'e2e-courriers.png'), await pilote.capture());
});
