// The records station, the wizard and the workspace screens drawn by Chromium over
// a stand-in of the frame (entreeStation.tsx), against the page's real storage:
// texts and counts, reference search, the two-step delete into the bin, flags,
// archive dates and the drawer's order, with captures kept and an accessibility check.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe } from 'node:test';
import { it } from '../outils/parts.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';
import { pageAvecPaquet } from './paquet.mjs';

navigateurParFichier();

const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

/**
 * Draws the bundle in an empty page of the test server's origin: the frame's own
 * station is not there beside the one under test, and its storage is the page's.
 */
async function injecter(page, url) {
  await pageAvecPaquet(page, url, 'entreeStation.tsx', 'PaquetStation');
  await page.waitForFunction(() => !!globalThis.__station);
}

/** Critical accessibility faults of the mounted screen. */
async function fautesCritiques(page) {
  await page.addScriptTag({ path: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run('#banc-station');
    return r.violations.filter((v) => v.impact === 'critical').map((v) => `${v.id}: ${v.nodes.length}`);
  });
}

const monter = (page, ecran, options) =>
  page.evaluate(([e, o]) => globalThis.__station.monter(e, o), [ecran, options]);
/** A record's card: the box around its open button, with its small actions. */
const carte = (page, nom) =>
  page
    .locator('.st-carte')
    .filter({ has: page.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }) });
const nomsCartes = (page) =>
  page.$$eval(
    '#banc-station .st-grille:not(.st-grille-archives) .st-carte-place:not([hidden]) .st-carte',
    (c) => c.map((x) => x.querySelector('.st-carte-nom').textContent),
  );

