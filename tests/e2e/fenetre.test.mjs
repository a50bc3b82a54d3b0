// The window's own dialogs and its close request, with real X input.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  activerFenetre,
  attendre,
  attendreQue,
  fenetre,
  fermerProgramme,
  ouvrirProgramme,
  xdotool,
} from './harnais.mjs';

let personnel, env, pilote;

before(async () => {
  ({ personnel, env, pilote } = await ouvrirProgramme());
});

after(() => fermerProgramme({ personnel, pilote }));

test('une question native répond selon le bouton choisi', async () => {
  await pilote.executer(`window.__reponses = [];
    const poser = () => window.__ORV_NATIF__.invoquer('plugin:dialog|message',
      { message: 'Supprimer ce document ?', title: 'Question test', kind: 'warning', buttons: 'YesNo' })
      .then((r) => window.__reponses.push(r));
    window.__poser = poser; poser();`);
  let id = await fenetre(env, 'Question test');
  await activerFenetre(env, id);
  xdotool(env, 'key', 'Return');
  await attendre(300);
  await pilote.executer('window.__poser();');
  id = await fenetre(env, 'Question test');
  await activerFenetre(env, id);
  xdotool(env, 'key', 'Escape');
  for (let i = 0; i < 30 && (await pilote.executer('return window.__reponses.length;')) < 2; i++)
    await attendre(100);
  assert.deepEqual(await pilote.executer('return window.__reponses;'), [true, false]);
});

test('la demande de fermeture passe à la page quand elle écoute, puis la page détruit la fenêtre', async () => {
  // A stored record: the frame then holds the close to ask for a backup folder first.
  await pilote.recharger(`localStorage.setItem('vl_avertissement_v1', '1');
    localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: ['d_a'], actifId: 'd_a' }));
    localStorage.setItem('velaune:dossier:d_a', JSON.stringify({ id: 'd_a', libelle: 'A', profil: {}, journal: [] }));`);
  await pilote.executer(`window.__fermetures = 0;
    window.__arreter = window.__ORV_NATIF__.ecouter('fenetre:fermeture-demandee', () => window.__fermetures++);`);
  // The frame holds the close only once it has the record: its card, or its tabs, are drawn.
  await attendreQue(
    () =>
      pilote.executer(`return !!document.querySelector('[aria-label^="Ouvrir le dossier"], .tabwrap .tab');`),
    'le cadre ne montre pas le dossier',
  );
  const id = await fenetre(env, 'ORV Lumesse');
  await activerFenetre(env, id);
  xdotool(env, 'key', 'alt+F4');
  // The window is still there: the page decides, and asks first.
  const question = await fenetre(env, 'Vos dossiers ne sont pas encore sauvegardés');
  assert.equal(await pilote.executer('return window.__fermetures;'), 1);
  assert.equal(await fenetre(env, 'ORV Lumesse'), id);
  // "Plus tard": the page destroys the window.
  await activerFenetre(env, question);
  xdotool(env, 'key', 'Escape');
  let partie = false;
  for (let i = 0; i < 50 && !partie; i++) {
    try {
      partie = xdotool(env, 'search', '--onlyvisible', '--name', '^ORV Lumesse$') === '';
    } catch {
      partie = true;
    }
    if (!partie) await attendre(100);
  }
  assert.equal(partie, true);
});
