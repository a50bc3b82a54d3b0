// The language bar in Chromium: starting in French fetches no dictionary, and each
// language chosen fetches exactly its own file, once, with the Arabic face only for Arabic.
// Cyrillic and Greek are drawn by the carried faces in every weight, fetched only then.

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

  it('draws Cyrillic and Greek with the carried faces in every weight the interface uses', async () => {
    await avecPage(
      { stockage: { vl_avertissement_v1: '1', vl_langue: 'uk' } },
      async ({ page, requetes, erreurs }) => {
        await page.waitForSelector('#root main');
        await page.getByRole('button', { name: 'Мови' }).waitFor({ timeout: 20000 });
        // Greek and Russian as record data would bring them, beside the Ukrainian interface.
        const poids = [400, 500, 600, 700, 800];
        const textes = { uk: 'Ґрунт їжі', ru: 'Съешь ещё', el: 'Ψυχοφθόρα βδελυγμία' };
        await page.evaluate(
          ([poids, textes]) => {
            const boite = document.createElement('div');
            boite.id = 'essai-ecritures';
            for (const p of poids)
              for (const [code, texte] of Object.entries(textes)) {
                const ligne = document.createElement('p');
                ligne.lang = code;
                ligne.style.font = `${p} 16px var(--sans)`;
                ligne.dataset.cas = `${code} ${p}`;
                ligne.textContent = texte;
                boite.append(ligne);
              }
            document.body.append(boite);
          },
          [poids, textes],
        );
        await page.evaluate(() => document.fonts.ready);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('DOM.enable');
        await cdp.send('CSS.enable');
        const { root } = await cdp.send('DOM.getDocument');
        const { nodeIds } = await cdp.send('DOM.querySelectorAll', {
          nodeId: root.nodeId,
          selector: '#essai-ecritures p',
        });
        const dessinees = [];
        for (const nodeId of nodeIds) {
          const { attributes } = await cdp.send('DOM.getAttributes', { nodeId });
          const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
          const cas = attributes[attributes.indexOf('data-cas') + 1];
          // Every letter (the space apart) from the carried faces, never from a system fallback.
          const lettres = cas.startsWith('uk') ? 8 : cas.startsWith('ru') ? 8 : 18;
          const portees = fonts.filter((f) => f.isCustomFont).reduce((n, f) => n + f.glyphCount, 0);
          if (portees < lettres) dessinees.push(`${cas}: ${JSON.stringify(fonts)}`);
        }
        assert.deepEqual(dessinees, []);
        const servies = policesServies(requetes);
        for (const attendue of ['cyrillic-400', 'cyrillic-600', 'cyrillic-700', 'greek-400', 'greek-700'])
          assert.ok(servies.includes(`source-sans-3-${attendue}-normal`), `${attendue} in ${servies}`);
        assert.deepEqual(erreurs, []);
      },
    );
  });
});