describe('records station in Chromium', () => {
  it('0, 1 and 30 records: heading, counters, welcome, names veil; captures kept; no critical fault', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs, capture }) => {
      await injecter(page, url);
      await monter(page, 'station', { n: 0 });
      assert.ok(await page.getByText('0 dossier · une personne suivie = un dossier.').isVisible());
      assert.ok(await page.getByText('Bienvenue').isVisible());
      await capture('station-0');
      assert.deepEqual(await fautesCritiques(page), []);

      await monter(page, 'station', { n: 1 });
      assert.ok(await page.getByText('1 dossier · une personne suivie = un dossier.').isVisible());
      assert.equal((await nomsCartes(page)).length, 1);
      await capture('station-1');

      await monter(page, 'station', { n: 30 });
      assert.ok(await page.getByText('30 dossiers · une personne suivie = un dossier.').isVisible());
      const compteurs = await page.$$eval('.st-compteur', (c) => c.map((x) => x.textContent));
      assert.equal(compteurs[0], '30dossiers suivis');
      const somme = compteurs.slice(1).reduce((s, x) => s + Number.parseInt(x, 10), 0);
      assert.ok(somme > 0 && somme <= 30, compteurs.join(' | '));
      await capture('station-30');
      assert.deepEqual(await fautesCritiques(page), []);

      await page.keyboard.press('Escape');
      assert.ok(await page.getByText('Dossiers masqués').isVisible());
      const zone = await page.$eval('.st-zone-cartes', (z) => getComputedStyle(z).filter);
      assert.match(zone, /blur\(16px\)/);
      await capture('station-30-voile');
      await page.getByRole('button', { name: 'Afficher les dossiers' }).click();
      assert.equal(await page.getByText('Dossiers masqués').count(), 0);
      assert.deepEqual(erreurs, []);
    });
  });

  it('works at 1024×640, at 150 % and right to left without a horizontal scroll', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, capture }) => {
      await injecter(page, url);
      for (const [largeur, hauteur, nom] of [
        [1024, 640, 'station-1024'],
        [683, 427, 'station-150'],
      ]) {
        await page.setViewportSize({ width: largeur, height: hauteur });
        await monter(page, 'station', { n: 30 });
        const deborde = await page.evaluate(
          () => document.documentElement.scrollWidth > window.innerWidth + 1,
        );
        assert.equal(deborde, false, nom);
        await capture(nom);
      }
      await page.evaluate(() => document.documentElement.setAttribute('dir', 'rtl'));
      await monter(page, 'station', { n: 5 });
      assert.equal(
        await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth + 1),
        false,
      );
      await capture('station-rtl');
    });
  });

  it('finds "ab1234" as "AB 12 34", the exact reference first, and says so on the card', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await page.evaluate(() => {
        const s = globalThis.__station;
        const d = (id, prenom, profil) => ({
          ...s.nouveauDossier({ prenom, nom: 'TEST', ...profil }, { id, libelle: prenom }),
        });
        s.monter('station', {
          dossiers: [
            d('a', 'Zacharie', { nom: 'AB1234X' }),
            d('b', 'Bruno', { refDossier: 'AB 12 34' }),
            d('c', 'Céline', { refDossier: 'AB 12 345' }),
          ],
        });
      });
      await page.getByLabel('Rechercher un dossier par nom').fill('ab1234');
      assert.deepEqual(await nomsCartes(page), ['Bruno TEST', 'Zacharie AB1234X', 'Céline TEST']);
      assert.ok(await page.getByText('Trouvé par la référence AB 12 34', { exact: true }).isVisible());
    });
  });

  it('deletes only with the retyped name and the tick, into the bin, and restores', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await page.evaluate(() => {
        const s = globalThis.__station;
        s.monter('station', {
          dossiers: [
            s.nouveauDossier({ prenom: 'Léa', nom: 'MARTIN' }, { id: 'lea', libelle: 'Léa MARTIN' }),
          ],
        });
      });
      await page.getByRole('button', { name: 'Supprimer le dossier Léa MARTIN' }).click();
      const dialogue = page.getByRole('alertdialog', { name: 'Supprimer le dossier Léa MARTIN' });
      assert.ok(await dialogue.isVisible());
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Garder');
      await page.keyboard.press('Escape');
      assert.equal(await dialogue.count(), 0);
      assert.equal(await page.getByText('Dossiers masqués').count(), 0, 'Escape consumed by the dialog');

      await page.getByRole('button', { name: 'Supprimer le dossier Léa MARTIN' }).click();
      await page.getByRole('button', { name: 'Continuer' }).click();
      const bouton = page.getByRole('button', { name: 'Mettre à la corbeille' });
      assert.equal(await bouton.isDisabled(), true);
      await page.getByLabel('Retapez le nom du dossier').fill('  léa   martin ');
      assert.equal(await bouton.isDisabled(), true);
      await page.getByRole('checkbox').check();
      assert.equal(await bouton.isDisabled(), false);
      await bouton.click();
      assert.equal(await carte(page, 'Léa MARTIN').count(), 0);
      assert.deepEqual(await page.evaluate(() => globalThis.__station.listerCorbeille().map((e) => e.id)), [
        'lea',
      ]);
      await page.getByRole('button', { name: 'Corbeille : 1 dossier(s) supprimé(s)' }).click();
      assert.ok(await carte(page, 'Léa MARTIN').isVisible());
      assert.ok(await page.evaluate(() => localStorage.getItem('velaune:dossier:lea') !== null));
    });
  });

  it('cycles the follow-up level and stops at six personal flags', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await injecter(page, url);
      await monter(page, 'station', { n: 2 });
      const premiere = carte(page, 'Léa MARTIN');
      const vus = [];
      for (let i = 0; i < 4; i++) {
        await premiere.locator('.st-niveau').click();
        vus.push(await premiere.locator('.st-niveau').getAttribute('aria-label'));
      }
      assert.deepEqual(vus, [
        "À suivre, marqué aujourd'hui",
        "Urgent, marqué aujourd'hui",
        "Inactif, marqué aujourd'hui",
        'Marquer « à suivre »',
      ]);
      assert.equal(await premiere.locator('.st-bande-niveau').count(), 0);
      await page.getByRole('button', { name: 'Mes drapeaux perso' }).click();
      for (let i = 0; i < 6; i++)
        await page.getByRole('button', { name: 'Ajouter un drapeau perso' }).click();
      assert.equal(await page.getByLabel('Nom du drapeau').count(), 6);
      assert.ok(
        await page
          .getByText('Six drapeaux perso au plus : au-delà, deux couleurs se confondraient.')
          .isVisible(),
      );
      assert.equal(await page.getByRole('button', { name: 'Ajouter un drapeau perso' }).count(), 0);
      const desactivees = await page.$$eval(
        '.st-drapeau-ligne:first-child .st-nuance',
        (n) => n.filter((x) => x.disabled).length,
      );
      assert.equal(desactivees, 5);
    });
  });

  it('archives on 29 February for one year until 28 February, and orders the drawer', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url }) => {
      await page.clock.setFixedTime(new Date('2028-02-29T10:00:00'));
      await injecter(page, url);
      await monter(page, 'station', { n: 3 });
      const archiver = async (nom, annees) => {
        await page.getByRole('button', { name: `Mettre le dossier ${nom} aux archives` }).click();
        await page.getByLabel('Autre durée (en années)').fill(String(annees));
        await page.getByRole('dialog').getByRole('button', { name: 'Mettre aux archives' }).click();
      };
      await page.getByRole('button', { name: 'Mettre le dossier Léa MARTIN aux archives' }).click();
      await page.getByLabel('Autre durée (en années)').fill('1');
      assert.ok(await page.getByText("À conserver jusqu'au 28/02/2029.").isVisible());
      await page.getByLabel('Autre durée (en années)').fill('4');
      assert.ok(await page.getByText("À conserver jusqu'au 29/02/2032.").isVisible());
      await page.getByRole('dialog').getByRole('button', { name: 'Mettre aux archives' }).click();
      await archiver('Hugo DURAND', 1);
      assert.ok(await page.getByText('· 2 dossiers conservés').isVisible());
      await page.getByRole('button', { name: /Mes archives/ }).click();
      const ordre = () =>
        page.$$eval('.st-grille-archives .st-carte-nom', (n) => n.map((x) => x.textContent));
      assert.deepEqual(await ordre(), ['Hugo DURAND', 'Léa MARTIN']);
      await page.getByRole('button', { name: "Échéance proche d'abord" }).click();
      assert.deepEqual(await ordre(), ['Léa MARTIN', 'Hugo DURAND']);
      assert.ok(await page.getByText("À conserver jusqu'au 28/02/2029").isVisible());
      const stocke = await page.evaluate(
        () => JSON.parse(localStorage.getItem('velaune:dossier:d001')).archive,
      );
      assert.deepEqual(stocke, { depuis: '2028-02-29', jusqua: '2029-02-28' });
    });
  });
});

