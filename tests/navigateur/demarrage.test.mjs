// The built page in a real browser: start-up, identity, language, intro, links.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { avecPage, dictionnairesServis, versionApp, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const attendreFinOuverture = (page, delai = 12000) =>
  page.waitForFunction(() => !document.getElementById('lume-ouverture'), null, { timeout: delai });

// The intro's course, from the marks it leaves on the page's timeline: what closed
// it tells a key or reduced motion from its safety delay, whatever the machine's load.
const causeFermeture = (page) =>
  page.evaluate(
    () => performance.getEntriesByType('mark').find((m) => m.name === 'lume-ouverture:fermee')?.detail?.cause,
  );

describe('start-up outside the shell', () => {
  it('shows the title, the icon and the application in French, fetching no dictionary', async () => {
    await avecPage({}, async ({ page, requetes, erreurs }) => {
      assert.equal(await page.title(), `ORV Lumesse · v${versionApp}`);
      const icone = await page.getAttribute('link[rel="icon"]', 'href');
      assert.match(icone, /^data:image\/svg\+xml,/);
      assert.deepEqual(
        await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]),
        ['fr', 'ltr'],
      );
      await page.waitForSelector('#root main');
      assert.equal(await page.textContent('#root .tlume-marque-nom'), 'ORV Lumesse');
      assert.deepEqual(dictionnairesServis(requetes), []);
      assert.deepEqual(erreurs, []);
    });
  });

  it('plays the intro film through once, then leaves the page usable', async () => {
    await avecPage({}, async ({ page, capture, erreurs }) => {
      await page.waitForSelector('#lume-ouverture video.lume-video');
      assert.equal(await page.textContent('#lume-ouverture .lume-passer'), 'Passer');
      const fin = page.evaluate(
        () =>
          new Promise((ok) =>
            document
              .querySelector('#lume-ouverture video')
              .addEventListener('ended', (e) => ok(e.target.duration)),
          ),
      );
      await page.waitForFunction(() => document.querySelector('#lume-ouverture video')?.currentTime > 2);
      await capture('ouverture-en-cours');
      // Closed because the film ended, not by the safety timeout or a decoding error.
      const duree = await fin;
      assert.ok(Math.abs(duree - 5.7) < 0.1, `durée du film : ${duree} s`);
      await attendreFinOuverture(page, 2000);
      await capture('apres-ouverture');
      const dessous = await page.evaluate(() => {
        const boite = document.querySelector('#root main').getBoundingClientRect();
        return document.elementFromPoint(boite.x + 2, boite.y + boite.height / 2)?.closest('#root') !== null;
      });
      assert.equal(dessous, true, 'the application is reachable once the intro is gone');
      assert.deepEqual(erreurs, []);
    });
  });

  it('under reduced motion shows no film and leaves on its short delay', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, requetes }) => {
      await attendreFinOuverture(page);
      // The overlay may be gone before the test even looks: its course is read
      // from the marks it leaves on the page's timeline.
      const marques = await page.evaluate(() =>
        Object.fromEntries(
          performance
            .getEntriesByType('mark')
            .filter((m) => m.name.startsWith('lume-ouverture:'))
            .map((m) => [m.name.slice('lume-ouverture:'.length), { t: m.startTime, cause: m.detail?.cause }]),
        ),
      );
      assert.ok(marques.affichee, 'the overlay was shown');
      // Closed by its short reduced-motion delay, not by the safety delay.
      assert.equal(marques.fermee?.cause, 'mouvement-reduit');
      assert.equal(marques.lecture, undefined, 'no film played');
      assert.equal(
        requetes.some((p) => p.endsWith('.mp4')),
        false,
      );
    });
  });

  it('Escape closes the intro', async () => {
    await avecPage({}, async ({ page }) => {
      await page.waitForSelector('#lume-ouverture');
      await page.keyboard.press('Escape');
      await attendreFinOuverture(page);
      assert.equal(await causeFermeture(page), 'touche');
    });
  });

  it('links navigate as in any browser', async () => {
    await avecPage({}, async ({ page, contexte }) => {
      await contexte.route('https://exemple.invalid/**', (route) =>
        route.fulfill({ contentType: 'text/html', body: '<title>ailleurs</title>' }),
      );
      await page.evaluate(() => {
        const a = document.createElement('a');
        a.href = 'https://exemple.invalid/aide';
        a.textContent = 'aide';
        document.body.append(a);
        a.click();
      });
      await page.waitForURL('https://exemple.invalid/aide');
    });
  });
});

