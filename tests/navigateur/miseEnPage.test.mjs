// Every screen a person reaches, in the smallest window and at 150 %, in French and
// right to left: the station, the new-record wizard step by step, the workspace and
// every screen of a realistic record. On each: nothing runs off sideways, nothing is
// drawn over a control (the floating discs included), and axe-core finds no critical
// or serious fault. One page per window and language, walking the screens; a capture
// of each screen is kept.

import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { controlesCouverts } from './controlesCouverts.mjs';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, fautesGraves, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const realiste = dossierRealiste();
const martin = { ...realiste, id: 'd_martin', libelle: 'Famille Martin' };
const espace = {
  id: 'pro',
  pro: true,
  libelle: 'Mon dossier pro',
  profil: {
    prenom: '',
    nom: '',
    organismes: [],
    rdvPerso: [{ id: 'r1', date: '2025-06-19', heure: '14:00', titre: 'Permanence CCAS' }],
  },
  journal: [],
  coffre: [],
};
const stockage = (langue) => ({
  vl_avertissement_v1: '1',
  ...(langue === 'fr' ? {} : { vl_langue: langue }),
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: null }),
  'velaune:dossier:d_martin': JSON.stringify(martin),
  'velaune:dossier-pro': JSON.stringify(espace),
});

const FENETRES = [
  ['1024x640', { width: 1024, height: 640, deviceScaleFactor: 1 }],
  // The shell's 150 %: the same window, seen one and a half times larger.
  ['150', { width: 683, height: 427, deviceScaleFactor: 1.5 }],
];

/** Looks at the screen drawn: every fault found, prefixed by the screen's name. */
async function examiner(page, capture, nom) {
  await page.waitForTimeout(200);
  const { debordement, couverts } = await page.evaluate(controlesCouverts);
  const fautes = [];
  if (debordement > 1) fautes.push(`${nom}: la page déborde de ${debordement} px`);
  for (const c of couverts) fautes.push(`${nom}: couvert ${c}`);
  for (const f of await fautesGraves(page)) fautes.push(`${nom}: axe ${f}`);
  await capture(`mise-en-page-${nom}`);
  return fautes;
}

/** The tabs of the record or the workspace, and each sub-tab of each. */
async function parcourirOnglets(page, capture, prefixe) {
  const fautes = [];
  const onglets = page.locator('.tabwrap .tab');
  const n = await onglets.count();
  for (let i = 0; i < n; i++) {
    await onglets.nth(i).click();
    const sous = page.locator('.sousnav .souspill');
    const m = Math.max(1, await sous.count());
    for (let j = 0; j < m; j++) {
      if (j > 0) await sous.nth(j).click();
      fautes.push(...(await examiner(page, capture, `${prefixe}-${i + 1}.${j + 1}`)));
    }
  }
  return fautes;
}

describe('every screen at the smallest window and at 150 %, in French and right to left', () => {
  for (const langue of ['fr', 'ar']) {
    for (const [taille, fenetre] of FENETRES) {
      it(`${langue} ${taille}`, async () => {
        await avecPage(
          { mouvementReduit: true, ouvrir: false, stockage: stockage(langue), fenetre },
          async ({ page, url, capture, erreurs }) => {
            const nom = (ecran) => `${langue}-${taille}-${ecran}`;
            await page.clock.install({ time: AUJOURDHUI });
            await page.goto(url);
            await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
            await page.locator('.st-station').waitFor();
            // The language bar comes up a few seconds after the first card.
            await page.locator('.bl-replie').waitFor({ timeout: 20000 });
            const fautes = await examiner(page, capture, nom('station'));

            // The wizard's four steps, up to its summary, left without creating anything.
            await page.locator('.st-tete .btn.pri').click();
            for (let etape = 1; etape <= 4; etape++) {
              fautes.push(...(await examiner(page, capture, nom(`assistant-${etape}`))));
              if (etape < 4) await page.locator('.btn.pri').last().click();
            }
            await page.locator('.tlume-marque').click();
            await page.locator('.st-station').waitFor();
            assert.equal(await page.locator('.st-carte').count(), 1);

            // The workspace, then the record.
            await page.locator('.st-bouton-pro').click();
            await page.locator('.tabwrap .tab').first().waitFor();
            fautes.push(...(await parcourirOnglets(page, capture, nom('pro'))));
            await page.locator('.tlume-marque').click();
            await page.locator('.st-carte-nom', { hasText: 'MARTIN' }).click();
            await page.locator('.tabwrap .tab').first().waitFor();
            fautes.push(...(await parcourirOnglets(page, capture, nom('dossier'))));

            assert.deepEqual(fautes, []);
            assert.deepEqual(erreurs, []);
          },
        );
      });
    }
  }
});
