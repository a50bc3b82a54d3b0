// The documents screen in Chromium on a realistic record: its captures (kept under
// build/captures and looked at), axe-core's verdict, the small window and the large
// zoom, right to left, the keyboard, and the mock-up's print style. The screen comes
// as a test bundle (entreeDocuments.tsx) on a page of the test server, with a fake
// bridge whose replies are fixed.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { dossierDocuments } from './dossiersDocuments.mjs';
import { avecPage } from './outils.mjs';
import { pageAvecPaquet } from './paquet.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const { dossier, fichiers } = dossierDocuments(30);
const natif = {
  migrer_coffre_par_id: null,
  chemin_coffre: '/home/lea/Documents/ORV Lumesse/Léa Martin__d_martin',
  lister_documents_coffre: fichiers,
  ouvrir_document: null,
  'plugin:event|listen': 1,
};

/** A page of the test server holding only the bundle, its stylesheet and axe-core. */
async function preparer(page, url) {
  await pageAvecPaquet(page, url, 'entreeDocuments.tsx', 'PaquetDocuments');
  await page.addScriptTag({ content: axe });
}

async function monter(page, d = dossier, options = {}) {
  await page.evaluate(([d, o]) => globalThis.__documents.monter(d, o), [d, options]);
  await page.getByText('/home/lea/Documents/ORV Lumesse/Léa Martin__d_martin').waitFor();
}

/** The violations axe-core finds, as "rule: impact" lines with where. */
async function fautes(page, impacts = ['critical']) {
  const resultats = await page.evaluate(() => globalThis.axe.run(document, { resultTypes: ['violations'] }));
  return resultats.violations
    .filter((v) => impacts.includes(v.impact))
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const debordeEnLargeur = (page) =>
  page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth + 1);

describe('documents screen in Chromium', () => {
  it('draws 30 documents with their badges, and axe finds no critical fault', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url, capture, erreurs }) => {
      await preparer(page, url);
      await monter(page);
      assert.equal(await page.getByRole('article').count(), 30);
      assert.equal(await page.getByText('2 fichiers à classer').count(), 1);
      assert.equal(await page.getByText('fichier introuvable').count(), 2);
      assert.ok((await page.getByText(/^rattaché au revenu/).count()) > 0);
      assert.ok((await page.getByText(/^justifie 3 paiements/).count()) > 0);
      assert.equal(await page.getByText(/^rangé en courrier : Attestation de la CAF/).count(), 1);
      await page.screenshot({
        path: (await capture('documents-30')).replace('.png', '-page.png'),
        fullPage: true,
      });
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      assert.deepEqual(erreurs, []);
    });
  });

  it('fits a 1024 × 640 window, the same at 150 % zoom, and right to left', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url, capture }) => {
      await preparer(page, url);
      await page.setViewportSize({ width: 1024, height: 640 });
      await monter(page);
      assert.equal(await debordeEnLargeur(page), false);
      await capture('documents-1024');
      // 150 % of a 1024 × 640 window leaves 683 × 427 CSS pixels.
      await page.setViewportSize({ width: 683, height: 427 });
      assert.equal(await debordeEnLargeur(page), false);
      await capture('documents-zoom-150');
      await page.setViewportSize({ width: 1024, height: 640 });
      await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
      assert.equal(await debordeEnLargeur(page), false);
      await capture('documents-rtl');
      assert.deepEqual(await fautes(page), []);
    });
  });

  it('works from the keyboard: search, classify the found files, Escape', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url }) => {
      await preparer(page, url);
      await monter(page);
      const recherche = page.getByRole('searchbox', { name: 'Rechercher un document' });
      await recherche.focus();
      await page.keyboard.type('quittance');
      assert.equal(await page.getByRole('article').count(), 4);
      await page.keyboard.press('Shift+Tab');
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Classer');
      await page.keyboard.press('Enter');
      const dialogue = page.getByRole('dialog', { name: 'Ajouter un document' });
      await dialogue.waitFor();
      assert.equal(await dialogue.getByText('scan_2025-04-18.pdf').count(), 1);
      await page.keyboard.press('Escape');
      await page
        .getByRole('dialog', { name: 'Ajouter un document' })
        .getByText('Attestation employeur.pdf')
        .waitFor();
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
    });
  });

  it('shows the classification dialog and the received-letter editor, both free of critical faults', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url, capture }) => {
      await preparer(page, url);
      await monter(page);
      await page
        .getByRole('article', { name: fichiers[3] })
        .getByRole('button', { name: 'Modifier' })
        .click();
      const dialogue = page.getByRole('dialog', { name: 'Modifier le document' });
      await dialogue.getByRole('button', { name: "Plus d'options (montant, note)" }).click();
      await page.getByRole('button', { name: 'Retirer ce document' }).first().waitFor();
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      await capture('documents-modifier');
      await page.keyboard.press('Escape');
      await page.getByRole('button', { name: 'Classer' }).click();
      await page.getByRole('dialog', { name: 'Ajouter un document' }).waitFor();
      await page
        .getByRole('dialog')
        .getByRole('combobox', { name: /^Type de document/ })
        .selectOption('Banque');
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      await capture('documents-classement');
      await page.evaluate((d) => globalThis.__documents.montrerEditeur(d), dossier);
      await page.getByRole('dialog', { name: "J'ai reçu un document" }).waitFor();
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      await capture('documents-courrier-recu');
    });
  });

  it('prints the demonstration sheet alone', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url, capture }) => {
      await preparer(page, url);
      await monter(page, { ...dossier, demo: true });
      await page
        .getByRole('article', { name: fichiers[0] })
        .getByRole('button', { name: 'Consulter' })
        .click();
      const apercu = page.getByRole('dialog', { name: 'Fiches de paie' });
      await apercu.waitFor();
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      await capture('documents-apercu-demo');
      await page.emulateMedia({ media: 'print' });
      const visibles = await page.evaluate(() =>
        [...document.body.children]
          .filter((e) => getComputedStyle(e).display !== 'none')
          .map((e) => e.className),
      );
      assert.deepEqual(visibles, ['apd-fond']);
      assert.equal(
        await page.getByRole('button', { name: 'Imprimer / enregistrer en PDF' }).isVisible(),
        false,
      );
      await capture('documents-apercu-impression');
      await page.emulateMedia({ media: 'screen' });
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal(await page.evaluate(() => document.body.style.overflow), '');
    });
  });
});