describe('interface language at start', () => {
  it('a stored "ar" makes the page right to left and fetches exactly the Arabic dictionary', async () => {
    await avecPage({ stockage: { vl_langue: 'ar' } }, async ({ page, requetes, capture }) => {
      assert.deepEqual(
        await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]),
        ['ar', 'rtl'],
      );
      await page.waitForFunction(() =>
        performance.getEntriesByType('resource').some((e) => /\/ar-/.test(e.name)),
      );
      assert.deepEqual(
        dictionnairesServis(requetes).map((p) => p.slice(8, 10)),
        ['ar'],
      );
      // The dictionary can arrive before the main module has put the intro up.
      await page.waitForSelector('#lume-ouverture');
      await page.keyboard.press('Escape');
      await attendreFinOuverture(page);
      assert.equal(await causeFermeture(page), 'touche');
      await capture('demarrage-arabe');
    });
  });

  it('a stored code that is not offered starts in French', async () => {
    await avecPage({ stockage: { vl_langue: 'xx' } }, async ({ page, requetes }) => {
      await page.waitForSelector('#root main');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
      assert.deepEqual(dictionnairesServis(requetes), []);
    });
  });
});

describe('inside the shell (fake bridge)', () => {
  // The calls of the links and their dialogs (the frame makes its own calls at start).
  const appelsLiens = (page) =>
    page.evaluate(() =>
      window.__appelsNatifs.filter((a) => a.nom === 'ouvrir_lien' || a.nom === 'plugin:dialog|message'),
    );
  const cliquerLien = (page, href) =>
    page.evaluate((adresse) => {
      const a = document.createElement('a');
      a.setAttribute('href', adresse);
      document.body.append(a);
      a.click();
      a.remove();
    }, href);

  it('web, mail and telephone links go to ouvrir_lien and the page stays', async () => {
    await avecPage({ natif: { ouvrir_lien: null } }, async ({ page, url }) => {
      for (const href of ['HTTPS://EXEMPLE.FR/Aide', 'mailto:as@exemple.fr', 'tel:+33100000000']) {
        await cliquerLien(page, href);
      }
      await cliquerLien(page, '#plus-bas');
      await page.waitForFunction(
        () => window.__appelsNatifs.filter((a) => a.nom === 'ouvrir_lien').length >= 3,
      );
      assert.deepEqual(await appelsLiens(page), [
        { nom: 'ouvrir_lien', args: { url: 'HTTPS://EXEMPLE.FR/Aide' } },
        { nom: 'ouvrir_lien', args: { url: 'mailto:as@exemple.fr' } },
        { nom: 'ouvrir_lien', args: { url: 'tel:+33100000000' } },
      ]);
      assert.equal(page.url(), url + '#plus-bas');
    });
  });

  it('a link the system cannot open shows the native error dialog', async () => {
    const natif = {
      ouvrir_lien: { erreur: 'aucune application pour mailto' },
      'plugin:dialog|message': true,
    };
    await avecPage({ natif }, async ({ page }) => {
      await cliquerLien(page, 'mailto:as@exemple.fr');
      await page.waitForFunction(() => window.__appelsNatifs.some((a) => a.nom === 'plugin:dialog|message'));
      assert.deepEqual((await appelsLiens(page))[1], {
        nom: 'plugin:dialog|message',
        args: {
          message: "Impossible d'ouvrir le lien :\nmailto:as@exemple.fr\n\naucune application pour mailto",
          title: 'ORV Lumesse',
          kind: 'error',
        },
      });
    });
  });
});
