// The language bar in Chromium: starting in French fetches no dictionary and no face
// but the Latin heavy weight, and each language chosen fetches exactly its own file,
// once, with a script's face only for the language written in it.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { avecPage, dictionnairesServis, fautesCritiques, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const codesServis = (requetes) => dictionnairesServis(requetes).map((p) => p.slice(8, 10));
/** The faces' stylesheets and font files served, by name without their content hash. */
const polices = (requetes) =>
  requetes
    .filter((p) => /\.woff2$|\/(arabe|chinois|devanagari|tamoul)-[\w-]{8}\.css$/.test(p))
    .map((p) => p.replace(/^\/assets\//, '').replace(/-[\w-]{8}(\.\w+)$/, '$1'));
const policeArabe = (requetes) => polices(requetes).filter((p) => /^(arabe|noto-sans-arabic)/.test(p));
// The only face a French start fetches: the heavy weight of its Latin text.
const policesFrancaises = (requetes) => polices(requetes).filter((p) => !/^source-sans-3-latin-/.test(p));

describe('the language bar', () => {
  it('fetches nothing in French, then exactly the file of each language chosen', async () => {
    await avecPage(
      { stockage: { vl_avertissement_v1: '1' } },
      async ({ page, requetes, capture, erreurs }) => {
        await page.waitForSelector('#root main');
        await page.keyboard.press('Escape');
        const langues = page.getByRole('button', { name: 'Langues' });
        await langues.waitFor({ timeout: 20000 });
        assert.deepEqual(codesServis(requetes), []);
        assert.deepEqual(policesFrancaises(requetes), []);

        await langues.click();
        const travail = page.getByRole('button', { name: /Choisir la langue de travail/ });
        assert.equal(await travail.getAttribute('title'), 'Anglais');
        await travail.click();
        const eventail = page.getByRole('group', { name: 'Choisir la langue de travail' });
        assert.equal(await eventail.getByRole('button').count(), 21);
        assert.deepEqual(await fautesCritiques(page), []);
        await capture('barre-langues-eventail');

        await eventail.getByRole('button', { name: 'Deutsch' }).click();
        await page.waitForFunction(() => document.documentElement.lang === 'de');
        await page.locator('.bl-annonce[role="status"] .bl-avis', { hasText: 'Deutsch' }).waitFor();
        await page.waitForFunction(() =>
          performance.getEntriesByType('resource').some((e) => /\/de-/.test(e.name)),
        );
        assert.deepEqual(codesServis(requetes), ['de']);
        assert.deepEqual(policesFrancaises(requetes), []);

        // The bar now speaks German.
        await page.getByRole('button', { name: /Arbeitssprache wählen/ }).click();
        await page
          .getByRole('group', { name: 'Arbeitssprache wählen' })
          .getByRole('button', { name: 'العربية' })
          .click();
        await page.waitForFunction(() => document.documentElement.dir === 'rtl');
        await page.waitForFunction(() => document.fonts.check('16px "Noto Sans Arabic"', 'عربي'));
        assert.deepEqual(codesServis(requetes), ['de', 'ar']);
        assert.ok(policeArabe(requetes).includes('arabe.css'), 'the Arabic stylesheet');
        assert.deepEqual(
          policesFrancaises(requetes).filter((p) => !policeArabe(requetes).includes(p)),
          [],
        );
        await capture('barre-langues-arabe');

        // Back to French and to Arabic again: both dictionaries are already in.
        await page.getByRole('button', { name: 'تبديل اللغة' }).click();
        await page.waitForFunction(() => document.documentElement.lang === 'fr');
        // the notice goes with the translation (React may draw it a moment after the page's language)
        await page.waitForFunction(
          () => document.querySelector('.bl-annonce[role="status"]')?.textContent === '',
        );
        await page.getByRole('button', { name: 'Basculer la langue' }).click();
        await page.waitForFunction(() => document.documentElement.lang === 'ar');
        assert.deepEqual(codesServis(requetes), ['de', 'ar']);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  for (const [code, famille, texte, siens] of [
    ['zh', 'Noto Sans SC', '一月', /^(chinois\.css|noto-sans-sc-\d+\.woff2)$/],
    ['hi', 'Noto Sans Devanagari', 'हिन्दी', /^(devanagari\.css|noto-sans-devanagari-)/],
    ['ta', 'Noto Sans Tamil', 'தமிழ்', /^(tamoul\.css|noto-sans-tamil-)/],
  ]) {
    it(`a start in ${code} fetches its own face and no other`, async () => {
      await avecPage(
        { stockage: { vl_avertissement_v1: '1', vl_langue: code } },
        async ({ page, requetes, erreurs }) => {
          await page.waitForSelector('#root main');
          // the face is declared once its stylesheet is in; its file must draw the language's letters
          await page.waitForFunction(
            async ([f, t]) =>
              (await document.fonts.load(`16px "${f}"`, t)).length > 0 &&
              document.fonts.check(`16px "${f}"`, t),
            [famille, texte],
          );
          const etrangeres = policesFrancaises(requetes);
          assert.ok(
            etrangeres.some((p) => p.endsWith('.css')) && etrangeres.some((p) => p.endsWith('.woff2')),
          );
          assert.deepEqual(
            etrangeres.filter((p) => !siens.test(p)),
            [],
          );
          assert.deepEqual(erreurs, []);
        },
      );
    });
  }
});
