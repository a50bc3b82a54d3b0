// The letters screen and the preparations drawn by Chromium inside the frame, on a
// realistic record: a letter prepared by keyboard and mouse, styled by shortcut and by
// button, text pasted plain, recorded in the log and printed to a PDF looked at as a
// picture; the procedures, tax-return and family-benefit screens; at the window's
// smallest size, at 150 % and right to left, with axe-core over each view.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { CAPTURES, avecPage, fautesCritiques, navigateurParFichier } from './outils.mjs';

navigateurParFichier();

const realiste = dossierRealiste();
const dossier = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  profil: {
    ...realiste.profil,
    adresse: '14 rue des Tanneurs, 33000 Bordeaux',
    tel: '06 41 22 87 10',
    email: 'nadia.martin@exemple.fr',
    organismes: realiste.profil.organismes.map((o) =>
      o.id === 'org_caf'
        ? { ...o, adresse: 'Rue du Docteur Gabriel Péry, 33078 Bordeaux Cedex', refClient: '2468135' }
        : o,
    ),
  },
  courriersEnvoyes: [
    {
      id: 'crr_ancien',
      date: '2025-03-02',
      destinataire: 'libre',
      destinataireNom: 'Mairie de Bordeaux',
      motif: 'renseignements',
      objet: 'Demande de renseignements',
      chiffresJoints: false,
      statut: 'repondu',
    },
  ],
};
const stockage = (plus = {}) => ({
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin'], actifId: 'd_martin' }),
  'velaune:dossier:d_martin': JSON.stringify(dossier),
  ...plus,
});

async function ouvrirOnglet(page, url, onglet) {
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  // In French or, once its dictionary is in, in Arabic.
  await page.getByRole('button', { name: /^(Ouvrir le dossier de|فتح ملف) Nadia MARTIN$/ }).click();
  await page.getByRole('button', { name: /^(Mes démarches|إجراءاتي)$/ }).click();
  await page.locator('.souspill', { hasText: onglet }).click();
}

/** Selects, in the editor's zone, the first occurrence of a text. */
const selectionner = (page, texte) =>
  page.evaluate((texte) => {
    const zone = document.querySelector('.editeur-zone');
    const marche = document.createTreeWalker(zone, NodeFilter.SHOW_TEXT);
    for (let n = marche.nextNode(); n; n = marche.nextNode()) {
      const i = n.nodeValue.indexOf(texte);
      if (i < 0) continue;
      const r = document.createRange();
      r.setStart(n, i);
      r.setEnd(n, i + texte.length);
      const s = getSelection();
      s.removeAllRanges();
      s.addRange(r);
      return true;
    }
    throw new Error(`« ${texte} » absent de la zone`);
  }, texte);

/** The body as the letter keeps it, read from the record's log once recorded, else from the preview. */
const apercu = (page) => page.locator('.courriers-apercu .apercu-corps');

