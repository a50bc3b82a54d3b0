// The calendar, debts and contracts screens as a person meets them in Chromium: the
// built interface, a realistic record in the page's storage, the record opened from
// the station and each screen reached through its tab. Captures are kept for the eye
// (1280 × 860, 1024 × 640, 150 % zoom, right to left); axe-core finds no critical
// fault; the keyboard does the work; what the screens change is read back from the
// record the frame saved. Then the recap panel (the clipboard's refusal) and a
// printable page laid out by a real browser.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { dossierExemple } from './dossierCourriers.mjs';
import { avecPage, CAPTURES, navigateurParFichier } from './outils.mjs';
import { pageAvecPaquet } from './paquet.mjs';

navigateurParFichier();

const MAINTENANT = new Date(2026, 3, 15, 10);
const DOSSIER = dossierExemple(MAINTENANT);
const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** The page's storage holding the record (terms accepted), plus `plus`. */
function stockage(plus = {}) {
  return {
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: [DOSSIER.id], actifId: DOSSIER.id }),
    [`velaune:dossier:${DOSSIER.id}`]: JSON.stringify(DOSSIER),
    ...plus,
  };
}

/** Opens the built page on the fixed day, then the record from the station. */
async function ouvrirDossier(page, url) {
  await page.clock.setFixedTime(MAINTENANT);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.getByRole('button', { name: 'Ouvrir le dossier de Sarah LEFÈVRE' }).click();
  await page.locator('.tab.on').waitFor();
}

/** The tab, then the sub-tab when given, as a person clicks them. */
async function allerA(page, onglet, sousOnglet) {
  await page.getByRole('button', { name: onglet, exact: true }).click();
  if (sousOnglet) await page.getByRole('button', { name: sousOnglet, exact: true }).click();
}

/** The record as the frame last saved it. */
const dossierEnregistre = (page) =>
  page.evaluate((id) => JSON.parse(localStorage.getItem(`velaune:dossier:${id}`)), DOSSIER.id);

/** Waits until the saved record satisfies `condition`, and gives it. */
async function attendreEnregistre(page, condition) {
  for (let i = 0; i < 100; i++) {
    const d = await dossierEnregistre(page);
    if (condition(d)) return d;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('le dossier enregistré ne change pas');
}

/** Critical accessibility faults of the page (axe-core). */
async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return r.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

/** True when nothing is cut off sideways (no horizontal scrolling of the page). */
const sansDebordement = (page) =>
  page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth + 1);

const ECRANS = [
  ['calendrier', 'Mon calendrier', null, 'Ce qui arrive'],
  ['dettes', 'Mon calendrier', 'Dettes & plans', 'Dettes & échéanciers'],
  ['contrats', 'Mes documents', 'Contrats & abonnements', 'Mes contrats'],
];

