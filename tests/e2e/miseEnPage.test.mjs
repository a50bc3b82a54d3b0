// The record view in the real program, on a screen of the window's smallest size
// (ORV_ECRAN=1024x640, set for this file by the test list) and at the shell's 150 %:
// on each tab of a realistic record nothing runs off sideways and nothing, the
// floating discs included, is drawn over a control. Captures kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { controlesCouverts } from '../navigateur/controlesCouverts.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';
import { attendre, attendreQue, fermerProgramme, ouvrirProgramme, racineDepot } from './harnais.mjs';

let personnel, pilote;

before(async () => {
  ({ personnel, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-mise-en-page' },
  }));
  const dossier = { ...dossierRealiste(new Date()), id: 'd_martin', libelle: 'Famille Martin' };
  await pilote.semerEtRecharger({
    vl_avertissement_v1: '1',
    'orv:zoom-interface': '1.5',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }),
    'velaune:dossier:d_martin': JSON.stringify(dossier),
  });
  await attendreQue(
    () =>
      pilote.executer(
        `if (document.getElementById('lume-ouverture')) return false;
         document.querySelector('[aria-label="Ouvrir le dossier de Nadia MARTIN"]')?.click();
         return !!document.querySelector('.tabwrap .tab');`,
      ),
    "le dossier ne s'ouvre pas",
  );
});

after(() => fermerProgramme({ personnel, pilote }));

test('every tab of the record at 1024 × 640 and 150 %: nothing covered, nothing off the side', async () => {
  // The shell's zoom: the page is two thirds as wide in its own pixels.
  const largeur = await attendreQue(async () => {
    const l = await pilote.executer('return window.innerWidth;');
    return l < 700 ? l : 0;
  }, "le zoom de 150 % n'est pas appliqué");
  assert.ok(largeur > 600, `largeur ${largeur}`);
  // The language bar comes up a few seconds after the first card.
  await attendreQue(
    () => pilote.executer(`return !!document.querySelector('.bl-replie');`),
    'pas de barre des langues',
  );
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  const n = await pilote.executer(`return document.querySelectorAll('.tabwrap .tab').length;`);
  assert.ok(n >= 10);
  const fautes = [];
  for (let i = 0; i < n; i++) {
    await pilote.executer(`document.querySelectorAll('.tabwrap .tab')[arguments[0]].click();`, [i]);
    await attendre(400);
    const { debordement, couverts } = await pilote.executerAsync(
      `return await (${controlesCouverts})();`,
      [],
      180000,
    );
    if (debordement > 1) fautes.push(`onglet ${i + 1}: la page déborde de ${debordement} px`);
    for (const c of couverts) fautes.push(`onglet ${i + 1}: couvert ${c}`);
    writeFileSync(join(dossier, `programme-mise-en-page-${i + 1}.png`), await pilote.capture());
  }
  assert.deepEqual(fautes, []);
});
