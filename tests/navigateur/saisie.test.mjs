// The income journal, its entry dialog and the dashboard drawn by Chromium inside the
// application frame, on records put in storage beforehand, with a fixed clock (15 June
// 2025): the examples their rules promise, an income line entered by keyboard only and
// found in the journal and on the gauge, axe-core over each view, and screenshots at
// the window's usual size, at its smallest, at 150 % and right to left.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/**
 * Opens the built interface with the clock fixed and one record in storage (the terms
 * accepted), opens that record from the station and shows one of its screens, then
 * runs the test. `enregistre()` reads the record back as the frame saved it.
 */
async function dansLeCadre({ dossier, ecran = 'dashboard', stockage = {}, taille }, essai) {
  const cle = `velaune:dossier:${dossier.id}`;
  const entrees = {
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: [dossier.id], actifId: dossier.id }),
    [cle]: JSON.stringify(dossier),
    ...stockage,
  };
  await avecPage({ mouvementReduit: true, ouvrir: false, stockage: entrees }, async (outils) => {
    const { page, url } = outils;
    if (taille) await page.setViewportSize(taille);
    await page.clock.setFixedTime(AUJOURDHUI);
    await page.goto(url);
    await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
    await page
      .getByRole('button', { name: /^(Ouvrir le dossier de|فتح ملف) / })
      .first()
      .click();
    await page.waitForSelector('.tab.on');
    await allerA(page, dossier.id, ecran);
    const enregistre = () => page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? 'null'), cle);
    await essai({ ...outils, enregistre });
  });
}

/** Shows a screen of the open record through the history, as the back button does (any language). */
async function allerA(page, dossierId, onglet) {
  await page.evaluate(
    ([id, o]) => {
      const etat = { orv: 'lumesse', pro: false, dossierId: id, onglet: o };
      window.dispatchEvent(new PopStateEvent('popstate', { state: etat }));
    },
    [dossierId, onglet],
  );
  await page.waitForSelector(onglet === 'saisie' ? '.ecran-saisie' : '.tableau-de-bord');
}

/** Critical faults axe-core finds in the page. */
async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return r.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

/** Presses Tab until the focus is on an element whose accessible text matches, as a keyboard user does. */
async function tabJusqua(page, motif, limite = 60) {
  for (let i = 0; i < limite; i++) {
    await page.keyboard.press('Tab');
    const nom = await page.evaluate(() => {
      const e = document.activeElement;
      if (!e) return '';
      const label = e.closest('label')?.textContent ?? '';
      return `${e.getAttribute('aria-label') ?? ''} ${label} ${e.textContent ?? ''}`;
    });
    if (motif.test(nom)) return;
  }
  throw new Error(`focus never reached ${motif}`);
}

const ligne = (id, annee, mois, plus = {}) => ({
  id,
  sourceKey: 'chomage',
  annee,
  mois,
  montantNet: 900,
  ref: id,
  ...plus,
});
const petit = (journal, plus = {}) => ({
  id: 'd_petit',
  libelle: 'Léa B',
  profil: { prenom: 'Léa', nom: 'B', srcSalaire: true },
  journal,
  coffre: [],
  depenses: {
    modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 500, compte: true }],
    snapshots: {},
  },
  reglages: { modeSaisie: 'rapide' },
  ...plus,
});
const realiste = () => ({ ...dossierRealiste(), id: 'd_martin', libelle: 'Famille Martin' });

/** The gauge's resources, as its label reads them. */
const recuAuCadran = (page) =>
  page.locator('.carte-sante').getByRole('img', { name: /^Reçu/ }).getAttribute('aria-label');

