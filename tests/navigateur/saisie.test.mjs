// The income journal, its entry dialog and the dashboard drawn by Chromium, with a
// fixed clock (15 June 2025): the examples their rules promise, an income line
// entered by keyboard only, axe-core over each screen, and screenshots at the
// window's usual size, at its smallest, at 150 % and right to left.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage } from './outils.mjs';
import { paquetDe } from './paquet.mjs';

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/**
 * Opens the built page with the clock fixed, then draws one of the screens on a record.
 * The terms are taken as accepted, so that the page's own frame shows no dialog of its
 * own beside the screen under test.
 */
async function ecran(options, nom, dossier, essai) {
  const stockage = { vl_avertissement_v1: '1' };
  await avecPage({ mouvementReduit: true, ouvrir: false, stockage, ...options }, async (outils) => {
    const { page, url } = outils;
    await page.clock.setFixedTime(AUJOURDHUI);
    await page.goto(url);
    const { script, css } = await paquetDe('entreeSaisie.tsx', 'PaquetSaisie');
    await page.addScriptTag({ content: script });
    await page.addStyleTag({ content: css });
    await page.waitForFunction(() => !!globalThis.__saisie);
    await page.evaluate(
      ([e, d, rtl]) => globalThis.__saisie.montrer(e, d, { rtl }),
      [nom, dossier, !!options.rtl],
    );
    await page.waitForSelector('.banc-saisie .vhead');
    await essai(outils);
  });
}

