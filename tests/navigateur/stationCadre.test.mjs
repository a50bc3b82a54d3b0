// The records station and the workspace as the frame draws them in Chromium, on the
// page's own storage with the clock fixed: the workspace agenda read from its
// calendar, the portfolio written then read back, the demonstrations brought in and
// put away, the workspace home and its sharing screen reached from the station, with
// captures kept and axe-core over each view.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, fautesCritiques, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const realiste = dossierRealiste();
const martin = { ...realiste, id: 'd_martin', libelle: 'Famille Martin' };
const roux = {
  ...realiste,
  id: 'd_roux',
  libelle: 'Inès ROUX',
  dateModif: '2025-06-01T09:00:00.000Z',
  profil: { ...realiste.profil, prenom: 'Inès', nom: 'ROUX', refDossier: 'AB 12 34' },
};
const espace = {
  id: 'pro',
  pro: true,
  libelle: 'Mon dossier pro',
  profil: {
    prenom: '',
    nom: '',
    organismes: [],
    rdvPerso: [
      { id: 'r1', date: '2025-06-15', heure: '14:00', titre: 'Permanence CCAS' },
      { id: 'r2', date: '2025-06-19', titre: 'Commission FSL' },
      { id: 'r3', date: '2025-06-02', titre: 'Réunion passée' },
    ],
  },
  journal: [],
  coffre: [],
};
const stockage = {
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin', 'd_roux'], actifId: null }),
  'velaune:dossier:d_martin': JSON.stringify(martin),
  'velaune:dossier:d_roux': JSON.stringify(roux),
  'velaune:dossier-pro': JSON.stringify(espace),
};

async function ouvrir(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
}

const bandeau = (page) => page.locator('.ac-import-msg');
const cartesReelles = (page) =>
  page.$$eval('.st-grille:not(.st-grille-archives) .st-carte-place:not([hidden]) .st-carte-nom', (n) =>
    n.map((x) => x.textContent),
  );

