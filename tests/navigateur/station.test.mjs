// The records station, the wizard and the workspace screens drawn by Chromium over
// a stand-in of the frame (entreeStation.tsx), against the page's real storage:
// texts and counts, reference search, the two-step delete into the bin, flags,
// archive dates and the drawer's order, with captures kept and an accessibility check.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';
import { pageAvecPaquet } from './paquet.mjs';

navigateurParFichier();

const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

/**
 * Draws the bundle in an empty page of the test server's origin: the frame's own
 * station is not there beside the one under test, and its storage is the page's.
 */
async function injecter(page, url) {
  await pageAvecPaquet(page, url, 'entreeStation.tsx', 'PaquetStation');
  await page.waitForFunction(() => !!globalThis.__station);
}

/** Critical accessibility faults of the mounted screen. */
async function fautesCritiques(page) {
  await page.addScriptTag({ path: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run('#banc-station');
    return r.violations.filter((v) => v.impact === 'critical').map((v) => `${v.id}: ${v.nodes.length}`);
  });
}

const monter = (page, ecran, options) =>
  page.evaluate(([e, o]) => globalThis.__station.monter(e, o), [ecran, options]);
/** A record's card: the box around its open button, with its small actions. */
const carte = (page, nom) =>
  page
    .locator('.st-carte')
    .filter({ has: page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }) });
const nomsCartes = (page) =>
  page.$$eval(
    '#banc-station .st-grille:not(.st-grille-archives) .st-carte-place:not([hidden]) .st-carte',
    (c) => c.map((x) => x.querySelector('.st-carte-nom').textContent),
  );

