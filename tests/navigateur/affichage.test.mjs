// Display of the built page: the theme follows the system's contrast preference, and
// the stored zoom is applied at start.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const racine = (page) =>
  page.evaluate(() => {
    const r = document.documentElement;
    return {
      livree: r.getAttribute('data-livree'),
      contraste: r.classList.contains('contraste-renforce'),
      slate: r.style.getPropertyValue('--slate'),
      verre: r.style.getPropertyValue('--verre'),
      bleu: r.style.getPropertyValue('--blue'),
    };
  });

describe('themes and contrast', () => {
  it('writes nothing at start, then follows the contrast preference both ways', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, capture }) => {
      await page.waitForSelector('#root main');
      assert.deepEqual(await racine(page), {
        livree: null,
        contraste: false,
        slate: '',
        verre: '',
        bleu: '',
      });
      await page.emulateMedia({ contrast: 'more' });
      await page.waitForFunction(() => document.documentElement.classList.contains('contraste-renforce'));
      assert.deepEqual(await racine(page), {
        livree: 'platine',
        contraste: true,
        slate: '#16243A',
        verre: 'rgba(255,255,255,.93)',
        bleu: '#2E5FC4',
      });
      // The stylesheet's own rule: no halos under more contrast.
      assert.equal(await page.evaluate(() => getComputedStyle(document.body, '::before').display), 'none');
      await capture('contraste-renforce');
      await page.emulateMedia({ contrast: 'no-preference' });
      await page.waitForFunction(() => !document.documentElement.classList.contains('contraste-renforce'));
      assert.deepEqual(await racine(page), {
        livree: 'platine',
        contraste: false,
        slate: '#1C2B42',
        verre: 'rgba(255,255,255,.64)',
        bleu: '#2E5FC4',
      });
    });
  });

  it('re-applies the theme named on the root', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page }) => {
      await page.waitForSelector('#root main');
      await page.evaluate(() => document.documentElement.setAttribute('data-livree', 'origine'));
      await page.emulateMedia({ contrast: 'more' });
      await page.waitForFunction(() => document.documentElement.classList.contains('contraste-renforce'));
      const r = await racine(page);
      assert.equal(r.livree, 'origine');
      assert.equal(r.bleu, '#0071e3');
      assert.equal(r.slate, '#16243A');
    });
  });
});

describe('stored zoom outside the shell', () => {
  for (const [stocke, zoom] of [
    ['1.25', '1.25'],
    ['1.3', ''],
  ]) {
    it(`a stored ${stocke} gives the page's CSS zoom "${zoom}"`, async () => {
      await avecPage(
        { stockage: { 'orv:zoom-interface': stocke }, mouvementReduit: true },
        async ({ page }) => {
          await page.waitForSelector('#root main');
          assert.equal(await page.evaluate(() => document.documentElement.style.zoom), zoom);
          assert.equal(await page.evaluate(() => localStorage.getItem('orv:zoom-interface')), stocke);
        },
      );
    });
  }
});
