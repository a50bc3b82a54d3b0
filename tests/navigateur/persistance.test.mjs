// The persistence modules against Chromium's real localStorage, its real quota
// included, and the triage dialog drawn by a real browser. The modules come as a
// test bundle injected into the built page (paquetPersistance.mjs).

import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';
import { paquetPersistance } from './paquetPersistance.mjs';

navigateurParFichier();

async function injecter(page) {
  const { script, css } = await paquetPersistance();
  await page.addScriptTag({ content: script });
  await page.addStyleTag({ content: css });
  await page.waitForFunction(() => !!globalThis.__persistance);
}

describe('storage in Chromium', () => {
  it('keeps the records, their index and the open record across a reload', async () => {
    await avecPage({}, async ({ page, erreurs }) => {
      await injecter(page);
      const ecrit = await page.evaluate(() => {
        const p = globalThis.__persistance;
        const liste = ['a', 'b'].map((id) => ({
          id,
          libelle: `Dossier ${id}`,
          profil: { prenom: 'Zoé' },
          journal: [],
        }));
        return [p.enregistrerDossiers(liste, 0), p.enregistrerDossiers(liste, 1)];
      });
      assert.deepEqual(ecrit, [true, true]);
      await page.reload();
      await injecter(page);
      const charge = await page.evaluate(() => {
        const { dossiers, actif, illisibles } = globalThis.__persistance.chargerDossiers();
        return { ids: dossiers.map((d) => [d.id, d.libelle, d.schema]), actif, illisibles };
      });
      assert.deepEqual(charge, {
        ids: [
          ['a', 'Dossier a', 5],
          ['b', 'Dossier b', 5],
        ],
        actif: 1,
        illisibles: [],
      });
      assert.deepEqual(erreurs, []);
    });
  });

  it('when the quota is reached, gives up snapshots first, then refuses a save and a deletion without losing anything', async () => {
    await avecPage({}, async ({ page, erreurs }) => {
      await injecter(page);
      const r = await page.evaluate(() => {
        const p = globalThis.__persistance;
        const gros = (id, n, x = 'x') => ({
          id,
          libelle: id,
          profil: { prenom: id },
          journal: [{ id: 'l', ref: x.repeat(n) }],
        });
        // Fill storage with snapshots of many records until Chromium refuses one.
        let pris = 0;
        for (let i = 0; i < 2000 && p.prendreInstantane(gros(`s${i}`, 200_000), { now: 1e12 + i }); i++)
          pris++;
        const base = gros('a', 100);
        const sauve = p.enregistrerDossiers([base], 0);
        // A big change of the open record: only the snapshots' room makes it fit.
        const grand = gros('a', 400_000, 'y');
        const sauveGrand = p.enregistrerDossiers([grand], 0);
        const snapsRestants = Object.keys(localStorage).filter((k) => k.startsWith('velaune:snap:')).length;
        // Now nothing is left to give up: storage full of other keys refuses a bigger one, and the stored one stays.
        for (const k of Object.keys(localStorage))
          if (k.startsWith('velaune:snap:')) localStorage.removeItem(k);
        let bourre = 0;
        try {
          for (; bourre < 1000; bourre++) localStorage.setItem(`bourre:${bourre}`, 'z'.repeat(100_000));
        } catch {}
        const refuse = p.enregistrerDossiers([gros('a', 2_000_000, 'w')], 0);
        const stocke = JSON.parse(localStorage.getItem('velaune:dossier:a')).journal[0].ref;
        return {
          pris,
          sauve,
          sauveGrand,
          snapsRestants,
          refuse,
          stockeEstLeGrand: stocke.length === 400_000 && stocke[0] === 'y',
        };
      });
      assert.ok(r.pris > 3, `snapshots pris : ${r.pris}`);
      assert.equal(r.sauve, true);
      assert.equal(r.sauveGrand, true);
      assert.ok(r.snapsRestants < r.pris, 'the oldest snapshots made room');
      assert.equal(r.refuse, false);
      assert.equal(r.stockeEstLeGrand, true);

      const suppression = await page.evaluate(async () => {
        const p = globalThis.__persistance;
        const { dossiers } = p.chargerDossiers();
        const r = await p.supprimerDossier(dossiers, 0, 0);
        return {
          r,
          toujoursLa: localStorage.getItem('velaune:dossier:a') !== null,
          corbeille: localStorage.getItem('orv:corbeille:v1'),
        };
      });
      assert.equal(suppression.r.ok, false);
      assert.match(suppression.r.message, /^Ce dossier n'a pas été supprimé : l'espace de stockage/);
      assert.equal(suppression.toujoursLa, true);
      assert.equal(suppression.corbeille, null);
      assert.deepEqual(erreurs, []);
    });
  });
});

// The terms, accepted: otherwise their dialog stands over every other one.
const conditionsAcceptees = { vl_avertissement_v1: '1' };

describe('the health triage dialog in Chromium', () => {
  it('starts with the health documents left out, and answers with what the user left out', async () => {
    await avecPage(
      { mouvementReduit: true, stockage: conditionsAcceptees },
      async ({ page, capture, erreurs }) => {
        await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
        await injecter(page);
        const reponse = page.evaluate(() =>
          globalThis.__persistance.montrerTriImportSante([
            { nomFichier: 'attestation-droits-cpam-2025.pdf', source: 'CPAM', type: 'Santé / mutuelle' },
            { nomFichier: 'fiche-paye-fevrier.pdf', source: 'Employeur', type: 'Fiches de paye' },
            { nomFichier: 'notification-mdph.pdf', source: 'MDPH', type: 'Notification / décision' },
            ...Array.from({ length: 12 }, (_, i) => ({
              nomFichier: `releve-${i + 1}.pdf`,
              source: 'Banque',
              type: 'Banque',
            })),
          ]),
        );
        const dialogue = page.getByRole('dialog', { name: 'Choisir les documents à charger' });
        await dialogue.waitFor();
        const valider = page.getByRole('button', { name: /^Valider : / });
        assert.equal(await valider.textContent(), 'Valider : 13 document(s) entrent');
        // The table scrolls within 404 px and keeps its header in view.
        const defil = await page.$eval('.tis-defil', (e) => [
          e.clientHeight <= 404,
          e.scrollHeight > e.clientHeight,
        ]);
        assert.deepEqual(defil, [true, true]);
        await capture('tri-import-sante');
        await page.getByRole('checkbox', { name: 'Garder « notification-mdph.pdf »' }).check();
        await page.getByRole('checkbox', { name: 'Garder « fiche-paye-fevrier.pdf »' }).uncheck();
        assert.equal(await valider.textContent(), 'Valider : 13 document(s) entrent');
        await valider.click();
        assert.deepEqual(await reponse, [0, 1]);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('closing the dialog with Escape cancels', async () => {
    await avecPage({ mouvementReduit: true, stockage: conditionsAcceptees }, async ({ page }) => {
      await injecter(page);
      const reponse = page.evaluate(() =>
        globalThis.__persistance.montrerTriImportSante([{ nomFichier: 'a.pdf', source: 'CPAM' }]),
      );
      await page.getByRole('dialog').waitFor();
      await page.keyboard.press('Escape');
      assert.equal(await reponse, null);
    });
  });
});