describe('the letters screen in Chromium', () => {
  it('prepares a letter by keyboard and mouse, styles it, pastes plain text, records and prints it', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, url, capture, erreurs, contexte }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirOnglet(page, url, 'Courriers');
        await page.getByRole('heading', { name: 'Que voulez-vous faire ?' }).waitFor();
        assert.match(await page.locator('.courriers').textContent(), /1 courrier consigné\./);
        assert.deepEqual(await fautesCritiques(page), []);
        await capture('courriers-choix');

        // By keyboard: the first card, then the CAF card.
        await page.getByRole('button', { name: /Nouveau courrier/ }).focus();
        await page.keyboard.press('Enter');
        const caf = page.locator('.courriers-dest').first();
        await caf.focus();
        assert.match(await caf.textContent(), /CAF de la Gironde.*n° allocataire : 2468135/);
        await page.keyboard.press('Enter');
        await page.getByRole('button', { name: "Demande d'aide exceptionnelle" }).click();
        assert.equal(
          await page.getByLabel('Objet').inputValue(),
          "Demande d'aide exceptionnelle (n° allocataire 2468135)",
        );
        assert.match(await apercu(page).textContent(), /Situation budgétaire de juin 2025/);

        // Bold by shortcut, italic and underline by button, underline once more by shortcut.
        await selectionner(page, 'Madame, Monsieur,');
        await page.keyboard.press('Control+b');
        await selectionner(page, 'passagère');
        await page.getByRole('button', { name: 'Italique (Ctrl+I)' }).click();
        assert.equal(
          await page.getByRole('button', { name: 'Italique (Ctrl+I)' }).getAttribute('aria-pressed'),
          'true',
        );
        await selectionner(page, 'aide exceptionnelle');
        await page.getByRole('button', { name: 'Souligné (Ctrl+U)' }).click();
        await selectionner(page, 'Je vous remercie');
        await page.keyboard.press('Control+u');
        await selectionner(page, 'quelles pièces');
        await page.getByRole('button', { name: 'Gras (Ctrl+B)' }).click();
        assert.equal(await apercu(page).locator('b').first().textContent(), 'Madame, Monsieur,');
        assert.equal(await apercu(page).locator('i').first().textContent(), 'passagère');
        assert.deepEqual(await apercu(page).locator('u').allTextContents(), [
          'aide exceptionnelle',
          'Je vous remercie',
        ]);
        assert.ok((await apercu(page).locator('b').allTextContents()).includes('quelles pièces'));

        // Enter is a line break in the body, never a new block.
        await page.evaluate(() => {
          const zone = document.querySelector('.editeur-zone');
          const premier = zone.querySelector('b').firstChild;
          const r = document.createRange();
          r.setStart(premier, premier.nodeValue.length);
          r.collapse(true);
          getSelection().removeAllRanges();
          getSelection().addRange(r);
        });
        await page.keyboard.press('Enter');
        await page.keyboard.type('Objet : demande');
        assert.equal(await page.locator('.editeur-zone div, .editeur-zone p').count(), 0);
        assert.match(await apercu(page).textContent(), /^Madame, Monsieur,\nObjet : demande\n\n/);

        // Pasted text comes in plain: no markup, no style marker.
        await selectionner(page, 'le cas échéant');
        await page.evaluate(() => {
          const donnees = new DataTransfer();
          donnees.setData('text/html', '<b style="color:red">gras <i>collé</i></b>');
          donnees.setData('text/plain', 'Texte \uE000collé\uE001\r\nsur deux lignes');
          document
            .querySelector('.editeur-zone')
            .dispatchEvent(
              new ClipboardEvent('paste', { clipboardData: donnees, bubbles: true, cancelable: true }),
            );
        });
        const corps = await apercu(page).textContent();
        assert.match(corps, /Texte collé\nsur deux lignes/);
        assert.doesNotMatch(corps, /[\uE000-\uE005]/);
        await page.getByRole('button', { name: "Rétablir le message d'origine" }).waitFor();

        // An attachment from the documents, and one typed.
        await page.getByLabel('Autre pièce (ex. quittance de mai)').fill('Attestation de la banque');
        await page.keyboard.press('Enter');
        assert.match(
          await page.locator('.courriers-apercu .apercu-pj').textContent(),
          /Attestation de la banque/,
        );

        await page.locator('.courriers-apercu').scrollIntoViewIfNeeded();
        await capture('courriers-lettre');
        assert.deepEqual(await fautesCritiques(page), []);

        // Recorded: the banner, the log's new line, its status moved by a click.
        await page.getByRole('button', { name: 'Consigner au journal' }).click();
        await page.getByText('Consigné au journal ci-dessous.', { exact: false }).waitFor();
        const ligne = page.locator('.courriers-journal tbody tr').first();
        assert.match(await ligne.textContent(), /Demande d'aide exceptionnelle.*chiffres joints.*préparé/);
        await ligne.getByRole('button', { name: 'préparé' }).click();
        await ligne.getByRole('button', { name: 'envoyé' }).waitFor();
        const stocke = await page.evaluate(() =>
          JSON.parse(localStorage.getItem('velaune:dossier:d_martin')),
        );
        const entree = stocke.courriersEnvoyes.find((c) => c.id !== 'crr_ancien');
        assert.equal(entree.statut, 'envoye');
        assert.ok(
          entree.lettre.corps.startsWith('\uE000Madame, Monsieur,'),
          JSON.stringify(entree.lettre.corps.slice(0, 60)),
        );
        assert.match(entree.lettre.corps, /\uE002passagère\uE003/);
        assert.match(entree.lettre.corps, /\uE004aide exceptionnelle\uE005/);
        await page.locator('.courriers-journal').scrollIntoViewIfNeeded();
        await capture('courriers-journal');

        // The stored letter reopened from the log.
        await ligne.getByRole('button', { name: 'Ouvrir' }).click();
        const dialogue = page.getByRole('dialog', { name: /Courrier du 15\/06\/2025/ });
        await dialogue.waitFor();
        await capture('courriers-journal-lettre');
        assert.deepEqual(await fautesCritiques(page), []);
        await dialogue.locator('.modale-pied').getByRole('button', { name: 'Fermer' }).click();

        // Printed: the page written into the hidden frame, made a PDF, then a picture.
        await page.evaluate(() => {
          window.print = () => {};
        });
        await page.getByRole('button', { name: 'Imprimer / PDF' }).click();
        const html = await page.waitForFunction(() => {
          const f = document.querySelector('iframe[aria-hidden="true"]');
          return f?.contentDocument?.body?.innerHTML ? f.contentDocument.documentElement.outerHTML : null;
        });
        const trace = page.getByRole('alertdialog', { name: 'Garder une trace' });
        assert.match(
          await trace.textContent(),
          /courrier-caf-de-la-gironde-2025-06-15\.pdf · Courriers · CAF de la Gironde/,
        );
        await trace.getByRole('button', { name: 'Garder' }).click();
        await page.waitForFunction(() =>
          JSON.parse(localStorage.getItem('velaune:dossier:d_martin')).coffre.some(
            (p) => p.type === 'Courrier',
          ),
        );
        const feuille = await contexte.newPage();
        await feuille.setContent(`<!doctype html>${await html.jsonValue()}`);
        const pdf = join(CAPTURES, 'courrier-caf.pdf');
        await feuille.pdf({ path: pdf, format: 'A4' });
        execFileSync('pdftoppm', [
          '-png',
          '-r',
          '70',
          '-singlefile',
          pdf,
          join(CAPTURES, 'courrier-caf-pdf'),
        ]);
        const texte = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
        assert.match(texte, /Objet : Demande d'aide exceptionnelle \(n° allocataire 2468135\)/);
        assert.match(texte, /P\.J\. : Attestation de la banque/);
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('at 150 % and right to left the letter keeps its editor and preview usable', async () => {
    await avecPage(
      {
        mouvementReduit: true,
        ouvrir: false,
        stockage: stockage({ 'orv:zoom-interface': '1.5', vl_langue: 'ar' }),
      },
      async ({ page, url, capture }) => {
        await page.setViewportSize({ width: 1024, height: 640 });
        await ouvrirOnglet(page, url, 'المراسلات');
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        await page.locator('.courriers-carte').first().click();
        await page.locator('.courriers-dest').first().click();
        await page.locator('.courriers-chips .chip').nth(1).click();
        await page.locator('.editeur-zone').waitFor();
        const largeur = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
        assert.ok(largeur <= 1, `la page déborde de ${largeur} px`);
        await capture('courriers-150-rtl');
        assert.deepEqual(await fautesCritiques(page), []);
      },
    );
  });

  for (const [onglet, nom, titre] of [
    ['Préparer un dossier', 'demarches', 'Quelle démarche préparez-vous ?'],
    ['Impôts', 'impots', "Combien j'ai gagné"],
    ['CAF', 'caf', 'Déclaration trimestrielle de ressources'],
  ]) {
    it(`the ${nom} screen on the realistic record at 1024×640`, async () => {
      await avecPage(
        { mouvementReduit: true, ouvrir: false, stockage: stockage() },
        async ({ page, url, capture, erreurs }) => {
          await page.setViewportSize({ width: 1024, height: 640 });
          await ouvrirOnglet(page, url, onglet);
          await page.getByRole('heading', { name: titre }).waitFor();
          if (nom === 'demarches') {
            await page.getByRole('button', { name: /Dossier de location/ }).click();
            await page.getByText('Les 3 derniers bulletins de salaire').waitFor();
          }
          if (nom === 'impots') {
            await page.getByRole('button', { name: 'Année dernière (2024)' }).click();
            await page.getByRole('heading', { name: /Combien j'ai gagné/ }).waitFor();
          }
          assert.deepEqual(await fautesCritiques(page), []);
          await capture(`${nom}-1024x640`);
          await page.locator('.recap, .courriers-actions').last().scrollIntoViewIfNeeded();
          await capture(`${nom}-1024x640-bas`);
          assert.deepEqual(erreurs, []);
        },
      );
    });
  }
});
