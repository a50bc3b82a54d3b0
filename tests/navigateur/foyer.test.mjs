// The household, what-is-left-to-live-on, envelopes, accompaniment, dated-notes and
// organisations screens drawn by Chromium inside the application frame, on a household's
// record (a second adult gone three months ago, a child in alternating custody since):
// at the window's smallest size, at 150 % and right to left, axe-core over each, a few
// journeys by keyboard alone, the net extract copied and printed, with captures kept
// under build/captures.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { AUJOURDHUI } from './dossierRealiste.mjs';
import { dossierFoyer, placesEcrans, stockageFoyer } from './dossierFoyer.mjs';
import { CAPTURES, avecPage, fautesCritiques, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

/** Opens the built page with the clock fixed, then the household's record. */
async function ouvrirDossier(page, url) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.locator('.st-carte').first().click();
  await page.locator('.tab.on').waitFor();
}

/** Shows a screen of the open record through the frame's tabs. */
async function montrer(page, id) {
  const [onglet, sous] = placesEcrans[id];
  await page.locator('.tabbar .tab').nth(onglet).click();
  if (sous !== null) await page.locator('.sousnav .souspill').nth(sous).click();
  await page.waitForFunction(() => !!document.querySelector('.tab.on'));
}

const deborde = (page) => page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth + 1);

/** The record as the frame last saved it. */
const stocke = (page, id = 'd_foyer_roux') =>
  page.evaluate((id) => JSON.parse(localStorage.getItem(`velaune:dossier:${id}`)), id);

const ecrans = ['profil', 'net', 'coach', 'as', 'suivi', 'organismes'];

describe('the household, budget and contacts screens in the frame', () => {
  it('each screen at 1024×640: no critical axe fault, nothing wider than the window, nothing stored by looking', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer() },
      async ({ page, url, capture, erreurs }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirDossier(page, url);
        const avant = await stocke(page);
        for (const id of ecrans) {
          await montrer(page, id);
          assert.equal(await deborde(page), false, id);
          assert.deepEqual(await fautesCritiques(page), [], id);
          await page.screenshot({ path: `${CAPTURES}/foyer-${id}-entier.png`, fullPage: true });
        }
        assert.equal((await stocke(page)).revision, avant.revision);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('each screen at 150 % and right to left keeps within the window', async () => {
    await avecPage(
      {
        mouvementReduit: true,
        ouvrir: false,
        stockage: stockageFoyer(dossierFoyer(), { 'orv:zoom-interface': '1.5', vl_langue: 'ar' }),
      },
      async ({ page, url, capture, erreurs }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirDossier(page, url);
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        for (const id of ecrans) {
          await montrer(page, id);
          assert.equal(await deborde(page), false, id);
          assert.deepEqual(await fautesCritiques(page), [], id);
          await capture(`foyer-${id}-150-rtl`);
        }
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('the household screen shows the sentence and units, and its identity is edited by keyboard alone', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer() },
      async ({ page, url, capture }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirDossier(page, url);
        await montrer(page, 'profil');
        const resume = page.locator('.foyer-resume');
        const texte = await resume.innerText();
        assert.match(
          texte,
          /Séparé·e · 1 adulte · 1 enfant à charge \(Noé, 5 ans\) · 1 en garde alternée \(Lina, 10 ans\)/,
        );
        assert.match(texte, /2,5\s+personnes au foyer/);
        assert.match(texte, /échelle OCDE : 1,45 UC/);
        // The second adult who left is among the former members, shown by role.
        const anciens = page.locator('details', { hasText: 'Ils ont fait partie du foyer' });
        await anciens.locator('summary').click();
        assert.match(await anciens.innerText(), /Conjoint/);

        await page.getByRole('button', { name: 'Modifier' }).first().focus();
        await page.keyboard.press('Enter');
        const dialogue = page.getByRole('dialog');
        await dialogue.waitFor();
        await page.getByLabel('Prénom', { exact: true }).focus();
        await page.keyboard.press('Control+A');
        await page.keyboard.type('inès-marie');
        await page.keyboard.press('Tab');
        await capture('foyer-profil-identite');
        await page.getByRole('button', { name: 'Terminé' }).focus();
        await page.keyboard.press('Enter');
        await dialogue.waitFor({ state: 'detached' });
        assert.equal((await stocke(page)).profil.prenom, 'Inès-marie');
      },
    );
  });

  it('the net extract copies as tab-separated French text and prints every record text escaped', async () => {
    const dossier = dossierFoyer();
    dossier.profil.prenom = '<b>Inès</b>';
    dossier.depenses.modele = dossier.depenses.modele.map((l) =>
      l.id === 'd_m3k2s9a' ? { ...l, libelle: 'Cantine <i>& sport</i>' } : l,
    );
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockageFoyer(dossier) },
      async ({ page, url, contexte }) => {
        await contexte.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirDossier(page, url);
        await montrer(page, 'net');
        await page.getByRole('button', { name: 'Copier le tableau' }).click();
        await page.getByRole('button', { name: 'Copié' }).waitFor();
        const lignes = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
        assert.equal(lignes[0], 'Mes dépenses mois par mois : <b>Inès</b> ROUX');
        assert.equal(
          lignes[3],
          'Mois\tRessources\tCharges comptées\tReste à vivre\tMes charges personnelles\tMa marge du mois',
        );
        assert.match(lignes[4], /^Juillet 2024\t/);

        // The page printed through the hidden frame: the name as text, never as markup.
        await page.evaluate(() => {
          window.__pages = [];
          const ajouter = Node.prototype.appendChild;
          Node.prototype.appendChild = function (n) {
            const r = ajouter.call(this, n);
            if (n instanceof HTMLIFrameElement && n.contentWindow) {
              n.contentWindow.print = () => window.__pages.push(n.contentDocument.documentElement.outerHTML);
            }
            return r;
          };
        });
        await page.getByRole('button', { name: 'Imprimer / PDF' }).click();
        await page.waitForFunction(() => window.__pages.length === 1);
        const html = await page.evaluate(() => window.__pages[0]);
        assert.match(html, /<td>Cantine &lt;i&gt;&amp; sport&lt;\/i&gt;<\/td>/);
        assert.doesNotMatch(html, /<i>/);
        assert.match(html, /class="tab-extrait"/);
      },
    );
  });
});