/** Critical faults axe-core finds in the page. */
async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  const r = await page.evaluate(async () => {
    const resultat = await globalThis.axe.run(document.querySelector('.banc-saisie'), {
      resultTypes: ['violations'],
    });
    return resultat.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return r;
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

describe('journal and month wheel', () => {
  it('counts the payments of each year, labels the wheel and keeps it within its range', async () => {
    const dossier = petit([ligne('a', 2024, 3), ligne('b', 2025, 1), ligne('c', 2025, 2)]);
    await ecran({}, 'saisie', dossier, async ({ page, erreurs }) => {
      const barres = await page.$$eval('.jr-barre', (els) =>
        els.map((e) => e.querySelector('.jr-puce')?.textContent),
      );
      assert.deepEqual(barres, ['2 paiements', '1 paiement']);
      const items = await page.$$eval('.ms-item', (els) => els.map((e) => e.textContent));
      assert.equal(items.length, 15);
      assert.deepEqual(items.slice(-3), ['Avr', 'Mai', 'Juin']);
      assert.equal(await page.locator('.ms-item.sel').getAttribute('title'), 'Juin 2025');
      assert.equal(await page.getByRole('button', { name: 'Mois suivant' }).isDisabled(), true);
      await page.getByRole('button', { name: 'Mois précédent' }).click();
      assert.equal(await page.locator('.ms-item.sel').getAttribute('title'), 'Mai 2025');
      assert.deepEqual(erreurs, []);
    });
  });

  it('draws the wheel and the journal without freezing for a stray year 1 and 9999', async () => {
    const dossier = petit([ligne('x', 1, 0), ligne('y', 9999, 11), ligne('z', 2025, 4)]);
    await ecran({}, 'saisie', dossier, async ({ page, erreurs }) => {
      assert.ok((await page.locator('.ms-item').count()) <= 29);
      await page.getByRole('button', { name: 'Mois suivant' }).click();
      assert.ok((await page.locator('.ms-item').count()) <= 29);
      await page.evaluate(() => globalThis.__saisie.ecran('dashboard'));
      await page.waitForSelector('.bande-mois');
      assert.equal(await page.locator('.bande-vide, .bande-baton').count(), 50);
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('entry dialog', () => {
  it('by keyboard only: a salary refused without its net, saved with it; it shows in the journal', async () => {
    await ecran({}, 'saisie', dossierRealiste(), async ({ page, erreurs }) => {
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
      await tabJusqua(page, /Mois de référence/);
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Enter');
      await dialogue.waitFor({ state: 'detached' });
      const d = await page.evaluate(() => globalThis.__saisie.dossier());
      const nouvelle = d.journal.at(-1);
      assert.deepEqual(
        [nouvelle.sourceKey, nouvelle.annee, nouvelle.mois, nouvelle.montantBrut, nouvelle.montantNet],
        ['salaire', 2025, 4, 2100, 1623.4],
      );
      assert.ok(await page.getByRole('cell', { name: /^1.623,40 €$/ }).count());
      assert.deepEqual(erreurs, []);
    });
  });

  it('saves a "prestations" line with the gross alone; Escape closes without saving', async () => {
    await ecran({}, 'saisie', petit([ligne('a', 2025, 4)]), async ({ page }) => {
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('button', { name: 'Voir toutes les sources' }).click();
      await page.getByRole('radio', { name: /Prestations familiales/ }).click();
      assert.equal(
        await page.getByRole('textbox', { name: /^Net reçu/ }).getAttribute('placeholder'),
        'si connu',
      );
      await page.getByRole('textbox', { name: /^Montant reçu/ }).fill('138');
      await page.getByRole('button', { name: 'Enregistrer', exact: true }).click();
      const d = await page.evaluate(() => globalThis.__saisie.dossier());
      assert.deepEqual([d.journal.at(-1).sourceKey, d.journal.at(-1).montantBrut], ['prestations', 138]);
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.keyboard.press('Escape');
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.equal((await page.evaluate(() => globalThis.__saisie.dossier())).journal.length, 2);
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
      await ecran(
        {},
        'dashboard',
        petit([ligne('a', 2025, 4, { montantNet: 1500 })], { dettes }),
        async ({ page }) => {
          assert.equal(await page.locator('.tdb-retard').count(), attendu);
        },
      );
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
      const d = petit([ligne('a', 2025, 4, { montantNet: 1000 })], {
        profil: { prenom: 'Léa', foyer },
        depenses: {
          modele: [{ id: 'chg_autres', libelle: 'Autres', montantDefaut: charges, compte: true }],
          snapshots: {},
        },
      });
      await ecran({}, 'dashboard', d, async ({ page }) => {
        assert.equal(await page.getByText(/Des aides familiales existent peut-être/).count(), attendu);
      });
    });
  }

  it('steps the simulator by 10 €, caps a typed amount at the scale top, counts the band months', async () => {
    const d = petit([ligne('a', 2024, 6, { montantNet: 1234 }), ligne('b', 2025, 4, { montantNet: 1234 })]);
    await ecran({}, 'dashboard', d, async ({ page, erreurs }) => {
      const sante = page.locator('.carte-sante');
      // The current month has no line: the hints and the gauge speak of the selected month, June.
      await page.getByRole('button', { name: 'Mois précédent' }).click();
      await sante.getByRole('button', { name: /^\+ 10,00 €/ }).click();
      assert.match(
        await sante.getByRole('img', { name: /^Reçu/ }).getAttribute('aria-label'),
        /^Reçu 1\u202f240,00 €/,
      );
      await sante.getByRole('button', { name: /^− 10,00 €/ }).click();
      assert.match(
        await sante.getByRole('img', { name: /^Reçu/ }).getAttribute('aria-label'),
        /^Reçu 1\u202f230,00 €/,
      );
      await sante.getByRole('button', { name: 'Saisir directement un montant' }).click();
      await sante.getByRole('textbox', { name: 'Montant de la simulation, en euros' }).fill('99999');
      await page.keyboard.press('Enter');
      assert.match(
        await sante.getByRole('img', { name: /^Reçu/ }).getAttribute('aria-label'),
        /^Reçu 20\u202f000,00 €/,
      );
      await sante.getByRole('button', { name: 'revenir au réel' }).click();
      assert.equal(await sante.getByText('mode simulation').count(), 0);
      // From July 2024 (first = current − 23 = July 2023) to August 2025: 26 months, 2 filled.
      assert.equal(await page.locator('.bande-baton').count(), 2);
      assert.equal(await page.locator('.bande-vide').count(), 24);
      assert.match(await page.locator('.bande-titre').textContent(), /· 2 mois saisis sur 3 années/);
      assert.deepEqual(erreurs, []);
    });
  });

  it('shows the household milestones and a noted one on the band', async () => {
    await ecran({}, 'dashboard', dossierRealiste(), async ({ page }) => {
      const points = await page
        .locator('.bande-point')
        .evaluateAll((els) => els.map((e) => e.getAttribute('aria-label')));
      assert.ok(points.includes('Foyer : Septembre 2024 · Tom vient une semaine sur deux'));
      assert.ok(points.includes('Foyer : Septembre 2024'));
      assert.ok(points.includes('Santé : Février 2025 · Arrêt de travail dix jours'));
    });
  });
});

describe('accessibility and screenshots', () => {
  it('finds no critical fault and keeps pictures of each screen, at 1024 × 640, 150 % and right to left', async () => {
    const vues = [
      ['saisie', {}, 'saisie-journal'],
      ['dashboard', {}, 'saisie-tableau-de-bord'],
    ];
    for (const [nom, options, capture] of vues) {
      await ecran(options, nom, dossierRealiste(), async ({ page, capture: photo, erreurs }) => {
        assert.deepEqual(await fautesCritiques(page), []);
        await photo(capture);
        await page.screenshot({ path: `build/captures/${capture}-entier.png`, fullPage: true });
        await page.setViewportSize({ width: 1024, height: 640 });
        await photo(`${capture}-1024`);
        // The window's smallest size shows the whole width of the screen.
        assert.equal(
          await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
          true,
        );
        await page.evaluate(() => (document.documentElement.style.zoom = '1.5'));
        await photo(`${capture}-150`);
        await page.evaluate(() => (document.documentElement.style.zoom = ''));
        await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
        await photo(`${capture}-rtl`);
        assert.deepEqual(erreurs, []);
      });
    }
    await ecran({}, 'saisie', dossierRealiste(), async ({ page, capture: photo }) => {
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('radio', { name: /Salaire/ }).click();
      await page.getByRole('textbox', { name: /^Net reçu/ }).fill('1 580');
      assert.deepEqual(await fautesCritiques(page), []);
      await photo('saisie-dialogue-rapide');
      await page.keyboard.press('Escape');
      await page.getByRole('radio', { name: 'Guidé' }).click();
      await page.getByRole('button', { name: "J'ai reçu un paiement" }).click();
      await page.getByRole('radio', { name: /Salaire/ }).click();
      await page.getByRole('button', { name: 'Suivant →' }).click();
      await page.getByRole('textbox', { name: /^Net reçu/ }).fill('1 580');
      await page.getByRole('button', { name: 'Suivant →' }).click();
      await page.getByRole('button', { name: 'Suivant →' }).click();
      assert.deepEqual(await fautesCritiques(page), []);
      await photo('saisie-dialogue-guide');
      await page.setViewportSize({ width: 1024, height: 640 });
      await photo('saisie-dialogue-guide-1024');
    });
  });
});
