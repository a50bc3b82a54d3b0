// The contacts around the person, in Chromium inside the application frame, on a
// household's record: the call and e-mail dialogs copy through the real clipboard, or,
// when it refuses, leave the number or address selected for Ctrl+C; an organisation is
// added and filled in by keyboard alone; a dated note is removed after its question.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { AUJOURDHUI } from './dossierRealiste.mjs';
import { placesEcrans, stockageFoyer } from './dossierFoyer.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

async function ouvrirEcran(page, url, id) {
  await page.setViewportSize({ width: 1024, height: 640 });
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.locator('.st-carte').first().click();
  await page.locator('.tab.on').waitFor();
  const [onglet, sous] = placesEcrans[id];
  await page.locator('.tabbar .tab').nth(onglet).click();
  if (sous !== null) await page.locator('.sousnav .souspill').nth(sous).click();
}

const stocke = (page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('velaune:dossier:d_foyer_roux')));

describe('contacts in the frame', () => {
  it('the call dialog copies the number as written, and selects it when the clipboard refuses', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer() },
      async ({ page, url, contexte, capture }) => {
        await contexte.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
        await ouvrirEcran(page, url, 'organismes');
        const carte = page.locator('details', { hasText: 'Atelier Durand' });
        await carte.locator('summary').click();
        await carte.getByRole('button', { name: 'Appeler', exact: true }).click();
        const dialogue = page.getByRole('dialog', { name: 'Appeler Atelier Durand' });
        await dialogue.waitFor();
        assert.deepEqual(
          await dialogue
            .getByRole('link')
            .evaluateAll((l) => l.map((a) => [a.textContent, a.getAttribute('href')])),
          [
            ['05 57 00 11 22', 'tel:0557001122'],
            ['06 98 76 54 32', 'tel:0698765432'],
          ],
        );
        const boutons = dialogue.getByRole('button', { name: 'Copier le numéro' });
        await boutons.first().click();
        await dialogue.getByRole('button', { name: 'Numéro copié' }).waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '05 57 00 11 22');

        // A refusing clipboard: the mobile number is left selected, and only its button says so.
        await page.evaluate(() => {
          navigator.clipboard.writeText = () => Promise.reject(new Error('refusé'));
        });
        await dialogue.getByRole('button', { name: 'Copier le numéro' }).click();
        await dialogue.getByRole('button', { name: 'Faites Ctrl+C' }).waitFor();
        assert.equal(await dialogue.getByRole('button', { name: 'Numéro copié' }).count(), 0);
        assert.equal(await page.evaluate(() => String(window.getSelection())), '06 98 76 54 32');
        await capture('contacts-appeler');
        await dialogue.getByRole('button', { name: 'Fermer', exact: true }).last().click();

        // The e-mail dialog: the address alone in the mail link, selected when the copy is refused.
        await carte.getByRole('button', { name: 'Envoyer un e-mail' }).click();
        const courriel = page.getByRole('dialog', { name: 'Envoyer un e-mail à Atelier Durand' });
        assert.equal(
          await courriel.getByRole('link', { name: 'Ouvrir ma messagerie' }).getAttribute('href'),
          'mailto:paie@atelier-durand.fr',
        );
        await courriel.getByRole('button', { name: "Copier l'adresse" }).click();
        await courriel.getByRole('button', { name: 'Faites Ctrl+C' }).waitFor();
        assert.equal(await page.evaluate(() => String(window.getSelection())), 'paie@atelier-durand.fr');
      },
    );
  });

  it('an organisation is added and filled in by keyboard alone', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer() },
      async ({ page, url, capture }) => {
        await ouvrirEcran(page, url, 'organismes');
        await page.getByRole('button', { name: 'Ajouter un organisme' }).focus();
        await page.keyboard.press('Enter');
        const editeur = page.getByRole('dialog');
        await editeur.waitFor();
        await editeur.getByLabel('Nom', { exact: true }).focus();
        await page.keyboard.type('pharmacie des Lilas');
        await page.keyboard.press('Tab');
        await editeur.getByLabel('Téléphone', { exact: true }).focus();
        await page.keyboard.type('0556123456');
        await page.keyboard.press('Tab');
        await capture('contacts-organisme-editeur');
        await editeur.getByRole('button', { name: 'Terminé' }).focus();
        await page.keyboard.press('Enter');
        await editeur.waitFor({ state: 'detached' });
        const ajoute = (await stocke(page)).profil.organismes.at(-1);
        assert.equal(ajoute.nom, 'Pharmacie des Lilas');
        assert.equal(ajoute.tel, '05 56 12 34 56');
        assert.match(ajoute.id, /^org_[0-9a-z]{7}$/);
      },
    );
  });

  it('a dated note of an agreement is removed only after its warning is confirmed', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer() },
      async ({ page, url, capture }) => {
        await ouvrirEcran(page, url, 'suivi');
        await page.getByRole('button', { name: 'Supprimer cette note' }).nth(1).click();
        const question = page.getByRole('alertdialog', { name: 'Supprimer une note datée' });
        await question.waitFor();
        const texte = await question.innerText();
        assert.match(texte, /Supprimer définitivement la note du 14 avril 2025 \?/);
        assert.match(texte, /« Accord avec le fournisseur d’énergie : échéancier de 6 × 60 €/);
        assert.match(texte, /Cette note trace un accord d’échéancier/);
        await capture('contacts-note-suppression');
        await question.getByRole('button', { name: 'Garder' }).click();
        assert.equal((await stocke(page)).profil.suiviSocial.length, 3);
        await page.getByRole('button', { name: 'Supprimer cette note' }).nth(1).click();
        await page
          .getByRole('alertdialog', { name: 'Supprimer une note datée' })
          .getByRole('button', { name: 'Supprimer' })
          .click();
        await page.waitForFunction(
          () =>
            JSON.parse(localStorage.getItem('velaune:dossier:d_foyer_roux')).profil.suiviSocial.length === 2,
        );
        assert.deepEqual(
          (await stocke(page)).profil.suiviSocial.map((n) => n.id),
          ['sn1', 'sn3'],
        );
      },
    );
  });
});
