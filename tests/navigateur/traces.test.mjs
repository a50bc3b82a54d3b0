// Drawings and sliding parts read as they should, left to right and right to left:
// the gauge's amount stays inside its arc however long, its caption keeps its letters'
// order in Arabic, the simulator's labels never run into the real-value marker, the
// focus ring shows on the dark record header, and the journal's mode switch keeps its
// pill under the option chosen.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const realiste = dossierRealiste();
// A better paid household: a four-digit rest to live on in May.
const martin = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  journal: realiste.journal.map((l) =>
    l.sourceKey === 'salaire' ? { ...l, montantNet: l.montantNet + 2000, montantBrut: '' } : l,
  ),
};
const stockage = (langue) => ({
  vl_avertissement_v1: '1',
  ...(langue === 'fr' ? {} : { vl_langue: langue }),
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }),
  'velaune:dossier:d_martin': JSON.stringify(martin),
});

async function ouvrir(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.locator('.st-carte').first().click();
  await page.locator('.tabwrap .tab').first().waitFor();
}

/** The gauge: its amount's text, whether it fits in the arc, and its caption's letters' order. */
const jauge = (page) =>
  page.evaluate(() => {
    const [montant, legende] = document.querySelectorAll('svg[role="img"] text');
    const boite = montant.getBBox();
    // The arc's inner edge at the letters' top (centre 140,136, inner radius 85).
    const demi = Math.sqrt(85 ** 2 - (136 - boite.y) ** 2);
    const n = legende.getNumberOfChars();
    return {
      montant: montant.textContent,
      dansArc: boite.x >= 140 - demi && boite.x + boite.width <= 140 + demi,
      premiereLettreADroite: legende.getStartPositionOfChar(0).x > legende.getStartPositionOfChar(n - 1).x,
    };
  });

/** Visible step labels of the simulator that run into its real-value marker. */
const chevauchements = (page) =>
  page.evaluate(() => {
    const reel = document.querySelector('.sim-reel').getBoundingClientRect();
    return [...document.querySelectorAll('.sim-cran')]
      .filter((c) => getComputedStyle(c).opacity !== '0')
      .filter((c) => {
        const r = document.createRange();
        r.selectNodeContents(c);
        const t = r.getBoundingClientRect();
        return t.width > 0 && t.right > reel.left && t.left < reel.right;
      })
      .map((c) => c.textContent);
  });

/** Whether the switch's pill lies under the option chosen, for each option in turn. */
const glissiere = (page) =>
  page.evaluate(async () => {
    const resultat = [];
    for (const option of document.querySelectorAll('.sai-seg [role="radio"]')) {
      option.click();
      await new Promise((ok) => setTimeout(ok, 450));
      const pilule = document.querySelector('.sai-glis').getBoundingClientRect();
      const choisie = document.querySelector('.sai-seg [role="radio"][aria-checked="true"]');
      const r = choisie.getBoundingClientRect();
      const centre = pilule.left + pilule.width / 2;
      resultat.push(choisie === option && centre > r.left && centre < r.right);
    }
    return resultat;
  });

describe('drawings and sliding parts in both writing directions', () => {
  for (const langue of ['fr', 'ar']) {
    it(`${langue}: gauge, simulator and the journal's mode switch`, async () => {
      await avecPage(
        { mouvementReduit: true, ouvrir: false, stockage: stockage(langue) },
        async ({ page, url, capture }) => {
          await page.setViewportSize({ width: 1024, height: 640 });
          await ouvrir(page, url);
          // May: the month before the open one, with its pay in.
          await page.locator('.ms-fleche').first().click();
          await page.waitForTimeout(400);
          const j = await jauge(page);
          assert.match(j.montant, /^\d\s\d{3},\d{2}\s€$/);
          assert.equal(j.dansArc, true, `${j.montant} dépasse de l'arc`);
          // French runs left to right, Arabic right to left, letter by letter.
          assert.equal(j.premiereLettreADroite, langue === 'ar');
          assert.deepEqual(await chevauchements(page), []);
          await page.locator('svg[role="img"]').first().scrollIntoViewIfNeeded();
          await capture(`traces-jauge-${langue}`);

          // The keyboard's ring on the dark record header is white, not the page's blue.
          await page.keyboard.press('Tab');
          await page.locator('.tlume-entete .tlume-action').last().focus();
          assert.equal(
            await page.evaluate(() => getComputedStyle(document.activeElement).outlineColor),
            'rgb(255, 255, 255)',
          );

          await page.locator('.tabwrap .tab').nth(1).click();
          await page.locator('.sai-seg').waitFor();
          assert.deepEqual(await glissiere(page), [true, true]);
          await capture(`traces-saisie-${langue}`);
        },
      );
    });
  }
});