describe('records station in Chromium', () => {
  it('0, 1 and 30 records: heading, counters, welcome, names veil; captures kept; no critical fault', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs, capture }) => {
      await injecter(page, url);
      await monter(page, 'station', { n: 0 });
      assert.ok(await page.getByText('0 dossier · une personne suivie = un dossier.').isVisible());
      assert.ok(await page.getByText('Bienvenue').isVisible());
      await capture('station-0');
      assert.deepEqual(await fautesCritiques(page), []);

      await monter(page, 'station', { n: 1 });
      assert.ok(await page.getByText('1 dossier · une personne suivie = un dossier.').isVisible());
      assert.equal((await nomsCartes(page)).length, 1);
      await capture('station-1');

      await monter(page, 'station', { n: 30 });
      assert.ok(await page.getByText('30 dossiers · une personne suivie = un dossier.').isVisible());
      const compteurs = await page.$$eval('.st-compteur', (c) => c.map((x) => x.textContent));
      assert.equal(compteurs[0], '30dossiers suivis');
      const somme = compteurs.slice(1).reduce((s, x) => s + Number.parseInt(x, 10), 0);
      assert.ok(somme > 0 && somme <= 30, compteurs.join(' | '));
      await capture('station-30');
      assert.deepEqual(await fautesCritiques(page), []);

      await page.keyboard.press('Escape');
      assert.ok(await page.getByText('Dossiers masqués').isVisible());
      const zone = await page.$eval('.st-zone-cartes', (z) => getComputedStyle(z).filter);
      assert.match(zone, /blur\(16px\)/);
      await capture('station-30-voile');
      await page.getByRole('button', { name: 'Afficher les dossiers' }).click();
      assert.equal(await page.getByText('Dossiers masqués').count(), 0);
      assert.deepEqual(erreurs, []);
    });
  });

  it('works at 1024×640, at 150 % and right to left without a horizontal scroll', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, capture }) => {
      await injecter(page, url);
      for (const [largeur, hauteur, nom] of [
        [1024, 640, 'station-1024'],
        [683, 427, 'station-150'],
      ]) {
        await page.setViewportSize({ width: largeur, height: hauteur });
        await monter(page, 'station', { n: 30 });
        const deborde = await page.evaluate(
          () => document.documentElement.scrollWidth > window.innerWidth + 1,
        );
        assert.equal(deborde, false, nom);
        await capture(nom);
      }
      await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
      await monter(page, 'station', { n: 5 });
      assert.equal(
        await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth + 1),
        false,
      );
      await capture('station-rtl');
    });
  });

  it('finds "ab1234" as "AB 12 34", the exact reference first, and says so on the card', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await page.evaluate(() => {
        const s = globalThis.__station;
        const d = (id, prenom, profil) => ({
          ...s.nouveauDossier({ prenom, nom: 'TEST', ...profil }, { id, libelle: prenom }),
        });
        s.monter('station', {
          dossiers: [
            d('a', 'Zacharie', { nom: 'AB1234X' }),
            d('b', 'Bruno', { refDossier: 'AB 12 34' }),
            d('c', 'Céline', { refDossier: 'AB 12 345' }),
          ],
        });
      });
      await page.getByLabel('Rechercher un dossier par nom').fill('ab1234');
      assert.deepEqual(await nomsCartes(page), ['Bruno TEST', 'Zacharie AB1234X', 'Céline TEST']);
      assert.ok(await page.getByText('Trouvé par la référence AB 12 34', { exact: true }).isVisible());
    });
  });

  it('deletes only with the retyped name and the tick, into the bin, and restores', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await page.evaluate(() => {
        const s = globalThis.__station;
        s.monter('station', {
          dossiers: [
            s.nouveauDossier({ prenom: 'Léa', nom: 'MARTIN' }, { id: 'lea', libelle: 'Léa MARTIN' }),
          ],
        });
      });
      await page.getByRole('button', { name: 'Supprimer le dossier Léa MARTIN' }).click();
      const dialogue = page.getByRole('alertdialog', { name: 'Supprimer le dossier Léa MARTIN' });
      assert.ok(await dialogue.isVisible());
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Garder');
      await page.keyboard.press('Escape');
      assert.equal(await dialogue.count(), 0);
      assert.equal(await page.getByText('Dossiers masqués').count(), 0, 'Escape consumed by the dialog');

      await page.getByRole('button', { name: 'Supprimer le dossier Léa MARTIN' }).click();
      await page.getByRole('button', { name: 'Continuer' }).click();
      const bouton = page.getByRole('button', { name: 'Mettre à la corbeille' });
      assert.equal(await bouton.isDisabled(), true);
      await page.getByLabel('Retapez le nom du dossier').fill('  léa   martin ');
      assert.equal(await bouton.isDisabled(), true);
      await page.getByRole('checkbox').check();
      assert.equal(await bouton.isDisabled(), false);
      await bouton.click();
      assert.equal(await carte(page, 'Léa MARTIN').count(), 0);
      assert.deepEqual(await page.evaluate(() => globalThis.__station.listerCorbeille().map((e) => e.id)), [
        'lea',
      ]);
      await page.getByRole('button', { name: 'Corbeille : 1 dossier(s) supprimé(s)' }).click();
      assert.ok(await carte(page, 'Léa MARTIN').isVisible());
      assert.ok(await page.evaluate(() => localStorage.getItem('velaune:dossier:lea') !== null));
    });
  });

  it('cycles the follow-up level and stops at six personal flags', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await monter(page, 'station', { n: 2 });
      const premiere = carte(page, 'Léa MARTIN');
      const vus = [];
      for (let i = 0; i < 4; i++) {
        await premiere.locator('.st-niveau').click();
        vus.push(await premiere.locator('.st-niveau').getAttribute('aria-label'));
      }
      assert.deepEqual(vus, [
        "À suivre, marqué aujourd'hui",
        "Urgent, marqué aujourd'hui",
        "Inactif, marqué aujourd'hui",
        'Marquer « à suivre »',
      ]);
      assert.equal(await premiere.locator('.st-bande-niveau').count(), 0);
      await page.getByRole('button', { name: 'Mes drapeaux perso' }).click();
      for (let i = 0; i < 6; i++)
        await page.getByRole('button', { name: 'Ajouter un drapeau perso' }).click();
      assert.equal(await page.getByLabel('Nom du drapeau').count(), 6);
      assert.ok(
        await page
          .getByText('Six drapeaux perso au plus : au-delà, deux couleurs se confondraient.')
          .isVisible(),
      );
      assert.equal(await page.getByRole('button', { name: 'Ajouter un drapeau perso' }).count(), 0);
      const desactivees = await page.$$eval(
        '.st-drapeau-ligne:first-child .st-nuance',
        (n) => n.filter((x) => x.disabled).length,
      );
      assert.equal(desactivees, 5);
    });
  });

  it('archives on 29 February for one year until 28 February, and orders the drawer', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await page.clock.setFixedTime(new Date('2028-02-29T10:00:00'));
      await injecter(page, url);
      await monter(page, 'station', { n: 3 });
      const archiver = async (nom, annees) => {
        await page.getByRole('button', { name: `Mettre le dossier ${nom} aux archives` }).click();
        await page.getByLabel('Autre durée (en années)').fill(String(annees));
        await page.getByRole('dialog').getByRole('button', { name: 'Mettre aux archives' }).click();
      };
      await page.getByRole('button', { name: 'Mettre le dossier Léa MARTIN aux archives' }).click();
      await page.getByLabel('Autre durée (en années)').fill('1');
      assert.ok(await page.getByText("À conserver jusqu'au 28/02/2029.").isVisible());
      await page.getByLabel('Autre durée (en années)').fill('4');
      assert.ok(await page.getByText("À conserver jusqu'au 29/02/2032.").isVisible());
      await page.getByRole('dialog').getByRole('button', { name: 'Mettre aux archives' }).click();
      await archiver('Hugo DURAND', 1);
      assert.ok(await page.getByText('· 2 dossiers conservés').isVisible());
      await page.getByRole('button', { name: /Mes archives/ }).click();
      const ordre = () =>
        page.$$eval('.st-grille-archives .st-carte-nom', (n) => n.map((x) => x.textContent));
      assert.deepEqual(await ordre(), ['Hugo DURAND', 'Léa MARTIN']);
      await page.getByRole('button', { name: "Échéance proche d'abord" }).click();
      assert.deepEqual(await ordre(), ['Léa MARTIN', 'Hugo DURAND']);
      assert.ok(await page.getByText("À conserver jusqu'au 28/02/2029").isVisible());
      const stocke = await page.evaluate(
        () => JSON.parse(localStorage.getItem('velaune:dossier:d001')).archive,
      );
      assert.deepEqual(stocke, { depuis: '2028-02-29', jusqua: '2029-02-28' });
    });
  });
});