describe('the station and the workspace through the frame', () => {
  it('agenda from the workspace calendar, portfolio out and back in, demonstrations in and out', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage },
      async ({ page, url, capture, erreurs }) => {
        await ouvrir(page, url);
        // The agenda box: today's appointment counted, the next ones listed once unfolded.
        assert.ok(await page.getByText("Vous avez 1 rendez-vous aujourd'hui").isVisible());
        await page
          .getByRole('button', { name: 'Afficher ou masquer les prochains rendez-vous', exact: true })
          .click();
        assert.deepEqual(await page.$$eval('.st-agenda li', (l) => l.map((x) => x.textContent)), [
          '15/06 Permanence CCAS',
          '19/06 Commission FSL',
        ]);

        // The portfolio: a download of both records, read back by the import.
        const [telechargement] = await Promise.all([
          page.waitForEvent('download'),
          page.getByRole('button', { name: 'Exporter', exact: true }).click(),
        ]);
        assert.match(telechargement.suggestedFilename(), /\.json$/);
        await bandeau(page).getByText('Portefeuille enregistré : 2 dossier(s).').waitFor();
        const chemin = await telechargement.path();
        const contenu = JSON.parse(readFileSync(chemin, 'utf8'));
        assert.deepEqual(
          contenu.dossiers.map((d) => d.id),
          ['d_martin', 'd_roux'],
        );
        await page.locator('input[type="file"][accept=".json,application/json"]').setInputFiles(chemin);
        // The same records again: the import says so instead of doubling them.
        await bandeau(page).waitFor();
        const message = await bandeau(page).textContent();
        assert.ok(message && message.length > 0);
        assert.deepEqual((await cartesReelles(page)).sort(), ['Inès ROUX', 'Nadia MARTIN'], message);

        // A record file loaded by "Charger un dossier".
        const charge = {
          ...martin,
          id: 'd_benali',
          libelle: 'Karim BENALI',
          profil: { ...martin.profil, prenom: 'Karim', nom: 'BENALI' },
        };
        await page
          .locator('input[type="file"][accept=".json,.zip,application/json,application/zip"]')
          .first()
          .setInputFiles({
            name: 'benali.json',
            mimeType: 'application/json',
            buffer: Buffer.from(JSON.stringify(charge)),
          });
        // The record brought in opens on its dashboard; the product mark leads back.
        await page.locator('.cadre-dossier').getByText('Karim BENALI').first().waitFor();
        await page.locator('.tlume-marque').click();
        await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
        assert.deepEqual((await cartesReelles(page)).sort(), ['Inès ROUX', 'Karim BENALI', 'Nadia MARTIN']);

        // The demonstrations: every one brought into the list, counted apart, then put away.
        await page.getByRole('button', { name: /Découvrir les profils/ }).click();
        const charger = page.getByRole('button', { name: /^Charger les \d+$/ });
        const n = Number((await charger.textContent()).match(/\d+/)[0]);
        await charger.click();
        await page.getByText(`dont ${n} démonstrations`).waitFor();
        assert.equal(await page.locator('.st-carte .st-badge-demo').count(), n);
        await capture('cadre-station-demos');
        await page.getByRole('button', { name: `Ranger les ${n}` }).click();
        await page.getByText(`dont ${n} démonstrations`).waitFor({ state: 'detached' });
        assert.deepEqual(await fautesCritiques(page), []);

        // The delete dialog's second step: its danger button reads as disabled until the
        // name is typed again and the box ticked, and says why.
        await page.getByRole('button', { name: 'Supprimer le dossier Inès ROUX' }).click();
        await page.getByRole('button', { name: 'Continuer' }).click();
        const supprimer = page.getByRole('button', { name: 'Mettre à la corbeille' });
        const allure = () =>
          supprimer.evaluate((b) => {
            const s = getComputedStyle(b);
            return { inactif: b.disabled, image: s.backgroundImage, ombre: s.boxShadow, titre: b.title };
          });
        assert.deepEqual(await allure(), {
          inactif: true,
          image: 'none',
          ombre: 'none',
          titre: 'Retapez le nom du dossier et cochez la case ci-dessus.',
        });
        await capture('cadre-suppression-inactive');
        await page.getByLabel('Retapez le nom du dossier').fill('inès roux');
        await page.getByRole('checkbox').check();
        const active = await allure();
        assert.equal(active.inactif, false);
        assert.match(active.image, /gradient/);
        await page.getByRole('button', { name: 'Garder' }).click();
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('the workspace home and its sharing screen, reached from the station and left again', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage },
      async ({ page, url, capture, erreurs }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrir(page, url);
        await page.getByRole('button', { name: 'Mon dossier pro' }).click();
        await page.getByRole('heading', { name: /Mon tableau de bord/ }).waitFor();
        const tuiles = await page.$$eval('.st-tuile', (t) =>
          t.map((x) => [
            x.querySelector('.st-tuile-libelle').textContent,
            x.querySelector('.st-tuile-valeur').textContent,
          ]),
        );
        assert.deepEqual(tuiles, [
          ['Dossiers suivis', '2'],
          ['À venir sous 90 jours', '2'],
          ['Documents rangés', '0'],
          ['Contacts', '0'],
          ['Archives à échéance', '0'],
        ]);
        assert.ok(await page.getByText("Vous avez 1 rendez-vous aujourd'hui").isVisible());
        await page
          .getByRole('button', { name: 'Afficher ou masquer les prochains rendez-vous', exact: true })
          .click();
        assert.ok(await page.getByText('14:00').isVisible());
        // The owner's name, committed when the field is left, trimmed.
        const proprietaire = page.getByLabel('Ce dossier appartient à…');
        await proprietaire.fill('  Nadia Belkacem  ');
        await proprietaire.press('Tab');
        await page.waitForFunction(
          () => JSON.parse(localStorage.getItem('velaune:dossier-pro')).proprietaire === 'Nadia Belkacem',
        );
        await page.evaluate(() => window.scrollTo(0, 0));
        await capture('cadre-accueil-pro');
        assert.deepEqual(await fautesCritiques(page), []);

        // At 150 % (the same window seen larger) and right to left: nothing runs off sideways.
        const deborde = () =>
          page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth + 1);
        await page.setViewportSize({ width: 683, height: 427 });
        assert.equal(await deborde(), false);
        await capture('cadre-accueil-pro-150');
        await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
        assert.equal(await deborde(), false);
        await capture('cadre-accueil-pro-rtl');
        await page.evaluate(() => document.documentElement.removeAttribute('dir'));
        await page.setViewportSize({ width: 1024, height: 640 });

        // By keyboard: a tile is a button that Enter presses.
        await page.getByRole('button', { name: /À venir sous 90 jours/ }).focus();
        await page.keyboard.press('Enter');
        await page.locator('.tab.on', { hasText: 'Mon calendrier' }).waitFor();
        await page
          .getByRole('button', { name: /Tableau de bord/ })
          .first()
          .click();
        await page.getByRole('heading', { name: /Mon tableau de bord/ }).waitFor();

        // The sharing screen: the extraction is a download outside the desktop shell.
        await page
          .getByRole('button', { name: /Partage & droits/ })
          .first()
          .click();
        await page.getByRole('heading', { name: 'Partage & droits' }).waitFor();
        const [zip] = await Promise.all([
          page.waitForEvent('download'),
          page.getByRole('button', { name: 'Extraire mes données (.zip complet, documents inclus)' }).click(),
        ]);
        assert.match(zip.suggestedFilename(), /\.zip$/);
        await page.getByText('Fichier créé.').waitFor();
        await capture('cadre-partage-pro');
        assert.deepEqual(await fautesCritiques(page), []);

        // Back to the home, then out through its first tile.
        await page
          .getByRole('button', { name: /Tableau de bord/ })
          .first()
          .click();
        await page.getByRole('button', { name: /Dossiers suivis/ }).click();
        await page.getByRole('heading', { name: 'Mes dossiers' }).waitFor();
        assert.deepEqual(erreurs, []);
      },
    );
  });
});
