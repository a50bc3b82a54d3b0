// The calendar, debts and contracts screens and the recap panel in Chromium, on a
// realistic record: captures kept for the eye (1280 × 860, 1024 × 640, 150 % zoom,
// right to left), no critical accessibility fault, keyboard use, the clipboard's
// refusal, and a printable page laid out by a real browser.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { avecPage, CAPTURES } from './outils.mjs';
import { paquetDe } from './paquet.mjs';

const MAINTENANT = '2026-04-15T10:00:00';
const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function injecter(page) {
  const { script, css } = await paquetDe('entreeCourriers.tsx', 'PaquetCourriers');
  await page.addScriptTag({ content: script });
  await page.addStyleTag({ content: css });
  await page.waitForFunction(() => !!globalThis.__courriers);
}

async function montrer(page, ecran, options = {}) {
  await page.evaluate(
    ([e, o]) => globalThis.__courriers.montrerEcran(e, o),
    [ecran, { maintenant: MAINTENANT, ...options }],
  );
  await page.waitForSelector('#hote-essai > *');
}

/** Critical accessibility faults of the shown screen (axe-core). */
async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  const r = await page.evaluate(async () => {
    const resultat = await globalThis.axe.run('#hote-essai', { resultTypes: ['violations'] });
    return resultat.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes[0]?.html}`);
  });
  return r;
}

/** True when nothing is cut off on the right (no horizontal scrolling of the page). */
const sansDebordement = (page) =>
  page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth + 1);

const ECRANS = [
  ['calendrier', 'Ce qui arrive'],
  ['dettes', 'Dettes & échéanciers'],
  ['contrats', 'Mes contrats'],
];

describe('calendar, debts and contracts screens in Chromium', () => {
  for (const [ecran, repere] of ECRANS) {
    it(`${ecran}: drawn on a realistic record, at 1024 × 640, at 150 % and right to left, without critical fault`, async () => {
      await avecPage({ mouvementReduit: true }, async ({ page, erreurs }) => {
        await injecter(page);
        await montrer(page, ecran);
        await page.getByText(repere, { exact: false }).first().waitFor();
        await page.screenshot({ path: join(CAPTURES, `${ecran}.png`), fullPage: true });
        assert.deepEqual(await fautesCritiques(page), []);

        await page.setViewportSize({ width: 1024, height: 640 });
        assert.ok(await sansDebordement(page), 'débordement à 1024 × 640');
        await page.screenshot({ path: join(CAPTURES, `${ecran}-1024.png`) });
        // 150 % zoom of a 1024 × 640 window: a CSS viewport of 683 × 427.
        await page.setViewportSize({ width: 683, height: 427 });
        assert.ok(await sansDebordement(page), 'débordement à 150 %');
        await page.screenshot({ path: join(CAPTURES, `${ecran}-zoom150.png`) });

        await page.setViewportSize({ width: 1024, height: 640 });
        await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
        assert.ok(await sansDebordement(page), 'débordement de droite à gauche');
        await page.screenshot({ path: join(CAPTURES, `${ecran}-rtl.png`) });
        assert.deepEqual(erreurs, []);
      });
    });
  }

  it('calendar by keyboard: tick an event done, put an appointment down, confirm a removal', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page }) => {
      await injecter(page);
      await montrer(page, 'calendrier');
      const fait = page.getByRole('button', { name: 'Fait : Point budget avec Mme Roche' });
      await fait.focus();
      await page.keyboard.press('Enter');
      await page.getByRole('button', { name: 'Restaurer : Point budget avec Mme Roche' }).waitFor();

      await page.getByLabel('Titre').focus();
      await page.keyboard.type('Banque : point découvert');
      await page.keyboard.press('Tab');
      // The date field of this browser reads month, day, year.
      await page.keyboard.type('04202026');
      await page.keyboard.press('Enter');
      await page.getByText('Banque : point découvert').waitFor();
      const rdv = await page.evaluate(() =>
        globalThis.__courriers
          .dossierCourant()
          .profil.rdvPerso.find((r) => r.titre === 'Banque : point découvert'),
      );
      assert.equal(rdv.date, '2026-04-20');

      await page.getByRole('button', { name: 'Retirer ce rendez-vous : Banque : point découvert' }).click();
      const question = page.getByRole('alertdialog').or(page.getByRole('dialog'));
      await question.getByText('Retirer le rendez-vous « Banque : point découvert » ?').waitFor();
      await page.keyboard.press('Tab');
      await question.getByRole('button', { name: 'Retirer' }).focus();
      await page.keyboard.press('Enter');
      await page.getByText('Banque : point découvert').waitFor({ state: 'detached' });
    });
  });

  it('calendar: a month with its events, the workspace copy and the history', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, capture }) => {
      await injecter(page);
      await montrer(page, 'calendrier');
      await page.getByRole('button', { name: /^Envoyer ce rendez-vous.*: Rendez-vous CAF$/ }).click();
      await page.getByText('Envoyé').waitFor();
      assert.equal(
        await page
          .getByRole('img', { name: "Ce rendez-vous est déjà dans l'agenda de votre dossier pro" })
          .count(),
        1,
      );
      await page.getByText('Historique · ce qui est réglé').click();
      await page.getByText('Réunion école').waitFor();
      await capture('calendrier-mois');
      await montrer(page, 'calendrier', { pro: true });
      assert.equal(await page.getByText('Déclaration de revenus · période avril-juin').count(), 0);
      assert.equal(await page.getByLabel('Concerne').count(), 0);
      await capture('calendrier-espace-pro');
    });
  });

  it('debts by keyboard: the assistant sizes and creates a plan; more than 600 instalments are refused', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, capture }) => {
      await injecter(page);
      await montrer(page, 'dettes');
      await page.getByRole('button', { name: 'Poser une dette et son échéancier' }).click();
      await page.getByLabel('Créancier', { exact: true }).fill('Bailleur');
      await page.getByLabel('Dette totale (€)').fill('100000');
      await page.getByLabel('Mensualité envisagée (€)').fill('1');
      await page
        .getByRole('alert')
        .getByText(/au plus 600/)
        .waitFor();
      await page.getByLabel('Mensualité envisagée (€)').fill('1500');
      await page
        .getByText(/La règle de trois, en clair : à 1.500,00 €\/mois, la dette est soldée en 67 mois/)
        .waitFor();
      await page.getByText(/les revenus ne couvrent plus les charges/).waitFor();
      await capture('dettes-assistant');
      await page.getByLabel('Dette totale (€)').fill('600');
      await page.getByLabel('Mensualité envisagée (€)').fill('150');
      await page.getByLabel('Mensualité envisagée (€)').focus();
      await page.keyboard.press('Enter');
      await page.getByText('Bailleur').waitFor();
      const dette = await page.evaluate(() => globalThis.__courriers.dossierCourant().dettes.at(-1));
      assert.deepEqual(
        dette.echeancier.map((m) => m.montant),
        [150, 150, 150, 150],
      );
    });
  });

  it('contracts: the dialog by keyboard, Escape closes it', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, capture }) => {
      await injecter(page);
      await montrer(page, 'contrats');
      await page.getByRole('button', { name: 'Ajouter un contrat' }).click();
      const dialogue = page.getByRole('dialog', { name: 'Noter un contrat' });
      await dialogue.getByLabel('Fournisseur').fill('Eaux du Grand Lyon');
      await dialogue.getByLabel('Type').selectOption('eau');
      await capture('contrats-dialogue');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.keyboard.press('Escape');
      await dialogue.waitFor({ state: 'detached' });
      await page.getByRole('button', { name: 'Ajouter un contrat' }).click();
      await dialogue.getByLabel('Fournisseur').fill('Eaux du Grand Lyon');
      await dialogue.getByLabel('Fournisseur').press('Enter');
      await page.getByText('· Eaux du Grand Lyon').waitFor();
    });
  });
});

describe('recap panel and printable page in Chromium', () => {
  it('shows the text selected when the clipboard refuses it, and "Copié" when it takes it', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page, contexte, capture }) => {
      await injecter(page);
      await page.evaluate(() => {
        Object.defineProperty(navigator, 'clipboard', {
          configurable: true,
          value: { writeText: () => Promise.reject(new DOMException('refusé', 'NotAllowedError')) },
        });
        globalThis.__courriers.montrerRecap('Mon récap', 'Ligne 1\nLigne 2\nLigne 3');
      });
      await page.getByRole('button', { name: 'Copier le récap' }).click();
      const zone = page.getByRole('textbox', { name: 'Texte du récap, prêt à copier' });
      await zone.waitFor();
      const etat = await zone.evaluate((z) => [
        z === document.activeElement,
        z.selectionStart,
        z.selectionEnd,
        z.rows,
      ]);
      assert.deepEqual(etat, [true, 0, 23, 4]);
      await page.getByText('Sélectionné : copiez avec Ctrl+C').waitFor();
      await capture('recap-selection');

      await contexte.grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.evaluate(() => delete navigator.clipboard);
      await page.getByRole('button', { name: 'Copier le récap' }).click();
      await page.getByText('Copié').waitFor();
      assert.equal(await zone.count(), 0);
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'Ligne 1\nLigne 2\nLigne 3');
    });
  });

  it('lays a printable page out with its header band and footer, record texts escaped', async () => {
    await avecPage({ mouvementReduit: true }, async ({ page }) => {
      await injecter(page);
      const html = await page.evaluate(() => {
        const c = globalThis.__courriers;
        return c.pageImpression(
          'Récap <b>du</b> rendez-vous',
          'Famille Lefèvre',
          `<h2>Notes</h2><p>${c.echapperHtml('<img src=x onerror=alert(1)>')}</p>`,
        );
      });
      await page.setContent(html);
      const r = await page.evaluate(() => ({
        h1: document.querySelector('h1').textContent,
        images: document.images.length,
        bandeau: getComputedStyle(document.querySelector('.bandeau')).borderBottomWidth,
        pied: document.querySelector('.avertissement').textContent,
      }));
      assert.deepEqual(r, {
        h1: 'Récap <b>du</b> rendez-vous',
        images: 0,
        bandeau: '2px',
        pied: "Document de préparation établi à partir de mes saisies via ORV Lumesse · aucun calcul d'impôt ni de droits, aucune valeur de déclaration : l'administration fait foi. · orv-lumesse.fr",
      });
      await page.pdf({ path: join(CAPTURES, 'page-imprimable-chromium.pdf'), format: 'A4' });
    });
  });
});