describe('new-record wizard and workspace in Chromium', () => {
  it('captures the four steps; "passer l’assistant" hands "Mon dossier" with 8 charges and the four contacts', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs, capture }) => {
      await injecter(page, url);
      await monter(page, 'assistant');
      await page.getByLabel('Nom', { exact: true }).fill('Fontaine');
      await page.getByLabel('Prénom', { exact: true }).fill('claire');
      await page.getByRole('button', { name: 'Madame' }).click();
      await page.getByRole('button', { name: 'Couple marié' }).click();
      await capture('assistant-1');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await page.getByLabel(/Salaire de base net habituel/).fill('1650');
      await capture('assistant-2');
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await page.getByLabel(/Loyer/).fill('640');
      await capture('assistant-3');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await capture('assistant-4');
      await page.getByRole('button', { name: 'Créer mon dossier' }).last().click();
      await monter(page, 'assistant');
      await page.getByRole('button', { name: "passer l'assistant" }).click();
      const [cree, passe] = await page.evaluate(() => globalThis.__station.journal.crees);
      assert.equal(cree.libelle, 'Claire FONTAINE');
      assert.equal(passe.libelle, 'Mon dossier');
      assert.equal(passe.depenses.modele.length, 8);
      assert.deepEqual(
        passe.organismes.map((o) => o.nom),
        ['CAF', 'Service des impôts', 'Ma banque', 'Mon employeur'],
      );
      assert.deepEqual(erreurs, []);
    });
  });

  it('captures the workspace home and its sharing screen', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, capture }) => {
      await injecter(page, url);
      await monter(page, 'pro', { n: 12 });
      assert.ok(await page.getByText('Mon tableau de bord').isVisible());
      assert.equal(await page.getByLabel('Ce dossier appartient à…').inputValue(), 'Claire Fontaine');
      await capture('accueil-pro');
      assert.deepEqual(await fautesCritiques(page), []);
      await monter(page, 'partagePro');
      assert.ok(await page.getByText('Vous venez de remplacer votre dossier pro').isVisible());
      await capture('partage-pro');
      assert.deepEqual(await fautesCritiques(page), []);
    });
  });
});
