// The interface's first layer in the real window: the intro, links handed to
// the system, the page's language and direction.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  Pilote,
  nouveauPersonnel,
  environnement,
  attendre,
  installerProgrammeFactice,
  lignesRecues,
} from './harnais.mjs';

let personnel, pilote, journalLiens;

before(async () => {
  personnel = nouveauPersonnel({ animations: true });
  // The user's browser, mail and telephone programs.
  journalLiens = installerProgrammeFactice(
    personnel,
    ['http', 'https', 'mailto', 'tel'].map((s) => `x-scheme-handler/${s}`),
  );
  pilote = await Pilote.demarrer(environnement(personnel));
  await pilote.ouvrir();
});

after(async () => {
  await pilote?.arreter();
  personnel?.supprimer();
});

test("l'intro se joue une fois puis laisse la page utilisable", async () => {
  const etat = await pilote.executerAsync(`
    const voile = document.getElementById('lume-ouverture');
    const video = voile && voile.querySelector('video');
    const vu = { present: !!voile, joue: false };
    if (video) {
      for (let i = 0; i < 50 && !(video.currentTime > 0); i++) await new Promise((r) => setTimeout(r, 100));
      vu.joue = video.currentTime > 0;
    }
    for (let i = 0; i < 120 && document.getElementById('lume-ouverture'); i++) await new Promise((r) => setTimeout(r, 100));
    vu.parti = !document.getElementById('lume-ouverture');
    return vu;`);
  assert.deepEqual(etat, { present: true, joue: true, parti: true });
  assert.equal(await pilote.executer(`return document.getElementById('root').childElementCount > 0;`), true);
});

test('un clic sur un lien web, courriel ou téléphone passe au programme du système', async () => {
  await pilote.executerAsync(`
    for (const href of ['https://exemple.fr/aide?x=1', 'mailto:contact@exemple.fr', 'tel:+33102030405', 'javascript:alert(1)']) {
      const a = document.createElement('a');
      a.href = href;
      a.textContent = href;
      document.body.appendChild(a);
      a.click();
      a.remove();
    }`);
  assert.deepEqual((await lignesRecues(journalLiens, 3)).sort(), [
    'https://exemple.fr/aide?x=1',
    'mailto:contact@exemple.fr',
    'tel:+33102030405',
  ]);
  // The page itself stayed where it was.
  assert.match(await pilote.executer('return location.href;'), /^orv:\/\/lumesse\//);
});

test('une langue écrite de droite à gauche retourne la page', async () => {
  await pilote.executer(`localStorage.setItem('vl_langue', 'ar'); location.reload();`);
  await attendre(500);
  await pilote.attendrePage();
  assert.deepEqual(
    await pilote.executer('return [document.documentElement.dir, document.documentElement.lang];'),
    ['rtl', 'ar'],
  );
  await pilote.executer(`localStorage.setItem('vl_langue', 'xx'); location.reload();`);
  await attendre(500);
  await pilote.attendrePage();
  assert.deepEqual(
    await pilote.executer('return [document.documentElement.dir, document.documentElement.lang];'),
    ['ltr', 'fr'],
  );
});

test('les montants s’écrivent dans la page comme dans les tests de l’interface', async () => {
  // The same fr-FR formats the record model uses; its unit tests pin Node's output.
  const cas = [
    [1234.5, 2],
    [-1500, 0],
    [1234567, 0],
    [0.5, 2],
  ];
  const page = await pilote.executer(
    `return arguments[0].map(([n, d]) => new Intl.NumberFormat('fr-FR', { minimumFractionDigits: d, maximumFractionDigits: d }).format(n) + ' €');`,
    [cas],
  );
  const node = cas.map(
    ([n, d]) =>
      new Intl.NumberFormat('fr-FR', { minimumFractionDigits: d, maximumFractionDigits: d }).format(n) + ' €',
  );
  assert.deepEqual(page, node);
  assert.equal(page[0], '1\u202f234,50 €');
});