describe('a caseload in Chromium', () => {
  /** Mounts the station with n records made as the wizard makes them. */
  const monterCharge = (page, n) =>
    page.evaluate((n) => {
      const s = globalThis.__station;
      s.monter('station', { dossiers: s.commeAssistant(n) });
    }, n);
  /**
   * The cards drawn: their places, each one's top in the page, whether the rows drawn
   * cover the window, the page's height, and what each place tells a screen reader.
   */
  const releve = (page) =>
    page.evaluate(() => {
      const places = [...document.querySelectorAll('#banc-station .st-grille [data-place]')];
      const haut = (p) => p.firstElementChild.getBoundingClientRect().top + scrollY;
      const dansLaFenetre = places
        .map((p) => p.firstElementChild.getBoundingClientRect())
        .filter((b) => b.bottom > 0 && b.top < innerHeight);
      const grille = document.querySelector('#banc-station .st-grille').getBoundingClientRect();
      // Each row drawn: its top in the page and its height (its tallest card).
      const colonnes = getComputedStyle(
        document.querySelector('#banc-station .st-grille'),
      ).gridTemplateColumns.split(' ').length;
      const rangees = {};
      for (const p of places) {
        const b = p.firstElementChild.getBoundingClientRect();
        const r = (rangees[Math.floor(Number(p.dataset.place) / colonnes)] ??= {
          haut: Infinity,
          hauteur: 0,
        });
        r.haut = Math.min(r.haut, b.top + scrollY);
        r.hauteur = Math.max(r.hauteur, b.height);
      }
      return {
        places: places.map((p) => Number(p.dataset.place)),
        hauts: Object.fromEntries(places.map((p) => [p.dataset.place, haut(p)])),
        rangees,
        // From the window's top (or the list's) to its bottom (or the list's), no gap without
        // cards but the 14 px between two rows.
        couverte:
          dansLaFenetre.length > 0 &&
          Math.min(...dansLaFenetre.map((b) => b.top)) <= Math.max(0, grille.top) + 15 &&
          Math.max(...dansLaFenetre.map((b) => b.bottom)) >= Math.min(innerHeight, grille.bottom) - 15,
        hauteur: document.documentElement.scrollHeight,
        y: scrollY,
        lecteur: places.map((p) => [
          p.getAttribute('role'),
          p.getAttribute('aria-posinset'),
          p.getAttribute('aria-setsize'),
        ]),
      };
    });
  /** Scrolls by `dy` with the wheel and waits for the frame that follows. */
  const rouler = async (page, dy) => {
    await page.mouse.wheel(0, dy);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  };

  it('300 records as the wizard makes them: a window of cards drawn, each at the place it has in the whole list, drawn again there', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs }) => {
      await injecter(page, url);
      // The list as an engine that cannot watch its size draws it: every card, where it belongs.
      await page.evaluate(() => {
        const observateur = window.ResizeObserver;
        delete window.ResizeObserver;
        const s = globalThis.__station;
        s.monter('station', { dossiers: s.commeAssistant(300) });
        window.ResizeObserver = observateur;
      });
      const entiere = await releve(page);
      assert.equal(entiere.places.length, 300);

      await monterCharge(page, 300);
      await page.mouse.move(640, 500);
      const aSaPlace = (r, quand) => {
        assert.ok(r.couverte, `la fenêtre est couverte de cartes (${quand}, à ${r.y} px)`);
        // The last row, always drawn, comes after rows never drawn yet at first and on the
        // way down: it is where their estimates put it (checked at first below).
        for (const [place, y] of Object.entries(r.hauts))
          if (place < 296 || (quand !== 'au début' && quand !== 'en descendant'))
            assert.ok(
              Math.abs(entiere.hauts[place] - y) <= 1,
              `carte ${place} à ${y}, pas ${entiere.hauts[place]} (${quand})`,
            );
        // The rows never drawn yet below the window take the height of those drawn.
        assert.ok(
          Math.abs(r.hauteur - entiere.hauteur) <= 60,
          `page de ${r.hauteur}, pas ${entiere.hauteur} (${quand})`,
        );
      };
      const debut = await releve(page);
      aSaPlace(debut, 'au début');
      // At first only the rows in sight and the last have been drawn: the rows between
      // them stand at the mean height of those, the gap between two rows added.
      const dessinees = Object.entries(debut.rangees).map(([r, v]) => ({ r: Number(r), ...v }));
      const derniere = dessinees.at(-1);
      const avant = dessinees.at(-2);
      const moyenne = dessinees.reduce((t, v) => t + v.hauteur, 0) / dessinees.length;
      const ecart = debut.rangees[1].haut - debut.rangees[0].haut - debut.rangees[0].hauteur;
      const estimee = avant.haut + avant.hauteur + ecart + (derniere.r - avant.r - 1) * (moyenne + ecart);
      assert.ok(
        derniere.r === 74 && avant.r < 20 && Math.abs(derniere.haut - estimee) <= 1,
        `dernière rangée ${derniere.r} à ${derniere.haut}, estimée à ${estimee}`,
      );
      const comptes = [debut.places.length];
      // Down to the end of the list, a window at a time.
      for (let i = 0, r = debut; i < 60 && !r.places.includes(280); i++) {
        await rouler(page, 700);
        r = await releve(page);
        comptes.push(r.places.length);
        aSaPlace(r, 'en descendant');
      }
      await rouler(page, 5000);
      const fin = await releve(page);
      aSaPlace(fin, 'à la fin');
      // Every row has been drawn once: the page is as high as the whole list.
      assert.ok(Math.abs(fin.hauteur - entiere.hauteur) <= 1);
      // The last rows and the first row, nothing between them.
      assert.ok(fin.places.includes(299) && !fin.places.includes(150), fin.places.join(' '));
      assert.ok(fin.places.length <= 80, `${fin.places.length} cartes dessinées`);
      assert.ok(Math.max(...comptes) <= 90, comptes.join(' '));
      assert.deepEqual(fin.lecteur.slice(0, 2), [
        ['listitem', '1', '300'],
        ['listitem', '2', '300'],
      ]);
      assert.deepEqual(fin.lecteur.at(-1), ['listitem', '300', '300']);
      assert.equal(await page.getByRole('listitem').count(), fin.places.length);

      // Back up: every card drawn again at its place.
      for (let i = 0; i < 60 && (await page.evaluate(() => scrollY)) > 0; i++) {
        await rouler(page, -900);
        aSaPlace(await releve(page), `en remontant, pas ${i}`);
      }
      const retour = (await releve(page)).places;
      assert.ok(debut.places.every((p) => retour.includes(p)) && retour.length <= 90, retour.join(' '));
      assert.deepEqual(erreurs, []);
    });
  });

  it('Tab walks every card in order, the window following the focus; the focused card stays drawn; Shift+Tab enters at the last card', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs }) => {
      await injecter(page, url);
      await monterCharge(page, 240);
      const attendus = await page.evaluate(() =>
        globalThis.__station.commeAssistant(240).map((d) => d.libelle),
      );
      // The names of the cards whose open button takes the focus, until it leaves the list.
      await page.evaluate(() => {
        const vu = { noms: [], entre: false, sorti: false };
        globalThis.__tab = vu;
        document.addEventListener('focusin', (e) => {
          const dans = !!e.target.closest('[data-place]');
          if (!dans && vu.entre) vu.sorti = true;
          vu.entre ||= dans;
          if (!vu.sorti && e.target.classList.contains('st-carte-nom')) vu.noms.push(e.target.textContent);
        });
        // Out of the list, the focus goes no further.
        document.addEventListener('keydown', (e) => vu.sorti && e.preventDefault(), true);
      });
      await page.getByLabel('Rechercher un dossier par nom').focus();
      for (let lot = 0; lot < 40 && !(await page.evaluate(() => globalThis.__tab.sorti)); lot++)
        for (let i = 0; i < 50; i++) await page.keyboard.press('Tab');
      assert.deepEqual(await page.evaluate(() => globalThis.__tab.noms), attendus);
      const dessinees = await page.evaluate(() => document.querySelectorAll('[data-place]').length);
      assert.ok(dessinees <= 80, `${dessinees} cartes dessinées`);

      // Back to the top, then Shift+Tab from what follows the list: its last card.
      assert.equal(await page.evaluate(() => document.activeElement.closest('[data-place]')), null);
      await page.evaluate(() => {
        globalThis.__tab.sorti = false;
        window.scrollTo(0, 0);
      });
      await rouler(page, 0);
      await page.keyboard.press('Shift+Tab');
      assert.equal(
        await page.evaluate(() => document.activeElement.closest('[data-place]')?.dataset.place),
        '239',
      );

      // A card focused, then the list scrolled far from it with the wheel: it stays, focused.
      await page.evaluate(() => window.scrollTo(0, 0));
      await rouler(page, 0);
      await page.getByRole('button', { name: 'Ouvrir le dossier de Prénom005 RICHARD' }).focus();
      await page.mouse.move(640, 500);
      for (let i = 0; i < 10; i++) await rouler(page, 1500);
      assert.deepEqual(
        await page.evaluate(() => [
          document.activeElement.getAttribute('aria-label'),
          document.activeElement.closest('[data-place]')?.dataset.place,
          !!document.querySelector('[data-place="100"]'),
        ]),
        ['Ouvrir le dossier de Prénom005 RICHARD', '5', false],
      );
      await page.keyboard.press('Tab');
      assert.equal(
        await page.evaluate(() => document.activeElement.closest('[data-place]')?.dataset.place),
        '5',
      );
      assert.deepEqual(erreurs, []);
    });
  });

  it('1,000 records: a window of cards drawn, a search that finds a card far down and its clearing, no critical or serious fault scrolled', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs }) => {
      await injecter(page, url);
      await monterCharge(page, 1000);
      await page.addScriptTag({ path: axe });
      const fautes = () =>
        page.evaluate(async () => {
          const r = await globalThis.axe.run('#banc-station');
          return r.violations
            .filter((v) => v.impact === 'critical' || v.impact === 'serious')
            .map((v) => `${v.id}: ${v.nodes.length}`);
        });
      const debut = await releve(page);
      assert.ok(debut.couverte && debut.places.length <= 60, `${debut.places.length} cartes dessinées`);
      assert.deepEqual(debut.lecteur.at(-1), ['listitem', '1000', '1000']);
      assert.deepEqual(await fautes(), []);

      // The last card but one, far below anything drawn, found by its name.
      const champ = page.getByLabel('Rechercher un dossier par nom');
      await champ.fill('Prénom998');
      const trouve = page.getByRole('button', { name: /^Ouvrir le dossier de Prénom998 / });
      assert.ok(await trouve.isVisible());
      assert.deepEqual((await releve(page)).lecteur, [['listitem', '1', '1']]);
      await champ.fill('');
      const rendue = await releve(page);
      assert.ok(rendue.couverte && rendue.places.length <= 60, rendue.places.join(' '));
      assert.deepEqual(rendue.lecteur.at(-1), ['listitem', '1000', '1000']);
      assert.ok(await page.getByRole('button', { name: /^Ouvrir le dossier de Prénom000 / }).isVisible());

      // Halfway down: the rows there drawn, the others left out, the page still whole.
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight / 2));
      await rouler(page, 0);
      const milieu = await releve(page);
      assert.ok(milieu.couverte && milieu.places.length <= 90, milieu.places.join(' '));
      assert.ok(
        milieu.places.some((p) => p > 400 && p < 600),
        milieu.places.join(' '),
      );
      assert.ok(Math.abs(milieu.hauteur - rendue.hauteur) <= 60, `${milieu.hauteur} / ${rendue.hauteur}`);
      assert.deepEqual(await fautes(), []);
      assert.deepEqual(erreurs, []);
    });
  });

  it('scrolled into the list at 1024×640, at 150 % and right to left: the cards cover the window, no horizontal scroll; captures kept', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, capture, erreurs }) => {
      await injecter(page, url);
      for (const [largeur, hauteur, dir, nom] of [
        [1024, 640, 'ltr', 'station-defilee-1024'],
        [683, 427, 'ltr', 'station-defilee-150'],
        [1024, 640, 'rtl', 'station-defilee-rtl'],
      ]) {
        await page.setViewportSize({ width: largeur, height: hauteur });
        await page.evaluate((d) => {
          document.documentElement.setAttribute('dir', d);
          window.scrollTo(0, 0);
        }, dir);
        await monterCharge(page, 300);
        await page.mouse.move(largeur / 2, hauteur / 2);
        for (let i = 0; i < 12; i++) await rouler(page, 900);
        const r = await releve(page);
        assert.ok(r.couverte, nom);
        assert.ok(r.places.length < 80, `${nom} : ${r.places.length} cartes`);
        assert.equal(
          await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth + 1),
          false,
          nom,
        );
        await capture(nom);
        // Another width: the list laid out again keeps the card that was at the window's top in sight.
        const enHaut = await page.evaluate(
          () =>
            [...document.querySelectorAll('[data-place]')].find(
              (p) => p.firstElementChild.getBoundingClientRect().bottom > 0 && Number(p.dataset.place) > 3,
            ).dataset.place,
        );
        await page.setViewportSize({ width: largeur + 300, height: hauteur });
        await rouler(page, 0);
        await rouler(page, 0);
        const apres = await page.evaluate((place) => {
          const b = document
            .querySelector(`[data-place="${place}"]`)
            ?.firstElementChild.getBoundingClientRect();
          return b ? b.bottom > 0 && b.top < innerHeight : false;
        }, enHaut);
        assert.ok(apres, `${nom} : la carte ${enHaut} reste en vue`);
        assert.ok((await releve(page)).couverte, `${nom}, plus large`);
      }
      // Laid out again with more cards a row, the list settles: it is not drawn over and over.
      assert.deepEqual(erreurs, []);
    });
  });
});