describe('journal and month wheel', () => {
  it('counts the payments of each year, labels the wheels and keeps them within their range', async () => {
    const dossier = petit([ligne('a', 2024, 3), ligne('b', 2025, 1), ligne('c', 2025, 2)]);
    await dansLeCadre({ dossier, ecran: 'saisie' }, async ({ page, erreurs }) => {
      const barres = await page.$$eval('.jr-barre', (els) =>
        els.map((e) => e.querySelector('.jr-puce')?.textContent),
      );
      assert.deepEqual(barres, ['2 paiements', '1 paiement']);
      // From April 2024 (the earliest line) to June 2025 (today): 15 months.
      const items = await page.$$eval('.ms-item', (els) => els.map((e) => e.textContent));
      assert.equal(items.length, 15);
      assert.deepEqual(items.slice(-3), ['Avr', 'Mai', 'Juin']);
      assert.equal(await page.locator('.ms-item.sel').getAttribute('title'), 'Juin 2025');
      assert.equal(await page.getByRole('button', { name: 'Mois suivant' }).isDisabled(), true);
      await page.getByRole('button', { name: 'Mois précédent' }).click();
      assert.equal(await page.locator('.ms-item.sel').getAttribute('title'), 'Mai 2025');
      // The month is the frame's: the dashboard's wheel, in the frame's header, shows it too.
      await page.getByRole('button', { name: 'Tableau de bord', exact: true }).click();
      const tete = page.locator('.cadre-molette');
      assert.equal(await tete.locator('.ms-item.sel').getAttribute('title'), 'Mai 2025');
      assert.match(
        await page.locator('.carte-sante h2, .carte-sante .titre').first().textContent(),
        /mai 2025/,
      );
      await tete.getByRole('button', { name: 'Mois suivant' }).click();
      assert.equal(await tete.getByRole('button', { name: 'Mois suivant' }).isDisabled(), true);
      assert.deepEqual(erreurs, []);
    });
  });

  it('draws the wheels, the journal and the band without freezing for a stray year 1 and 9999', async () => {
    const dossier = petit([ligne('x', 1, 0), ligne('y', 9999, 11), ligne('z', 2025, 4)]);
    await dansLeCadre({ dossier, ecran: 'saisie' }, async ({ page, erreurs }) => {
      assert.ok((await page.locator('.ms-item').count()) <= 29);
      await page.getByRole('button', { name: 'Mois suivant' }).click();
      assert.ok((await page.locator('.ms-item').count()) <= 29);
      await page.getByRole('button', { name: 'Tableau de bord', exact: true }).click();
      await page.waitForSelector('.bande-mois');
      assert.ok((await page.locator('.cadre-molette .ms-item').count()) <= 29);
      assert.equal(await page.locator('.bande-vide, .bande-baton').count(), 50);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('entry dialog', () => {
  it('by keyboard only: a salary refused without its net, saved with it; it shows in the journal and moves the gauge', async () => {
    await dansLeCadre({ dossier: realiste(), ecran: 'saisie' }, async ({ page, erreurs, enregistre }) => {
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).focus();
      await page.keyboard.press('Enter');
      const dialogue = page.getByRole('dialog', { name: "J'ai reçu un paiement" });
      await dialogue.waitFor();
      // The first source chip has the focus: Salaire, switched on in this profile.
      assert.match(await page.evaluate(() => document.activeElement?.textContent ?? ''), /Salaire/);
      await page.keyboard.press('Enter');
      await tabJusqua(page, /Brut \(sécurité sociale\)/);
      await page.keyboard.type('2 100');
      await page.keyboard.press('Enter');
      assert.equal(await dialogue.isVisible(), true);
      assert.match(await dialogue.getByRole('status').textContent(), /Indiquez le net reçu/);
      await tabJusqua(page, /Net reçu/);
      await page.keyboard.type('1 623,40');
      // Tab stays inside the dialog, round and round.
      for (let i = 0; i < 30; i++) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => !!document.activeElement?.closest('[role="dialog"]')), true);
      }
      await tabJusqua(page, /Net reçu/);
      await page.keyboard.press('Enter');
      await dialogue.waitFor({ state: 'detached' });
      await page.waitForFunction(
        (c) => JSON.parse(localStorage.getItem(c)).journal.some((l) => l.montantNet === 1623.4),
        'velaune:dossier:d_martin',
      );
      const nouvelle = (await enregistre()).journal.find((l) => l.montantNet === 1623.4);
      assert.deepEqual(
        [nouvelle.sourceKey, nouvelle.annee, nouvelle.mois, nouvelle.montantBrut],
        ['salaire', 2025, 5, 2100],
      );
      assert.ok(await page.getByRole('cell', { name: /^1.623,40 €$/ }).count());
      // June had 500 € received: the gauge now counts 2 123,40 €.
      await page.getByRole('button', { name: 'Tableau de bord', exact: true }).click();
      assert.match(await recuAuCadran(page), /^Reçu 2\u202f123,40 €/);
      assert.deepEqual(erreurs, []);
    });
  });

  it('saves a "prestations" line with the gross alone; Escape closes without saving', async () => {
    const dossier = petit([ligne('a', 2025, 4)]);
    await dansLeCadre({ dossier, ecran: 'saisie' }, async ({ page, enregistre }) => {
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('button', { name: 'Voir toutes les sources' }).click();
      await page.getByRole('radio', { name: /Prestations familiales/ }).click();
      assert.equal(
        await page.getByRole('textbox', { name: /^Net reçu/ }).getAttribute('placeholder'),
        'si connu',
      );
      await page.getByRole('textbox', { name: /^Montant reçu/ }).fill('138');
      await page.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      await page.getByRole('dialog').waitFor({ state: 'detached' });
      const d = await enregistre();
      assert.deepEqual([d.journal.at(-1).sourceKey, d.journal.at(-1).montantBrut], ['prestations', 138]);
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('dialog').waitFor();
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal((await enregistre()).journal.length, 2);
    });
  });

  it('deleting a line through the frame frees its pay slip, offered again as a proof', async () => {
    await dansLeCadre({ dossier: realiste(), ecran: 'saisie' }, async ({ page, enregistre }) => {
      const rangee = page.getByRole('row', { name: /Bulletin avril/ });
      await rangee.getByRole('button', { name: 'Supprimer cette entrée' }).click();
      const question = page.getByRole('alertdialog', { name: 'Supprimer un paiement' });
      await question.getByRole('button', { name: 'Supprimer' }).click();
      await page.waitForFunction(
        (c) => !JSON.parse(localStorage.getItem(c)).journal.some((l) => l.id === 'sal-2025-04'),
        'velaune:dossier:d_martin',
      );
      const fiche = (await enregistre()).coffre.find((p) => p.id === 'doc-paie-2025-04');
      assert.deepEqual([fiche.ecritureIds, fiche.ecritureId], [[], null]);
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('radio', { name: /Salaire/ }).click();
      const offertes = await page
        .getByRole('combobox', { name: 'Vos documents' })
        .locator('option')
        .allTextContents();
      assert.ok(offertes.some((o) => o.includes('bulletin-2025-04.pdf')));
    });
  });
});

describe('dashboard', () => {
  for (const [cas, date, attendu] of [
    ['an unticked instalment 45 days ago is overdue', '2025-05-01', 1],
    ['46 days ago it is not', '2025-04-30', 0],
  ]) {
    it(cas, async () => {
      const dettes = [
        { id: 'x', creancier: 'Banque', montantInitial: 300, echeancier: [{ date, montant: 50 }] },
      ];
      const dossier = petit([ligne('a', 2025, 4, { montantNet: 1500 })], { dettes });
      await dansLeCadre({ dossier }, async ({ page }) => {
        assert.equal(await page.locator('.tdb-retard').count(), attendu);
      });
    });
  }

  for (const [cas, charges, attendu] of [
    ['charges at 70 % of resources give no family hint', 700, 0],
    ['at 70.1 % they do', 701, 1],
  ]) {
    it(cas, async () => {
      const foyer = {
        situation: null,
        adulte2: null,
        enfants: [{ id: 'e_1', prenom: 'Lou', garde: 'charge', periodes: [{ de: null, a: null }] }],
        autresPersonnes: [],
        anciens: [],
        tailleManuelle: null,
        notes: '',
      };
      const dossier = petit([ligne('a', 2025, 4, { montantNet: 1000 })], {
        profil: { prenom: 'Léa', foyer },
        depenses: {
          modele: [{ id: 'chg_autres', libelle: 'Autres', montantDefaut: charges, compte: true }],
          snapshots: {},
        },
      });
      await dansLeCadre({ dossier }, async ({ page }) => {
        assert.equal(await page.getByText(/Des aides familiales existent peut-être/).count(), attendu);
      });
    });
  }

  it('steps the simulator by 10 €, caps a typed amount at the scale top, counts the band months', async () => {
    const dossier = petit([
      ligne('a', 2024, 6, { montantNet: 1234 }),
      ligne('b', 2025, 4, { montantNet: 1234 }),
    ]);
    await dansLeCadre({ dossier }, async ({ page, erreurs }) => {
      const sante = page.locator('.carte-sante');
      // The current month has no line: the wheel in the frame's header goes back to May.
      await page.locator('.cadre-molette').getByRole('button', { name: 'Mois précédent' }).click();
      await sante.getByRole('button', { name: /^\+ 10,00 €/ }).click();
      assert.match(await recuAuCadran(page), /^Reçu 1\u202f240,00 €/);
      await sante.getByRole('button', { name: /^− 10,00 €/ }).click();
      assert.match(await recuAuCadran(page), /^Reçu 1\u202f230,00 €/);
      await sante.getByRole('button', { name: 'Saisir directement un montant' }).click();
      await sante.getByRole('textbox', { name: 'Montant de la simulation, en euros' }).fill('99999');
      await page.keyboard.press('Enter');
      assert.match(await recuAuCadran(page), /^Reçu 20\u202f000,00 €/);
      await sante.getByRole('button', { name: 'revenir au réel' }).click();
      assert.equal(await sante.getByText('mode simulation').count(), 0);
      // From July 2024 (first = current − 23 = July 2023) to August 2025: 26 months, 2 filled.
      assert.equal(await page.locator('.bande-baton').count(), 2);
      assert.equal(await page.locator('.bande-vide').count(), 24);
      assert.match(await page.locator('.bande-titre').textContent(), /· 2 mois saisis sur 3 années/);
      assert.deepEqual(erreurs, []);
    });
  });

  it('shows the household milestones and a noted one on the band; a new one is saved in the profile', async () => {
    await dansLeCadre({ dossier: realiste() }, async ({ page, enregistre }) => {
      const points = await page
        .locator('.bande-point')
        .evaluateAll((els) => els.map((e) => e.getAttribute('aria-label')));
      assert.ok(points.includes('Foyer : septembre 2024 · Tom vient une semaine sur deux'));
      assert.ok(points.includes('Foyer : septembre 2024'));
      assert.ok(points.includes('Santé : février 2025 · Arrêt de travail dix jours'));
      await page.getByRole('button', { name: 'Noter un événement' }).click();
      await page.getByRole('textbox', { name: /En un mot/ }).fill('Nouveau contrat');
      await page.getByRole('button', { name: 'Noter', exact: true }).click();
      await page.waitForFunction(
        (c) => JSON.parse(localStorage.getItem(c)).profil.jalons.some((j) => j.texte === 'Nouveau contrat'),
        'velaune:dossier:d_martin',
      );
      const jalon = (await enregistre()).profil.jalons.find((j) => j.texte === 'Nouveau contrat');
      assert.deepEqual([jalon.mois, jalon.nature], ['2025-06', 'travail']);
    });
  });
});

describe('accessibility and screenshots', () => {
  const vues = [
    ['saisie', 'saisie-journal'],
    ['dashboard', 'saisie-tableau-de-bord'],
  ];
  for (const [ecran, nom] of vues) {
    it(`${ecran}: no critical fault, pictures at 1280 × 860 and 1024 × 640`, async () => {
      await dansLeCadre({ dossier: realiste(), ecran }, async ({ page, capture, erreurs }) => {
        assert.deepEqual(await fautesCritiques(page), []);
        await capture(nom);
        await page.screenshot({ path: `build/captures/${nom}-entier.png`, fullPage: true });
        await page.setViewportSize({ width: 1024, height: 640 });
        await capture(`${nom}-1024`);
        // The window's smallest size shows the whole width of the screen.
        assert.equal(
          await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
          true,
        );
        assert.deepEqual(erreurs, []);
      });
    });

    it(`${ecran}: at 150 % and right to left at 1024 × 640, no critical fault`, async () => {
      for (const [plus, suffixe] of [
        [{ 'orv:zoom-interface': '1.5' }, '150'],
        [{ vl_langue: 'ar' }, 'rtl'],
      ]) {
        const taille = { width: 1024, height: 640 };
        await dansLeCadre(
          { dossier: realiste(), ecran, stockage: plus, taille },
          async ({ page, capture, erreurs }) => {
            if (suffixe === 'rtl')
              assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
            assert.deepEqual(await fautesCritiques(page), []);
            // Wide parts scroll inside their own frame; the page itself never scrolls sideways.
            assert.equal(
              await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
              true,
            );
            await capture(`${nom}-${suffixe}`);
            await page.screenshot({ path: `build/captures/${nom}-${suffixe}-entier.png`, fullPage: true });
            assert.deepEqual(erreurs, []);
          },
        );
      }
    });
  }

  it('the entry dialog in both modes: no critical fault, pictures', async () => {
    await dansLeCadre({ dossier: realiste(), ecran: 'saisie' }, async ({ page, capture }) => {
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('radio', { name: /Salaire/ }).click();
      await page.getByRole('textbox', { name: /^Net reçu/ }).fill('1 580');
      assert.deepEqual(await fautesCritiques(page), []);
      await capture('saisie-dialogue-rapide');
      await page.keyboard.press('Escape');
      await page.getByRole('radio', { name: 'Guidé' }).click();
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('radio', { name: /Salaire/ }).click();
      await page.getByRole('button', { name: 'Suivant →' }).click();
      await page.getByRole('textbox', { name: /^Net reçu/ }).fill('1 580');
      await page.getByRole('button', { name: 'Suivant →' }).click();
      await page.getByRole('button', { name: 'Suivant →' }).click();
      assert.deepEqual(await fautesCritiques(page), []);
      await capture('saisie-dialogue-guide');
      await page.setViewportSize({ width: 1024, height: 640 });
      await capture('saisie-dialogue-guide-1024');
    });
  });
});
