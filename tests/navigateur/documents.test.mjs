// The documents screen in Chromium, as a user meets it: the built program's page, a
// realistic record in storage, opened from the station and its "Mes documents" tab,
// with a fake bridge standing for the shell (fixed replies, events handed to the
// page as the shell hands them). Captures under build/captures (looked at), axe-core's
// verdict, the small window, the large zoom, right to left, the keyboard, dropped and
// picked files, and the demonstration sheet's print style. The received-letter editor,
// which the frame opens from the journal screen, is shown alone from a test bundle.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { dossierDocuments } from './dossiersDocuments.mjs';
import { AUJOURDHUI } from './dossierRealiste.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';
import { pageAvecPaquet } from './paquet.mjs';

navigateurParFichier();

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const { dossier, fichiers } = dossierDocuments(30);
const CHEMIN = '/home/lea/Documents/ORV Lumesse/documents/Léa Martin__d_martin';
const TELECHARGES = '/home/lea/Téléchargements';
const natif = {
  lire_espace_durable: null,
  ecrire_espace_durable: null,
  menu_dossier_ouvert: null,
  migrer_coffre_par_id: null,
  chemin_coffre: CHEMIN,
  lister_documents_coffre: fichiers,
  ouvrir_document: null,
  'plugin:dialog|open': [`${TELECHARGES}/avis_imposition_2024.pdf`],
  importer_document: 'avis_imposition_2024.pdf',
};

const stockage = (d = dossier, plus = {}) => ({
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: [d.id], actifId: null }),
  [`velaune:dossier:${d.id}`]: JSON.stringify(d),
  ...plus,
});

/** The program's page, then the record's card on the station and the documents tab, by keyboard. */
async function ouvrirDocuments(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  // The card is the station's: wait for it before it is focused.
  // In French or, once its dictionary is in, in Arabic.
  const carte = page.getByRole('button', { name: /^(Ouvrir le dossier de|فتح ملف) Léa/ });
  await carte.waitFor();
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await carte.focus();
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: /^(Mes documents|وثائقي)$/ }).focus();
  await page.keyboard.press('Enter');
  await page.getByText(CHEMIN).waitFor();
  await page.addScriptTag({ content: axe });
}

/** The violations axe-core finds (in `dans`, or the whole page), as "rule (impact): where" lines. */
async function fautes(page, impacts = ['critical'], dans = null) {
  const resultats = await page.evaluate(
    (dans) =>
      globalThis.axe.run(dans ? document.querySelector(dans) : document, { resultTypes: ['violations'] }),
    dans,
  );
  return resultats.violations
    .filter((v) => impacts.includes(v.impact))
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

/** No critical fault in the page, and none serious in the screen and its dialogs. */
async function sansFautes(page, dialogue = false) {
  assert.deepEqual(await fautes(page), []);
  assert.deepEqual(await fautes(page, ['critical', 'serious'], '.doc-ecran'), []);
  if (dialogue) assert.deepEqual(await fautes(page, ['critical', 'serious'], '[role=dialog]'), []);
}

const debordeEnLargeur = (page) =>
  page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth + 1);

const entreesStockees = (page) =>
  page.evaluate(() =>
    JSON.parse(localStorage.getItem('velaune:dossier:d_martin')).coffre.map((p) => p.nomFichier),
  );

const evenement = (page, charge) =>
  page.evaluate((c) => window.__ORV_NATIF__.__recevoir('fenetre:glisser-deposer', c), charge);

