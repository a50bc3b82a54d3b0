// Sharing, the file screen and the demonstration records in Chromium, inside the
// frame, on a realistic record: the composer and the file it downloads, the file
// screen, a received share whose texts carry markup, and the four demonstrations
// opened from the station's showcase, reset and hidden, never stored. Captures are
// kept under build/captures and looked at; axe-core judges each view.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return r.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

const realiste = dossierRealiste();
const dossier = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  profil: {
    ...realiste.profil,
    // A situation of the household table, so that its sentence reads as the user sees it.
    foyer: { ...realiste.profil.foyer, situation: 'separe' },
    nss: '2 85 03 75 056 123 45',
    adresse: '4 rue des Lilas, 69003 Lyon',
  },
};
const balise = '<img src=x onerror="window.__injecte=1">';
const recu = {
  id: 'recu-m0',
  libelle: balise,
  schema: 5,
  role: 'assistant_social',
  partageDe: { role: 'assistant_social', titulaireLibelle: balise, date: '2025-06-14T09:00:00.000Z' },
  profil: { prenom: balise, nom: 'DURAND' },
  journal: [],
};
const stockage = (ids, plus = {}) => ({
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids, actifId: null }),
  'velaune:dossier:d_martin': JSON.stringify(dossier),
  'velaune:dossier:recu-m0': JSON.stringify(recu),
  ...plus,
});

async function ouvrir(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.waitForSelector('.tlume-barre');
}

async function ouvrirDossier(page, nom, onglet) {
  await page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }).click();
  await page.getByRole('button', { name: onglet, exact: true }).click();
}

const debordeEnLargeur = (page) =>
  page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth + 1);

