// The application frame drawn by Chromium: the terms over the station at first start,
// the record view with its navigation tabs on a realistic record, by keyboard, at the
// window's smallest size and at a large one, at 150 % and right to left, with axe-core
// over each view.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, fautesCritiques, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const realiste = dossierRealiste();
const dossier = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  // A situation of the household table, so that its sentence reads as the user sees it.
  profil: { ...realiste.profil, foyer: { ...realiste.profil.foyer, situation: 'separe' } },
};
const stockageAvecDossier = (plus = {}) => ({
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }),
  'velaune:dossier:d_martin': JSON.stringify(dossier),
  ...plus,
});

/** Opens the built page with the clock fixed and waits for the frame, the intro gone. */
async function ouvrir(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.waitForSelector('.tlume-barre');
}

describe('the frame in Chromium', () => {
  it('a first start shows the terms over the station; nothing under them can be reached', async () => {
    await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url, capture, erreurs }) => {
      await ouvrir(page, url);
      const dialogue = page.getByRole('dialog', { name: 'Avertissement important' });
      await dialogue.waitFor();
      // The station's button lies under the terms' layer.
      const couvert = await page.evaluate(() => {
        const b = [...document.querySelectorAll('button')].find((x) => x.textContent === 'Nouveau dossier');
        const r = b.getBoundingClientRect();
        return !!document
          .elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)
          ?.closest('.avertissement-fond');
      });
      assert.equal(couvert, true);
      // The keyboard stays in the dialog.
      for (let i = 0; i < 4; i++) await page.keyboard.press('Tab');
      assert.equal(
        await page.evaluate(() => !!document.activeElement?.closest('.avertissement-carte')),
        true,
      );
      await capture('cadre-conditions');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.getByRole('button', { name: "J'ai lu et j'accepte les CGU/CGV" }).click();
      await dialogue.waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => localStorage.getItem('vl_avertissement_v1')), '1');
      assert.deepEqual(erreurs, []);
    });
  });

  for (const [largeur, hauteur] of [
    [1024, 640],
    [1600, 1000],
  ]) {
    it(`the record view with its tabs at ${largeur}×${hauteur}, reached by keyboard`, async () => {
      await avecPage(
        { mouvementReduit: true, ouvrir: false, stockage: stockageAvecDossier() },
        async ({ page, url, capture, erreurs }) => {
          await page.setViewportSize({ width: largeur, height: hauteur });
          await ouvrir(page, url);
          const carte = page.getByRole('button', { name: 'Ouvrir le dossier de Nadia MARTIN' });
          await carte.focus();
          await page.keyboard.press('Enter');
          await page.getByRole('button', { name: 'Mes démarches' }).focus();
          await page.keyboard.press('Enter');
          await page.getByRole('button', { name: 'Impôts' }).click();
          assert.equal(
            await page.getByRole('heading', { level: 1 }).first().textContent(),
            "Préparer ma déclaration d'impôts",
          );
          // The strip keeps the active tab in view.
          const visible = await page.evaluate(() => {
            const bande = document.querySelector('.tabbar').getBoundingClientRect();
            const actif = document.querySelector('.tab.on').getBoundingClientRect();
            return actif.left >= bande.left - 2 && actif.right <= bande.right + 2;
          });
          assert.equal(visible, true);
          await capture(`cadre-dossier-${largeur}x${hauteur}`);
          assert.deepEqual(await fautesCritiques(page), []);
          assert.deepEqual(erreurs, []);
        },
      );
    });
  }

  it('at 150 % and right to left the record view keeps its tabs and its header', async () => {
    await avecPage(
      {
        mouvementReduit: true,
        ouvrir: false,
        stockage: stockageAvecDossier({ 'orv:zoom-interface': '1.5', vl_langue: 'ar' }),
      },
      async ({ page, url, capture }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrir(page, url);
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        // The station is drawn again in Arabic once its dictionary is in.
        await page.getByRole('button', { name: 'فتح ملف Nadia MARTIN' }).click();
        await page.locator('.tab.on').waitFor();
        // The shade marks the side where more tabs wait: the left, in a right-to-left page.
        assert.equal(await page.locator('.tabwrap .fl').count(), 1);
        // The card was scrolled to; the record starts at its top, its name in view.
        assert.equal(await page.evaluate(() => document.documentElement.scrollTop), 0);
        assert.ok(await page.locator('.tlume-nom').isVisible());
        await capture('cadre-dossier-150-rtl');
      },
    );
  });

  // The text-size dial and the privacy veil's button float at the window's right edge in
  // both directions: at the smallest window, and at 150 % where the page is narrower
  // still, the tab strip and the sub-tabs stop short of them.
  for (const [sens, langue, zoom] of [
    ['ltr', 'fr', '1'],
    ['ltr', 'fr', '1.5'],
    ['rtl', 'ar', '1'],
    ['rtl', 'ar', '1.5'],
  ]) {
    it(`the floating discs never cover the tabs (${sens}, zoom ${zoom}, 1024×640)`, async () => {
      const plus = { vl_langue: langue, ...(zoom === '1' ? {} : { 'orv:zoom-interface': zoom }) };
      await avecPage(
        { mouvementReduit: true, ouvrir: false, stockage: stockageAvecDossier(plus) },
        async ({ page, url, capture }) => {
          await page.setViewportSize({ width: 1024, height: 640 });
          await ouvrir(page, url);
          assert.equal(await page.evaluate(() => document.documentElement.dir), sens);
          const carte = langue === 'ar' ? 'فتح ملف Nadia MARTIN' : 'Ouvrir le dossier de Nadia MARTIN';
          await page.getByRole('button', { name: carte }).click();
          await page.locator('.tab.on').waitFor();
          // "Mon net", a group with sub-tabs, so that both rows are drawn.
          await page.locator('.tab').nth(4).click();
          await page.locator('.sousnav').waitFor();
          const chevauchements = await page.evaluate(() => {
            const boite = (e) => e.getBoundingClientRect();
            const croise = (a, b) =>
              a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            const disques = [...document.querySelectorAll('.cadran-taille, .vgl-pastille')].map(boite);
            const rangees = [
              ...document.querySelectorAll('.cadre-dossier .tabwrap, .cadre-dossier .sousnav'),
            ];
            return {
              disques: disques.length,
              rangees: rangees.length,
              couverts: rangees.flatMap((r, i) => disques.filter((d) => croise(boite(r), d)).map(() => i)),
            };
          });
          assert.deepEqual(chevauchements, { disques: 2, rangees: 2, couverts: [] });
          await capture(`cadre-disques-${sens}-${zoom === '1' ? '100' : '150'}`);
        },
      );
    });
  }
});
