// Display inside the real program: the interface's zoom goes through the shell's zoom
// command, so the page's own width in CSS pixels shrinks by the level.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { attendre, fermerProgramme, ouvrirProgramme } from './harnais.mjs';

let personnel, pilote;

before(async () => {
  ({ personnel, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-affichage' },
  }));
});

after(() => fermerProgramme({ personnel, pilote }));

const largeur = () => pilote.executer('return window.innerWidth;');

async function recharger() {
  await pilote.recharger();
}

test('a stored level is applied at start through the shell zoom command', async () => {
  const normale = await largeur();
  assert.equal(await pilote.executer('return document.documentElement.style.zoom;'), '');
  await pilote.executer(`localStorage.setItem('orv:zoom-interface', '1.25');`);
  await recharger();
  let mesuree = 0;
  for (let i = 0; i < 50 && Math.abs(normale / (mesuree || normale) - 1.25) > 0.01; i++) {
    await attendre(100);
    mesuree = await largeur();
  }
  assert.equal(Math.round((normale / mesuree) * 100) / 100, 1.25);
  // The shell zooms the view itself: no CSS zoom on the page.
  assert.equal(await pilote.executer('return document.documentElement.style.zoom;'), '');
  await pilote.executerAsync(
    `await window.__ORV_NATIF__.invoquer('plugin:webview|set_webview_zoom', { value: 1 });`,
  );
  assert.equal(await largeur(), normale);
});