describe('calendar, debts and contracts screens in the frame, in Chromium', () => {
  for (const [ecran, onglet, sousOnglet, repere] of ECRANS) {
    it(`${ecran}: reached by its tab on a realistic record, at 1024 × 640, at 150 % and right to left, without critical fault`, async () => {
      await avecPage(
        { mouvementReduit: true, ouvrir: false, stockage: stockage() },
        async ({ page, url, erreurs }) => {
          await ouvrirDossier(page, url);
          await allerA(page, onglet, sousOnglet);
          await page.getByRole('heading', { name: repere }).first().waitFor();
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
        },
      );
    });
  }

  it('calendar by keyboard: tick an event done, put an appointment down, confirm a removal', async () => {
    await avecPage({ mouvementReduit: true, ouvrir: false, stockage: stockage() }, async ({ page, url }) => {
      await ouvrirDossier(page, url);
      await allerA(page, 'Mon calendrier');
      const fait = page.getByRole('button', { name: 'Fait : Point budget avec Mme Roche' });
      await fait.focus();
      await page.keyboard.press('Enter');
      await page.getByRole('button', { name: 'Restaurer : Point budget avec Mme Roche' }).waitFor();
      const marque = await attendreEnregistre(page, (d) => !!d.profil.echeances['rdv_as@2026-04-21']);
      assert.equal(marque.profil.echeances['rdv_as@2026-04-21'].fait, true);

      await page.getByLabel('Titre').focus();
      await page.keyboard.type('Banque : point découvert');
      await page.keyboard.press('Tab');
      // The date field of this browser reads month, day, year.
      await page.keyboard.type('04202026');
      await page.keyboard.press('Enter');
      await page.getByText('Banque : point découvert').waitFor();
      const avec = await attendreEnregistre(page, (d) =>
        d.profil.rdvPerso.some((r) => r.titre === 'Banque : point découvert'),
      );
      assert.equal(
        avec.profil.rdvPerso.find((r) => r.titre === 'Banque : point découvert').date,
        '2026-04-20',
      );

      await page.getByRole('button', { name: 'Retirer ce rendez-vous : Banque : point découvert' }).click();
      const question = page.getByRole('alertdialog').or(page.getByRole('dialog'));
      await question.getByText('Retirer le rendez-vous « Banque : point découvert » ?').waitFor();
      await question.getByRole('button', { name: 'Retirer' }).focus();
      await page.keyboard.press('Enter');
      await page.getByText('Banque : point découvert').waitFor({ state: 'detached' });
    });
  });

  it('calendar: the month with its events, the copy into the workspace, the history, then the workspace agenda', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, url, capture }) => {
        await ouvrirDossier(page, url);
        await allerA(page, 'Mon calendrier');
        await page.getByRole('button', { name: /^Envoyer ce rendez-vous.*: Rendez-vous CAF$/ }).click();
        await page.getByText('Envoyé', { exact: true }).waitFor();
        assert.equal(
          await page
            .getByRole('img', { name: "Ce rendez-vous est déjà dans l'agenda de votre dossier pro" })
            .count(),
          1,
        );
        const pro = await page.evaluate(() => JSON.parse(localStorage.getItem('velaune:dossier-pro')));
        assert.deepEqual(
          pro.profil.rdvPerso.map((r) => [r.titre, r.depuisRdvId]),
          [['Rendez-vous CAF', 'rdv_caf']],
        );
        await page.getByText('Historique · ce qui est réglé').click();
        await page.getByText('Réunion école').waitFor();
        await capture('calendrier-mois');

        // The workspace's own agenda, from the station: the copy is there, and none
        // of a person's items (tax return, person concerned, sending).
        await page.getByRole('button', { name: 'Accueil' }).first().click();
        await page.getByRole('button', { name: 'Mon dossier pro' }).click();
        await allerA(page, 'Mon calendrier');
        await page.getByText('Rendez-vous CAF').first().waitFor();
        assert.equal(await page.getByText('Déclaration de revenus · période avril-juin').count(), 0);
        assert.equal(await page.getByLabel('Concerne').count(), 0);
        assert.equal(await page.getByRole('button', { name: /^Envoyer ce rendez-vous/ }).count(), 0);
        await capture('calendrier-espace-pro');
      },
    );
  });

  it('debts by keyboard: the assistant sizes and creates a plan; more than 600 instalments are refused', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, url, capture }) => {
        await ouvrirDossier(page, url);
        await allerA(page, 'Mon calendrier', 'Dettes & plans');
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
        const alerte = page.getByText(/les revenus ne couvrent plus les charges/);
        await alerte.waitFor();
        await alerte.scrollIntoViewIfNeeded();
        await capture('dettes-assistant');
        await page.getByLabel('Dette totale (€)').fill('600');
        await page.getByLabel('Mensualité envisagée (€)').fill('150');
        await page.getByLabel('Mensualité envisagée (€)').focus();
        await page.keyboard.press('Enter');
        await page.getByText('Bailleur', { exact: true }).waitFor();
        const d = await attendreEnregistre(page, (x) => x.dettes.length === 3);
        const dette = d.dettes.at(-1);
        assert.deepEqual(
          dette.echeancier.map((m) => [m.date, m.montant]),
          [
            ['2026-05-05', 150],
            ['2026-06-05', 150],
            ['2026-07-05', 150],
            ['2026-08-05', 150],
          ],
        );
        // The agreement note went into the dated notes, and the debt points to it.
        assert.equal(d.profil.suiviSocial.at(-1).id, dette.noteId);
        assert.match(
          d.profil.suiviSocial.at(-1).texte,
          /^Accord d'échéancier · Bailleur : dette de 600,00 €/,
        );
      },
    );
  });

  it('ticking an instalment on the calendar shows it paid on the debts screen', async () => {
    await avecPage({ mouvementReduit: true, ouvrir: false, stockage: stockage() }, async ({ page, url }) => {
      await ouvrirDossier(page, url);
      await allerA(page, 'Mon calendrier');
      // The April instalment, overdue: once paid it leaves the overdue section for the history.
      const retard = page.getByRole('region', { name: /^À rattraper/ });
      const payer = retard.getByRole('button', {
        name: 'Marquer payée : Mensualité · Trésor public (100,00 €)',
      });
      await payer.click();
      await payer.waitFor({ state: 'detached' });
      const d = await attendreEnregistre(page, (x) => x.dettes[0].echeancier[2].fait);
      assert.deepEqual(
        d.dettes[0].echeancier.map((m) => m.fait),
        [true, true, true, false, false, false, false, false, false, false, false, false],
      );
      await allerA(page, 'Dettes & plans');
      await page.getByText('1 200,00 € au départ · 3/12 mensualités réglées', { exact: false }).waitFor();
      assert.equal(
        await page.getByRole('button', { name: 'finalement non payée : 10 avril 2026' }).count(),
        1,
      );
    });
  });

  it('contracts: the dialog by keyboard, Escape closes it; "Écrire" opens the letters with the supplier', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, url, capture }) => {
        await ouvrirDossier(page, url);
        await allerA(page, 'Mes documents', 'Contrats & abonnements');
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
        const d = await attendreEnregistre(page, (x) => x.contrats.length === 5);
        assert.deepEqual(
          [d.contrats.at(-1).type, d.contrats.at(-1).fournisseur, d.contrats.at(-1).personneId],
          ['auto', 'Eaux du Grand Lyon', null],
        );

        await page.getByRole('button', { name: 'Écrire' }).first().click();
        await page.locator('.tab.on', { hasText: 'Mes démarches' }).waitFor();
      },
    );
  });
});

describe('recap panel and printable page in Chromium', () => {
  it('shows the text selected when the clipboard refuses it, and "Copié" when it takes it', async () => {
    await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url, contexte, capture }) => {
      await pageAvecPaquet(page, url, 'entreeCourriers.tsx', 'PaquetCourriers');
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
      assert.deepEqual(await fautesCritiques(page), []);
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
    await avecPage({ mouvementReduit: true, ouvrir: false }, async ({ page, url }) => {
      await pageAvecPaquet(page, url, 'entreeCourriers.tsx', 'PaquetCourriers');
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