describe('new-record wizard and workspace in Chromium', () => {
  it('captures the four steps; "passer l’assistant" hands "Mon dossier" with 8 charges and the four contacts', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, erreurs, capture }) => {
      await injecter(page, url);
      await monter(page, 'assistant');
      await page.getByLabel('Nom', { exact: true }).fill('Fontaine');
      await page.getByLabel('Prénom', { exact: true }).fill('claire');
      await page.getByRole('button', { name: 'Madame' }).click();
      await page.getByRole('button', { name: 'Couple marié' }).click();
      await capture('assistant-1');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await page.getByLabel(/Salaire de base net habituel/).fill('1650');
      await capture('assistant-2');
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await page.getByLabel(/Loyer/).fill('640');
      await capture('assistant-3');
      assert.deepEqual(await fautesCritiques(page), []);
      await page.getByRole('button', { name: 'Continuer →' }).click();
      await capture('assistant-4');
      await page.getByRole('button', { name: 'Créer mon dossier' }).last().click();
      await monter(page, 'assistant');
      await page.getByRole('button', { name: "passer l'assistant" }).click();
      const [cree, passe] = await page.evaluate(() => globalThis.__station.journal.crees);
      assert.equal(cree.libelle, 'Claire FONTAINE');
      assert.equal(passe.libelle, 'Mon dossier');
      assert.equal(passe.depenses.modele.length, 8);
      assert.deepEqual(
        passe.organismes.map((o) => o.nom),
        ['CAF', 'Service des impôts', 'Ma banque', 'Mon employeur'],
      );
      assert.deepEqual(erreurs, []);
    });
  });

  it('captures the workspace home and its sharing screen', async () => {
    await avecPage({ ouvrir: false }, async ({ page, url, capture }) => {
      await injecter(page, url);
      await monter(page, 'pro', { n: 12 });
      assert.ok(await page.getByText('Mon tableau de bord').isVisible());
      assert.equal(await page.getByLabel('Ce dossier appartient à…').inputValue(), 'Claire Fontaine');
      await capture('accueil-pro');
      assert.deepEqual(await fautesCritiques(page), []);
      await monter(page, 'partagePro');
      assert.ok(await page.getByText('Vous venez de remplacer votre dossier pro').isVisible());
      await capture('partage-pro');
      assert.deepEqual(await fautesCritiques(page), []);
    });
  });
});
