// The synchronisation notice and dialog in the frame, drawn by Chromium: a backup
// folder (behind a stand-in bridge holding its archives) with a record newer there,
// one missing here and one that would lose work; the notice under the station's
// cards, the dialog reached and driven by keyboard, at 1024×640, at 150 % and right
// to left, with axe-core over each view, and the chosen records taken back.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, it } from 'node:test';
import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';
import { avecPage, navigateurParFichier } from './outils.mjs';
import { paquetPersistance } from './paquetPersistance.mjs';

navigateurParFichier();

const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SAUVE = '/home/lea/Nuage/Sauvegardes';

async function fautesCritiques(page) {
  await page.addScriptTag({ content: axe });
  return page.evaluate(async () => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return r.violations
      .filter((v) => v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

const realiste = dossierRealiste();
const martin = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  dateModif: '2025-06-10T08:00:00.000Z',
  revision: 7,
};
const dupont = {
  id: 'd_dupont',
  libelle: 'Jean Dupont',
  profil: { nom: 'Dupont', prenom: 'Jean' },
  journal: [{ id: 'l1' }, { id: 'l2' }],
  coffre: [],
  dateModif: '2025-06-01T08:00:00.000Z',
  revision: 3,
};
const benali = {
  id: 'd_benali',
  libelle: 'Karim Benali',
  profil: { nom: 'Benali', prenom: 'Karim' },
  journal: [{ id: 'k1', source: 'salaire', montantNet: 1650, mois: 4, annee: 2025 }],
  coffre: [{ id: 'kp1', nomFichier: 'contrat.pdf', type: 'Contrat' }],
  dateModif: '2025-06-12T18:20:00.000Z',
  revision: 2,
};
// In the backup folder: Martin newer, Benali missing here, Dupont newer but with a line fewer.
const archives = [
  [
    'MARTIN Nadia__d_martin__2025-06-14_19h00m00.zip',
    { ...martin, dateModif: '2025-06-14T18:59:00.000Z', revision: 9 },
  ],
  ['Benali Karim__d_benali__2025-06-12_18h21m00.zip', benali],
  [
    'Dupont Jean__d_dupont__2025-06-13_09h00m00.zip',
    { ...dupont, journal: [{ id: 'l1' }], dateModif: '2025-06-13T08:59:00.000Z' },
  ],
];

const stockage = (plus = {}) => ({
  vl_avertissement_v1: '1',
  'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_martin', 'd_dupont'], actifId: null }),
  'velaune:dossier:d_martin': JSON.stringify(martin),
  'velaune:dossier:d_dupont': JSON.stringify(dupont),
  'velaune:dossier-sauvegarde': SAUVE,
  ...plus,
});

/** A bridge over the backup folder's archives, built in the page by the persistence bundle. */
function pont(archives, dossierSauvegarde) {
  const p = globalThis.__persistance;
  const parNom = new Map(
    archives.map(([nom, d]) => [
      nom,
      p.construireColisBibliotheque(
        d,
        (d.coffre ?? []).map((c) => ({
          nom: c.nomFichier,
          taille: 4,
          empreinte: p.crc32(new TextEncoder().encode('%PDF')),
        })),
        '0.16.0',
      ),
    ]),
  );
  const appels = (window.__appelsNatifs = []);
  const reponses = {
    lister_generations: () =>
      archives.map(([fichier]) => {
        const [nom, id, stamp] = fichier.replace(/\.zip$/, '').split('__');
        return { fichier, id, nom, stamp, octets: parNom.get(fichier).length };
      }),
    lire_generation: ({ fichier }) => parNom.get(fichier) ?? Promise.reject(new Error('introuvable')),
    lire_document_coffre: ({ racine }) =>
      racine === `${dossierSauvegarde}/documents`
        ? new TextEncoder().encode('%PDF')
        : Promise.reject(new Error('absent')),
    ecrire_document_coffre: ({ nom }) => nom,
    lister_documents_coffre: () => [],
    migrer_coffre_par_id: () => null,
    dossier_existe: () => true,
    marquer_dossier_sauvegarde: () => null,
    lire_espace_durable: () => '',
    ecrire_espace_durable: () => null,
    chemin_coffre: () => '/home/lea/Documents/ORV Lumesse/documents',
  };
  const repondre = async (nom, args) => {
    appels.push({ nom, args });
    if (!Object.hasOwn(reponses, nom)) throw new Error(`Command ${nom} not found`);
    return reponses[nom](args ?? {});
  };
  window.__ORV_NATIF__ = {
    invoquer: repondre,
    invoquerOctets: repondre,
    invoquerBrut: (nom, _octets, entetes) =>
      repondre(
        nom,
        entetes['x-orv-arguments'] ? JSON.parse(decodeURIComponent(entetes['x-orv-arguments'])) : entetes,
      ),
    ecouter: () => () => {},
  };
}

