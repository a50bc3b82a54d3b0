// The component gallery in Chromium: its capture is kept for the eye, and the shared
// components are driven as a user would.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const depot = fileURLToPath(new URL('../..', import.meta.url));
const GALERIE = process.env.ORV_GALERIE_DIST ?? join(depot, 'build/galerie-dist');
const ouvrir = { dist: GALERIE, chemin: 'galerie/index.html' };

before(() => {
  execFileSync(
    'npx',
    ['--no-install', 'vite', 'build', '--config', 'vite.galerie.config.ts', '--logLevel', 'warn'],
    {
      cwd: depot,
      env: { ...process.env, ORV_GALERIE_DIST: GALERIE },
      stdio: 'inherit',
    },
  );
});

const pret = (page) => page.waitForSelector('#icones .galerie-icone');

describe('component gallery', () => {
  it('draws every icon, the "?" for an unknown name, and is kept as a capture', async () => {
    await avecPage(ouvrir, async ({ page, erreurs }) => {
      await pret(page);
      const etat = await page.evaluate(() => {
        const figures = [...document.querySelectorAll('#icones .galerie-icone')];
        return {
          n: figures.length,
          vides: figures.filter((f) => f.querySelector('svg').getBBox().width < 4).map((f) => f.dataset.nom),
          inconnues: [...document.querySelectorAll('[data-icone-inconnue]')].map((s) =>
            s.getAttribute('data-icone-inconnue'),
          ),
        };
      });
      assert.equal(etat.n, 93);
      assert.deepEqual(etat.vides, []);
      assert.deepEqual(etat.inconnues, ['nom_inconnu']);
      await page.screenshot({ path: join(depot, 'build/captures/galerie.png'), fullPage: true });
      await page.locator('#icones').screenshot({ path: join(depot, 'build/captures/galerie-icones.png') });
      assert.deepEqual(erreurs, []);
    });
  });

  it('an icon alone in a button sits at −3 px, one inside a sentence centres on the letters', async () => {
    await avecPage(ouvrir, async ({ page }) => {
      await pret(page);
      const [seule, texte] = await page.evaluate(() => [
        document.querySelector('#badges button svg').style.verticalAlign,
        document.querySelector('#badges p > svg').style.verticalAlign,
      ]);
      assert.equal(seule, '-3px');
      assert.equal(texte, 'calc(0.38em - 8px)');
    });
  });

  it('two modals: Escape closes only the upper one; the scroll bar comes back when both are gone', async () => {
    await avecPage(ouvrir, async ({ page, capture }) => {
      await pret(page);
      const debordement = () => page.evaluate(() => document.body.style.overflow);
      await page.getByRole('button', { name: 'Ouvrir une fenêtre' }).click();
      await page.getByRole('button', { name: 'Ouvrir une seconde fenêtre' }).click();
      await capture('galerie-deux-modales');
      assert.equal(await page.getByRole('dialog').count(), 2);
      assert.equal(await debordement(), 'hidden');
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog', { name: 'Seconde fenêtre' }).count(), 0);
      assert.equal(await page.getByRole('dialog', { name: 'Première fenêtre' }).count(), 1);
      assert.equal(await debordement(), 'hidden');
      // A press in the card released over the backdrop is a selection, not a close.
      const carte = await page.getByRole('dialog').boundingBox();
      await page.mouse.move(carte.x + 40, carte.y + 40);
      await page.mouse.down();
      await page.mouse.move(5, 5);
      await page.mouse.up();
      assert.equal(await page.getByRole('dialog').count(), 1);
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal(await debordement(), '');
    });
  });

  it('by keyboard: the focus goes into each modal, Tab and Shift+Tab stay inside, and it comes back on close', async () => {
    await avecPage(ouvrir, async ({ page }) => {
      await pret(page);
      const focus = () =>
        page.evaluate(() => {
          const a = document.activeElement;
          const dialogue = a?.closest('[role="dialog"]');
          const nom = a?.getAttribute('aria-label') || a?.textContent?.trim() || a?.tagName;
          return `${dialogue?.getAttribute('aria-labelledby') ? dialogue.querySelector('.modale-titre').textContent : '-'} / ${nom}`;
        });
      const ouvrir = page.getByRole('button', { name: 'Ouvrir une fenêtre' });
      await ouvrir.focus();
      await page.keyboard.press('Enter');
      await page.getByRole('dialog', { name: 'Première fenêtre' }).waitFor();
      assert.equal(
        await page.evaluate(() => document.activeElement.closest('label')?.textContent),
        'Nom du dossier',
      );
      const tours = [];
      for (let i = 0; i < 4; i++) {
        await page.keyboard.press('Tab');
        tours.push(await focus());
      }
      assert.deepEqual(tours, [
        'Première fenêtre / Ouvrir une seconde fenêtre',
        'Première fenêtre / Fermer',
        'Première fenêtre / INPUT',
        'Première fenêtre / Ouvrir une seconde fenêtre',
      ]);
      const retours = [];
      for (let i = 0; i < 3; i++) {
        await page.keyboard.press('Shift+Tab');
        retours.push(await focus());
      }
      assert.deepEqual(retours, [
        'Première fenêtre / INPUT',
        'Première fenêtre / Fermer',
        'Première fenêtre / Ouvrir une seconde fenêtre',
      ]);

      // A second modal holds the focus in its turn, and gives it back to the first.
      await page.keyboard.press('Enter');
      await page.getByRole('dialog', { name: 'Seconde fenêtre' }).waitFor();
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'dialog');
      for (const touche of ['Tab', 'Tab', 'Shift+Tab']) {
        await page.keyboard.press(touche);
        assert.equal(await focus(), 'Seconde fenêtre / Fermer');
      }
      await page.keyboard.press('Escape');
      assert.equal(await focus(), 'Première fenêtre / Ouvrir une seconde fenêtre');
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal(await focus(), '- / Ouvrir une fenêtre');
    });
  });

  it('confirmer: the in-app host first, then the browser dialog with title, blank line and message', async () => {
    await avecPage(ouvrir, async ({ page, capture }) => {
      await pret(page);
      await page.click('#demander');
      const carte = page.getByRole('alertdialog', { name: 'Supprimer' });
      await carte.waitFor();
      await capture('galerie-confirmation');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Annuler');
      await carte.getByRole('button', { name: 'Confirmer' }).click();
      assert.equal(await page.textContent('#resultat-question'), 'true');

      await page.getByLabel('Hôte monté').uncheck();
      const messages = [];
      page.on('dialog', (d) => {
        messages.push([d.type(), d.message()]);
        d.type() === 'confirm' ? d.dismiss() : d.accept();
      });
      await page.click('#demander');
      await page.waitForFunction(() => document.querySelector('#resultat-question').textContent === 'false');
      await page.click('#avertir');
      await page.waitForFunction(() => document.querySelector('#resultat-question').textContent === 'averti');
      assert.deepEqual(messages, [
        ['confirm', 'Supprimer\n\nLe dossier part à la corbeille.'],
        ['alert', 'Export\n\nLe fichier est enregistré.'],
      ]);
    });
  });

  it('inside the shell, without a host, confirmer asks the native dialog; if it fails, the browser', async () => {
    await avecPage({ ...ouvrir, natif: { 'plugin:dialog|message': true } }, async ({ page }) => {
      await pret(page);
      await page.getByLabel('Hôte monté').uncheck();
      await page.click('#demander');
      await page.waitForFunction(() => document.querySelector('#resultat-question').textContent === 'true');
      const appels = await page.evaluate(() => window.__appelsNatifs);
      assert.deepEqual(appels, [
        {
          nom: 'plugin:dialog|message',
          args: {
            message: 'Le dossier part à la corbeille.',
            title: 'Supprimer',
            kind: 'warning',
            buttons: 'OkCancel',
          },
        },
      ]);
    });
    await avecPage(
      { ...ouvrir, natif: { 'plugin:dialog|message': { erreur: 'pas de fenêtre' } } },
      async ({ page }) => {
        await pret(page);
        await page.getByLabel('Hôte monté').uncheck();
        const vus = [];
        page.on('dialog', (d) => {
          vus.push(d.message());
          d.accept();
        });
        await page.click('#demander');
        await page.waitForFunction(() => document.querySelector('#resultat-question').textContent === 'true');
        assert.deepEqual(vus, ['Supprimer\n\nLe dossier part à la corbeille.']);
      },
    );
  });

  it('the privacy veil catches clicks and Escape lifts it, leaving an open modal underneath', async () => {
    await avecPage(ouvrir, async ({ page, capture }) => {
      await pret(page);
      await page.getByRole('button', { name: 'Ouvrir une fenêtre' }).click();
      await page.getByRole('button', { name: "Masquer l'écran" }).click();
      await page.waitForSelector('.vgl-voile');
      await capture('galerie-voile');
      const dessus = await page.evaluate(
        () => document.elementFromPoint(400, 300)?.closest('.vgl-voile') !== null,
      );
      assert.equal(dessus, true, 'the veil lies over the dialog');
      assert.equal(
        await page.getByRole('button', { name: "Réafficher l'écran" }).getAttribute('aria-pressed'),
        'true',
      );
      await page.keyboard.press('Escape');
      assert.equal(await page.$('.vgl-voile'), null);
      assert.equal(await page.getByRole('dialog', { name: 'Première fenêtre' }).count(), 1);
    });
  });

  it('the read-only guard refuses typing except in a free area', async () => {
    await avecPage(ouvrir, async ({ page }) => {
      await pret(page);
      await page.click('#champ-garde');
      await page.keyboard.type('abc');
      await page.click('#champ-libre');
      await page.keyboard.type('loyer');
      assert.equal(await page.inputValue('#champ-garde'), '');
      assert.equal(await page.inputValue('#champ-libre'), 'loyer');
      assert.equal(await page.textContent('#refus'), '3 refus (coque.refusArchive)');
      await page.getByRole('checkbox', { name: 'Dossier aux archives' }).uncheck();
      await page.click('#champ-garde');
      await page.keyboard.type('ok');
      assert.equal(await page.inputValue('#champ-garde'), 'ok');
    });
  });

  it('the safety net replaces a screen that throws, and its button brings it back', async () => {
    await avecPage(ouvrir, async ({ page, erreurs, capture }) => {
      await pret(page);
      const journal = [];
      page.on('console', (m) => m.type() === 'error' && journal.push(m.text()));
      await page.click('#casser');
      const carte = page.locator('#filet [role="alert"]');
      await carte.waitFor();
      await capture('galerie-filet');
      assert.match(await carte.textContent(), /Cet écran n'a pas pu s'afficher\./);
      assert.ok(journal.some((t) => t.startsWith('[écran] erreur attrapée par le filet :')));
      await page.getByRole('button', { name: 'Revenir à la liste des dossiers' }).click();
      await page.waitForSelector('#ecran-sain');
      assert.deepEqual(erreurs, [], 'the failure did not escape the net');
    });
  });

  it('the text-size dial zooms the page with CSS outside the shell and the wheel steps it', async () => {
    await avecPage(ouvrir, async ({ page }) => {
      await pret(page);
      const cadran = page.locator('.cadran-taille');
      await cadran.focus();
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp');
      const lu = () =>
        page.evaluate(() => [
          document.documentElement.style.zoom,
          localStorage.getItem('orv:zoom-interface'),
        ]);
      assert.deepEqual(await lu(), ['1.25', '1.25']);
      assert.match(await cadran.getAttribute('aria-label'), /^Taille du texte : 125 %\./);
      await cadran.hover();
      await page.mouse.wheel(0, 100);
      await page.waitForFunction(() => document.documentElement.style.zoom === '1.1');
      await cadran.click();
      assert.deepEqual(await lu(), ['', null]);
    });
  });
});