describe('sharing and the file screen in Chromium', () => {
  it('the composer: defaults for the social worker, the exact preview, the file downloaded', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage(['d_martin']) },
      async ({ page, url, capture, erreurs }) => {
        await ouvrir(page, url);
        await ouvrirDossier(page, 'Nadia MARTIN', 'Partage & droits');
        await page.getByRole('button', { name: 'Partager mon dossier' }).click();
        const composeur = page.getByRole('dialog', { name: 'Partager mon dossier' });
        await composeur.waitFor();
        await composeur.getByRole('button', { name: 'Assistante sociale', exact: true }).click();
        assert.equal(
          await composeur
            .getByRole('button', { name: 'Assistante sociale', exact: true })
            .getAttribute('aria-pressed'),
          'true',
        );
        // The social worker's defaults: every income source, the total of the charges, not their detail.
        assert.equal(
          await composeur.getByRole('checkbox', { name: 'Total des charges retenues' }).isChecked(),
          true,
        );
        assert.equal(
          await composeur.getByRole('checkbox', { name: 'Détail des charges' }).isChecked(),
          false,
        );
        assert.ok((await composeur.getByText('Charges retenues du mois').count()) > 0);
        await capture('partage-composeur');
        assert.deepEqual(await fautesCritiques(page), []);

        // By keyboard: the detail of the charges is ticked with the space bar.
        await composeur.getByRole('checkbox', { name: 'Détail des charges' }).focus();
        await page.keyboard.press('Space');
        assert.equal(await composeur.getByRole('checkbox', { name: 'Détail des charges' }).isChecked(), true);
        await composeur.getByRole('radio', { name: /^Non/ }).check();
        assert.ok((await composeur.getByText('Consultation seule').count()) > 0);

        const [telechargement] = await Promise.all([
          page.waitForEvent('download'),
          composeur.getByRole('button', { name: "Créer le fichier pour l'assistante sociale" }).click(),
        ]);
        assert.equal(telechargement.suggestedFilename(), 'partage-assistant-social-nadia-martin.orv.json');
        const texte = readFileSync(await telechargement.path(), 'utf8');
        const fichier = JSON.parse(texte);
        assert.deepEqual(Object.keys(fichier), [
          'app',
          'type',
          'version',
          'date',
          'role',
          'titulaireLibelle',
          'perimetre',
          'titreDeclare',
          'consultation',
          'dossier',
        ]);
        assert.equal(fichier.consultation, true);
        assert.equal(fichier.role, 'assistant_social');
        assert.ok(!texte.includes(dossier.profil.nss) && !texte.includes(dossier.profil.adresse));
        assert.ok(fichier.dossier.depenses.modele.length > 1, 'the charges go line by line');
        await composeur.getByText("Fichier créé. C'est vous qui le transmettez").waitFor();
        // Nothing of the share was written into the record.
        const stocke = await page.evaluate(() =>
          JSON.parse(localStorage.getItem('velaune:dossier:d_martin')),
        );
        assert.equal(stocke.revision, dossier.revision);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('the composer and the file screen at 1024×640, at 150 % and right to left', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage(['d_martin'], { vl_langue: 'ar' }) },
      async ({ page, url, capture }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrir(page, url);
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        await page.locator('.st-carte').first().getByRole('button').first().click();
        await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
        for (const [largeur, hauteur, suffixe] of [
          [1024, 640, '1024'],
          [683, 427, '150-rtl'],
        ]) {
          await page.setViewportSize({ width: largeur, height: hauteur });
          await page.locator('.tab', { hasText: /./ }).nth(9).click();
          await page.locator('.pt-carte .btn.pri').click();
          await page.locator('.ptg').waitFor();
          assert.equal(await debordeEnLargeur(page), false);
          await capture(`partage-composeur-${suffixe}`);
          await page.keyboard.press('Escape');
          await page.locator('.ptg').waitFor({ state: 'detached' });
          await page.locator('.tab', { hasText: /./ }).nth(10).click();
          await page.locator('.fi-ecran').waitFor();
          assert.equal(await debordeEnLargeur(page), false);
          await capture(`fichier-${suffixe}`);
        }
      },
    );
  });

  it('the file screen: its cards, the JSON export and the disabled backup outside the shell', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage(['d_martin']) },
      async ({ page, url, capture, erreurs }) => {
        await ouvrir(page, url);
        await ouvrirDossier(page, 'Nadia MARTIN', 'Fichier');
        await page.getByRole('heading', { name: 'Ma sauvegarde automatique' }).waitFor();
        assert.equal(
          await page.getByRole('button', { name: 'Choisir mon dossier de sauvegarde' }).isDisabled(),
          true,
        );
        assert.ok((await page.getByText('Version installée :').count()) === 1);
        await page.screenshot({
          path: (await capture('fichier')).replace('.png', '-page.png'),
          fullPage: true,
        });
        assert.deepEqual(await fautesCritiques(page), []);
        const [telechargement] = await Promise.all([
          page.waitForEvent('download'),
          page.getByRole('button', { name: 'Exporter le dossier (.json)' }).click(),
        ]);
        assert.match(telechargement.suggestedFilename(), /\.json$/);
        await page.getByText(/^Dossier exporté : « /).waitFor();
        await capture('fichier-export');
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('a received share shows its texts as text, and is not shared again', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage(['d_martin', 'recu-m0']) },
      async ({ page, url, capture, erreurs }) => {
        await ouvrir(page, url);
        await page.locator('.st-carte', { hasText: 'DURAND' }).getByRole('button').first().click();
        await page.getByRole('button', { name: 'Partage & droits', exact: true }).click();
        await page.getByText('il ne se partage pas à nouveau').waitFor();
        assert.ok((await page.getByText(balise).count()) > 0);
        assert.equal(await page.locator('img[src="x"]').count(), 0);
        assert.equal(await page.evaluate(() => window.__injecte ?? null), null);
        await capture('partage-recu');
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('the four demonstrations open on their dashboard, reset and go, never stored', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage(['d_martin']) },
      async ({ page, url, capture, erreurs }) => {
        await ouvrir(page, url);
        const titres = [
          ['Les Martin, propriétaires', 'p0'],
          ['Sarah, parent solo', 'p1'],
          ['La famille Benali, cinq ans de suivi', 'p3'],
          ['Léo, premier emploi', 'p2'],
        ];
        for (const [titre, cle] of titres) {
          await page.getByRole('button', { name: 'Profils de démonstration' }).click();
          await page.getByRole('button', { name: new RegExp(titre) }).click();
          await page.getByRole('button', { name: 'Réinitialiser la démo' }).waitFor();
          await page.getByText('À découvrir dans cet onglet :').waitFor();
          await capture(`demo-${cle}-tableau-de-bord`);
          await page.getByRole('button', { name: 'Réinitialiser la démo' }).click();
          await page.getByRole('button', { name: 'Quitter la démo' }).click();
          await page.getByRole('button', { name: 'Profils de démonstration' }).waitFor();
        }
        await page.getByRole('button', { name: 'Profils de démonstration' }).click();
        const cles = await page.evaluate(() => Object.keys(localStorage).join(' '));
        assert.doesNotMatch(cles, /demo/);
        const bac = await page.evaluate(() => JSON.parse(localStorage.getItem('velaune:bac')).ids);
        assert.deepEqual(bac, ['d_martin']);
        assert.deepEqual(erreurs, []);
      },
    );
  });
});