async function ouvrirStation(
  page,
  url,
  contexte,
  { largeur = 1024, hauteur = 640, avis = '2 dossiers à synchroniser.' } = {},
) {
  const { script } = await paquetPersistance();
  await contexte.addInitScript({ content: script });
  await contexte.addInitScript(`(${pont})(${JSON.stringify(archives)}, ${JSON.stringify(SAUVE)});`);
  await page.setViewportSize({ width: largeur, height: hauteur });
  await page.clock.setFixedTime(AUJOURDHUI);
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('lume-ouverture'));
  await page.getByText(avis).waitFor();
}

describe('the synchronisation in the frame', () => {
  it('the notice under the cards, the dialog by keyboard, and the chosen records taken back', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, contexte, url, capture, erreurs }) => {
        await ouvrirStation(page, url, contexte);
        await capture('synchronisation-avis');
        assert.deepEqual(await fautesCritiques(page), []);

        await page.getByRole('button', { name: 'Voir' }).focus();
        await page.keyboard.press('Enter');
        const dialogue = page.getByRole('dialog', { name: 'Vos dossiers, ici et dans votre sauvegarde' });
        await dialogue.waitFor();
        const lignes = await page
          .locator('.sync-dossier')
          .evaluateAll((ls) =>
            ls.map((l) => [
              l.querySelector('.sync-nom').textContent,
              l.querySelector('.sync-etat').textContent,
              !!l.querySelector('input'),
            ]),
          );
        assert.deepEqual(lignes, [
          ['Famille Martin', 'Modifié ailleurs, plus récent', true],
          ['Benali Karim', "Vous n'avez pas ce dossier ici", true],
          ['Jean Dupont', 'Plus récent ailleurs, mais il y manque des choses', false],
        ]);
        assert.ok(await dialogue.getByText(/La prendre effacerait ce travail/).isVisible());
        await capture('synchronisation-dialogue');
        assert.deepEqual(await fautesCritiques(page), []);

        // Unticking one by keyboard names the single record in the button.
        await page.getByRole('checkbox', { name: 'Benali Karim' }).focus();
        await page.keyboard.press('Space');
        await dialogue.getByRole('button', { name: 'Récupérer ce dossier' }).waitFor();
        await page.keyboard.press('Space');
        await dialogue.getByRole('button', { name: 'Récupérer 2 dossiers' }).click();
        await page.waitForFunction(() =>
          JSON.parse(localStorage.getItem('velaune:bac')).ids.includes('d_benali'),
        );
        const repris = await page.evaluate(() => ({
          martin: JSON.parse(localStorage.getItem('velaune:dossier:d_martin')).revision,
          benali: JSON.parse(localStorage.getItem('velaune:dossier:d_benali')).libelle,
        }));
        assert.deepEqual(repris, { martin: 9, benali: 'Karim Benali' });
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('the file screen of a record carries the synchronisation button in its backup panel', async () => {
    await avecPage(
      { mouvementReduit: true, ouvrir: false, stockage: stockage() },
      async ({ page, contexte, url, capture, erreurs }) => {
        await ouvrirStation(page, url, contexte);
        await page.getByRole('button', { name: /^Ouvrir le dossier de Jean/ }).click();
        await page.getByRole('button', { name: 'Mon dossier' }).click();
        const bouton = page.getByRole('button', { name: 'Synchroniser' });
        await bouton.waitFor();
        await bouton.scrollIntoViewIfNeeded();
        await capture('synchronisation-fichier');
        await bouton.click();
        await page.getByRole('dialog', { name: 'Vos dossiers, ici et dans votre sauvegarde' }).waitFor();
        assert.deepEqual(erreurs, []);
      },
    );
  });

  it('at 150 % and right to left the dialog stays within the window', async () => {
    await avecPage(
      {
        mouvementReduit: true,
        ouvrir: false,
        stockage: stockage({ 'orv:zoom-interface': '1.5', vl_langue: 'ar' }),
      },
      async ({ page, contexte, url, capture }) => {
        await ouvrirStation(page, url, contexte, { avis: 'ملفان للمزامنة.' });
        assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
        await page.getByRole('button', { name: 'عرض', exact: true }).click();
        const bouton = page.getByRole('button', { name: 'استرجاع الملفين' });
        await bouton.waitFor();
        await bouton.scrollIntoViewIfNeeded();
        const boite = await bouton.boundingBox();
        assert.ok(boite.x >= 0 && boite.x + boite.width <= 1024, JSON.stringify(boite));
        await capture('synchronisation-150-rtl');
        assert.deepEqual(await fautesCritiques(page), []);
      },
    );
  });
});