describe('documents screen in Chromium, inside the frame', () => {
  it('draws 30 documents with their badges; fits 1024 × 640, 150 % and right to left; axe finds no fault', async () => {
    await avecPage(
      { natif, stockage: stockage(), mouvementReduit: true, ouvrir: false },
      async ({ page, url, capture, erreurs }) => {
        await ouvrirDocuments(page, url);
        assert.equal(await page.getByRole('article').count(), 30);
        assert.equal(await page.getByText('2 fichiers à classer').count(), 1);
        assert.equal(await page.getByText('fichier introuvable').count(), 2);
        assert.ok((await page.getByText(/^rattaché au revenu/).count()) > 0);
        assert.ok((await page.getByText(/^justifie 3 paiements/).count()) > 0);
        assert.equal(await page.getByText(/^rangé en courrier : Attestation de la CAF/).count(), 1);
        await capture('documents-30');
        await page.screenshot({
          path: (await capture('documents-30')).replace('.png', '-page.png'),
          fullPage: true,
        });
        await sansFautes(page);

        // The shell zooms the web view itself: at 150 % a 1024 × 640 window holds 683 × 427 CSS pixels.
        const tenir = async (nom, largeur, hauteur) => {
          await page.setViewportSize({ width: largeur, height: hauteur });
          await page.evaluate(() => window.scrollTo(0, 0));
          assert.equal(await debordeEnLargeur(page), false, nom);
          // Every button of the first card stays inside the window.
          const boites = await page
            .getByRole('article')
            .first()
            .getByRole('button')
            .evaluateAll((bs) => bs.map((b) => b.getBoundingClientRect().toJSON()));
          for (const b of boites) assert.ok(b.left >= 0 && b.right <= largeur, `${nom} ${JSON.stringify(b)}`);
          await capture(nom);
          await page.getByRole('article').first().scrollIntoViewIfNeeded();
          await capture(`${nom}-cartes`);
          assert.deepEqual(await fautes(page), []);
        };
        await tenir('documents-1024', 1024, 640);
        await tenir('documents-zoom-150', 683, 427);
        await page.evaluate(() => localStorage.setItem('vl_langue', 'ar'));
        await ouvrirDocuments(page, url);
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        await tenir('documents-rtl', 1024, 640);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('works from the keyboard: search, classify the found files, Escape', async () => {
    await avecPage(
      { natif, stockage: stockage(), mouvementReduit: true, ouvrir: false },
      async ({ page, url }) => {
        await ouvrirDocuments(page, url);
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
      },
    );
  });

  it('takes files dropped on the window and picked in the dialog; both dialogs free of faults', async () => {
    await avecPage(
      { natif, stockage: stockage(), mouvementReduit: true, ouvrir: false },
      async ({ page, url, capture, erreurs }) => {
        await ouvrirDocuments(page, url);
        await evenement(page, { type: 'enter', chemins: [] });
        await page.getByText('Déposez vos documents ici').waitFor();
        await capture('documents-depot');
        await evenement(page, {
          type: 'drop',
          chemins: [`${TELECHARGES}/Notes`, `${TELECHARGES}/quittance_loyer_122023.pdf`],
        });
        assert.equal(await page.getByText('Déposez vos documents ici').count(), 0);
        const depose = page.getByRole('dialog', { name: 'Ajouter un document' });
        await depose.getByText('quittance_loyer_122023.pdf').waitFor();
        await page.keyboard.press('Escape');

        await page.getByRole('button', { name: 'Ajouter un document' }).click();
        const dialogue = page.getByRole('dialog', { name: 'Ajouter un document' });
        await dialogue.getByText('avis_imposition_2024.pdf').waitFor();
        assert.equal(
          await dialogue.getByText('On a pré-rempli à partir du nom du fichier', { exact: false }).count(),
          1,
        );
        await capture('documents-classement');
        await sansFautes(page, true);
        await dialogue.getByRole('button', { name: 'Classer ce document' }).click();
        await page.getByRole('article', { name: 'avis_imposition_2024.pdf' }).waitFor();
        // The frame saved the record with its new entry, last.
        assert.equal((await entreesStockees(page)).at(-1), 'avis_imposition_2024.pdf');
        const appel = await page.evaluate(() =>
          window.__appelsNatifs.find((a) => a.nom === 'importer_document'),
        );
        assert.deepEqual(appel.args, {
          source: `${TELECHARGES}/avis_imposition_2024.pdf`,
          sousDossier: 'Léa Martin__d_martin',
          nomCible: 'avis_imposition_2024.pdf',
        });

        await page
          .getByRole('article', { name: fichiers[3] })
          .getByRole('button', { name: 'Modifier' })
          .click();
        const edition = page.getByRole('dialog', { name: 'Modifier le document' });
        await edition.getByRole('button', { name: "Plus d'options (montant, note)" }).click();
        await edition.getByRole('combobox', { name: 'Concerne' }).waitFor();
        await capture('documents-modifier');
        await sansFautes(page, true);
        await page.keyboard.press('Escape');
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('shows the demonstration sheet of a demonstration record, and prints it alone', async () => {
    const demo = { ...dossier, demo: true };
    await avecPage(
      { natif, stockage: stockage(demo), mouvementReduit: true, ouvrir: false },
      async ({ page, url, capture }) => {
        await ouvrirDocuments(page, url);
        await page
          .getByRole('article', { name: fichiers[0] })
          .getByRole('button', { name: 'Consulter' })
          .click();
        const apercu = page.getByRole('dialog', { name: 'Fiches de paie' });
        await apercu.waitFor();
        assert.deepEqual(await fautes(page, ['critical', 'serious'], '.apd-fond'), []);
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
      },
    );
  });

  it('the received-letter editor is free of faults', async () => {
    await avecPage({ natif, ouvrir: false }, async ({ page, url, capture }) => {
      await pageAvecPaquet(page, url, 'entreeDocuments.tsx', 'PaquetDocuments');
      await page.addScriptTag({ content: axe });
      await page.evaluate((d) => globalThis.__documents.montrerEditeur(d), dossier);
      await page.getByRole('dialog', { name: "J'ai reçu un document" }).waitFor();
      assert.deepEqual(await fautes(page, ['critical', 'serious']), []);
      await capture('documents-courrier-recu');
    });
  });
});
