// The language bar in Chromium: starting in French fetches no dictionary, and each
// language chosen fetches exactly its own file, once, with the Arabic face only for Arabic.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { avecPage, dictionnairesServis, fautesCritiques } from './outils.mjs';

const codesServis = (requetes) => dictionnairesServis(requetes).map((p) => p.slice(8, 10));
const policeArabe = (requetes) => requetes.filter((p) => /policeArabe|noto-sans-arabic/.test(p));
const policesServies = (requetes) =>
  requetes
    .filter((p) => p.endsWith('.woff2'))
    .map((p) => p.replace(/^\/assets\/(.*)-[\w-]{8}\.woff2$/, '$1'));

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
        assert.deepEqual(policeArabe(requetes), []);
        // French text fetches the Latin heavy face only: none of the other scripts' files.
        assert.deepEqual(policesServies(requetes), ['source-sans-3-latin-700-normal']);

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
        assert.deepEqual(policeArabe(requetes), []);

        // The bar now speaks German.
        await page.getByRole('button', { name: /Arbeitssprache wählen/ }).click();
        await page
          .getByRole('group', { name: 'Arbeitssprache wählen' })
          .getByRole('button', { name: 'العربية' })
          .click();
        await page.waitForFunction(() => document.documentElement.dir === 'rtl');
        await page.waitForFunction(() => document.fonts.check('16px "Noto Sans Arabic"', 'عربي'));
        assert.deepEqual(codesServis(requetes), ['de', 'ar']);
        assert.ok(
          policeArabe(requetes).some((p) => p.endsWith('.css')),
          'the Arabic stylesheet',
        );
        await capture('barre-langues-arabe');

        // Back to French and to Arabic again: both dictionaries are already in.
        await page.getByRole('button', { name: 'تبديل اللغة' }).click();
        await page.waitForFunction(() => document.documentElement.lang === 'fr');
        // The page's language changes first; the bar clears its notice on its next drawing.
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
});
