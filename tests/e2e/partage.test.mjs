// Sharing and the demonstration records in the real program's window. On one profile
// a record is shared twice from the composer (consultation only, then a copy the
// receiver keeps): the shell saves each file into the Downloads folder. A second,
// fresh profile (another temporary HOME) opens both files as a person picks them:
// the consultation opens read-only and is stored nowhere, the copy joins the records.
// The four demonstrations open, reset and go without reaching storage or the mirror.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendre,
  environnement,
  fermerProgramme,
  fichierStockage,
  lancer,
  nouveauPersonnel,
  ouvrirProgramme,
  racineDepot,
} from './harnais.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';

const CAPTURES = join(racineDepot, 'build/captures');
const realiste = dossierRealiste(new Date());
const dossier = {
  ...realiste,
  id: 'd_martin',
  libelle: 'Famille Martin',
  profil: {
    ...realiste.profil,
    foyer: { ...realiste.profil.foyer, situation: 'separe' },
    nss: '2 85 03 75 056 123 45',
  },
};

const profils = [];
let receveur;

before(async () => {
  receveur = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-partage-receveur' },
  });
});

after(async () => {
  await fermerProgramme(receveur);
  for (const p of profils) p.supprimer();
});

/** Writes the records and the terms' acceptance into the page's storage, reloads, waits for the station. */
async function semer(pilote, dossiers) {
  await pilote.executerAsync(
    `const dossiers = arguments[0];
     await window.__ORV_NATIF__.invoquer('ecrire_espace_durable', { contenu: '{}' });
     // Written again as the page goes, after the frame's own last save, and on disk
     // before it goes.
     const ecrire = () => {
       localStorage.clear();
       localStorage.setItem('vl_avertissement_v1', '1');
       for (const d of dossiers) localStorage.setItem('velaune:dossier:' + d.id, JSON.stringify(d));
       localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: dossiers.map((d) => d.id), actifId: null }));
     };
     ecrire();
     for (const e of ['pagehide', 'visibilitychange', 'unload']) window.addEventListener(e, ecrire);
     await window.__ORV_STOCKAGE__?.vider();
     window.__pageSemee = true;
     setTimeout(() => location.reload(), 0);`,
    [dossiers],
  );
  const fin = Date.now() + 20000;
  for (;;) {
    const prete = await pilote
      .executer(
        `return !window.__pageSemee && document.readyState === 'complete' && !!document.querySelector('.tlume-barre')
           && !document.getElementById('lume-ouverture') && !!document.querySelector('.st-vitrine');`,
      )
      .catch(() => false);
    if (prete) return;
    if (Date.now() > fin) throw new Error("la station du cadre n'apparaît pas");
    await attendre(100);
  }
}

/** Runs `corps` in the page with helpers to find a button by its name, wait for a condition and pick a file. */
function dans(pilote, corps, args = []) {
  return pilote.executerAsync(
    `const $ = (q) => document.querySelector(q);
     const nom = (b) => (b.getAttribute('aria-label') ?? b.textContent).trim();
     const bouton = (texte, dans = document) => [...dans.querySelectorAll('button, [role="button"]')].find((b) => nom(b) === texte || nom(b).startsWith(texte));
     const image = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
     const quand = async (f, quoi) => { for (let i = 0; i < 200; i++) { const v = f(); if (v) return v; await new Promise((r) => setTimeout(r, 50)); } throw new Error('jamais : ' + quoi); };
     const choisir = (texte, nomFichier) => {
       const entree = $('input[type="file"][accept^=".json,.zip"]');
       const dt = new DataTransfer();
       dt.items.add(new File([texte], nomFichier, { type: 'application/json' }));
       entree.files = dt.files;
       entree.dispatchEvent(new Event('change', { bubbles: true }));
     };
     ${corps}`,
    args,
  );
}

async function fichierTelecharge(personnel, nom) {
  const chemin = join(personnel.home, 'Downloads', nom);
  for (let i = 0; i < 100 && !existsSync(chemin); i++) await attendre(100);
  assert.ok(existsSync(chemin), `${nom} n'est pas dans le dossier Téléchargements`);
  return readFileSync(chemin, 'utf8');
}

function capturer(nom, octets) {
  mkdirSync(CAPTURES, { recursive: true });
  writeFileSync(join(CAPTURES, `${nom}.png`), octets);
}

let consultation, copie;

// The page's helpers of the scripted run: a button by its name, a wait for a condition, a file picked.
const OUTILS_PAGE = `
  const $ = (q) => document.querySelector(q);
  const nom = (b) => (b.getAttribute('aria-label') ?? b.textContent).trim();
  const bouton = (texte, dans = document) => [...dans.querySelectorAll('button, [role="button"]')].find((b) => nom(b) === texte || nom(b).startsWith(texte));
  const image = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  const quand = async (f, quoi) => { for (let i = 0; i < 400; i++) { const v = f(); if (v) return v; await new Promise((r) => setTimeout(r, 50)); } throw new Error('jamais : ' + quoi); };
  const choisir = (texte, nomFichier) => {
    const entree = $('input[type="file"][accept^=".json,.zip"]');
    const dt = new DataTransfer();
    dt.items.add(new File([texte], nomFichier, { type: 'application/json' }));
    entree.files = dt.files;
    entree.dispatchEvent(new Event('change', { bubbles: true }));
  };
`;

test('a record shared twice from the composer: two files in the Downloads folder', async () => {
  // A plain run (a view driven by WebDriver does not save downloads), scripted as a person goes.
  const personnel = nouveauPersonnel();
  profils.push(personnel);
  const sortie = join(personnel.home, 'sortie.json');
  const script = join(personnel.home, 'script.js');
  writeFileSync(
    script,
    `(async () => {
      ${OUTILS_PAGE}
      const statuts = [];
      try {
        (await quand(() => bouton("J'ai lu et j'accepte"), 'les conditions')).click();
        await quand(() => $('input[type="file"][accept^=".json,.zip"]'), 'la station');
        choisir(${JSON.stringify(JSON.stringify(dossier))}, 'dossier-martin.json');
        // The record taken in opens, or waits on the station as a card.
        const carte = await quand(() => $('.tabbar') || bouton('Ouvrir le dossier de Nadia MARTIN'), 'le dossier chargé');
        if (!carte.classList.contains('tabbar')) carte.click();
        (await quand(() => $('.tabbar') && bouton('Partage & droits', $('.tabbar')), 'les onglets')).click();
        for (const [destinataire, trace] of [['Assistante sociale', false], ['Médecin du travail', true]]) {
          (await quand(() => $('.pt-carte') && bouton('Partager mon dossier', $('.pt-carte')), "l'écran de partage")).click();
          const carte = (await quand(() => $('.modale-carte .ptg'), 'le compositeur')).closest('.modale-carte');
          bouton(destinataire, carte).click();
          await image();
          [...carte.querySelectorAll('.ptg-trace input[type="radio"]')][trace ? 0 : 1].click();
          if (destinataire === 'Médecin du travail') [...carte.querySelectorAll('.ptg-gauche input[type="checkbox"]')][0].click();
          await image();
          [...carte.querySelectorAll('.btn.pri')].find((b) => nom(b).startsWith('Créer le fichier')).click();
          statuts.push(await quand(() => $('.ptg-statut')?.textContent, 'le fichier créé'));
          bouton('Fermer', carte).click();
          await image();
        }
        await new Promise((r) => setTimeout(r, 1500));
      } catch (e) {
        statuts.push(String(e && e.message) + ' — ' + document.body.innerText.slice(0, 1500));
      }
      await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
        new TextEncoder().encode(JSON.stringify(statuts)),
        { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(sortie)}) });
      await window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
    })();`,
  );
  const r = await lancer(environnement(personnel, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script }));
  assert.equal(r.code, 0, r.sortie);
  const statuts = JSON.parse(readFileSync(sortie, 'utf8'));
  assert.deepEqual(statuts.length, 2, statuts.join(' | '));
  for (const s of statuts) assert.match(s, /^Fichier créé\./);

  consultation = await fichierTelecharge(personnel, 'partage-assistant-social-nadia-martin.orv.json');
  copie = await fichierTelecharge(personnel, 'partage-medecin-travail-nadia-martin.orv.json');
  const [a, b] = [JSON.parse(consultation), JSON.parse(copie)];
  assert.deepEqual(
    [a.type, a.role, a.consultation, b.role, b.consultation],
    ['dossier-partage', 'assistant_social', true, 'medecin_travail', false],
  );
  assert.ok(consultation.startsWith('{\n  "app": "ORV Lumesse",\n  "type": "dossier-partage",'));
  assert.ok(!consultation.includes(dossier.profil.nss));
});

test('on a fresh profile: the consultation opens read-only and is stored nowhere, the copy joins the records', async () => {
  const { pilote, personnel } = receveur;
  await semer(pilote, []);
  const vue = await dans(
    pilote,
    `choisir(arguments[0], 'partage-assistant-social-nadia-martin.orv.json');
     await quand(() => bouton('Fermer la consultation') || bouton('Quitter la démo'), 'la consultation ouverte');
     const texte = document.body.textContent;
     return { texte, cles: Object.keys(localStorage), bac: JSON.parse(localStorage.getItem('velaune:bac') ?? '{"ids":[]}').ids };`,
    [consultation],
  );
  assert.match(vue.texte, /Nadia MARTIN/);
  assert.ok(!vue.cles.some((c) => c.startsWith('velaune:dossier:recu-')), vue.cles.join(' '));
  assert.deepEqual(vue.bac, []);
  capturer('programme-consultation', await pilote.capture());

  const garde = await dans(
    pilote,
    `(bouton('Fermer la consultation') || bouton('Quitter la démo')).click();
     await quand(() => $('.st-vitrine'), 'la station');
     const avant = Object.keys(localStorage).filter((c) => c.startsWith('velaune:dossier:recu-')).length;
     choisir(arguments[0], 'partage-medecin-travail-nadia-martin.orv.json');
     await quand(() => Object.keys(localStorage).some((c) => c.startsWith('velaune:dossier:recu-')), 'la copie enregistrée');
     const bac = JSON.parse(localStorage.getItem('velaune:bac')).ids;
     return { avant, bac, stocke: JSON.parse(localStorage.getItem('velaune:dossier:' + bac[0])) };`,
    [copie],
  );
  assert.equal(garde.avant, 0);
  assert.equal(garde.bac.length, 1);
  assert.match(garde.bac[0], /^recu-/);
  assert.equal(garde.stocke.consultation, false);
  assert.equal(garde.stocke.partageDe.titulaireLibelle, 'Nadia MARTIN');
  // The kept copy reaches the disk as well, in the program's storage; the consultation never did.
  const fichier = fichierStockage(personnel, `velaune:dossier:${garde.bac[0]}`);
  let texte = '';
  for (let i = 0; i < 100 && texte === ''; i++) {
    await attendre(100);
    texte = existsSync(fichier) ? readFileSync(fichier, 'utf8') : '';
  }
  assert.ok(texte.includes('Nadia MARTIN'), 'la copie gardée est sur le disque');
  const surDisque = readdirSync(join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - stockage'));
  assert.equal(surDisque.filter((n) => n.startsWith('velaune%3Adossier%3Arecu-')).length, 1);
  assert.doesNotMatch(texte, /"consultation":true/);
});

test('the four demonstrations open, reset and go, never in storage nor on disk', async () => {
  const { pilote, personnel } = receveur;
  await semer(pilote, [dossier]);
  const titres = [
    'Les Martin, propriétaires',
    'Sarah, parent solo',
    'La famille Benali, cinq ans de suivi',
    'Léo, premier emploi',
  ];
  const vus = [];
  for (const [i, titre] of titres.entries()) {
    const r = await dans(
      pilote,
      `const titre = arguments[0];
       if (!document.querySelector('.st-vitrine-corps')) bouton('Profils de démonstration').click();
       (await quand(() => [...document.querySelectorAll('.st-demo')].find((b) => b.textContent.includes(titre)), 'la démo')).click();
       await quand(() => bouton('Réinitialiser la démo'), "l'en-tête de la démo");
       return { nom: document.querySelector('.tlume-entete, .entete-dossier, h1, h2')?.textContent ?? '', cles: Object.keys(localStorage) };`,
      [titre],
    );
    vus.push(r);
    capturer(`programme-demo-${i + 1}`, await pilote.capture());
    await dans(
      pilote,
      `bouton('Réinitialiser la démo').click();
       await image();
       bouton('Quitter la démo').click();
       await quand(() => $('.st-vitrine'), 'la station');`,
    );
  }
  const fin = await dans(
    pilote,
    `return { cles: Object.keys(localStorage), bac: JSON.parse(localStorage.getItem('velaune:bac')).ids };`,
  );
  for (const r of [...vus, fin]) assert.ok(!r.cles.some((c) => /demo/.test(c)), r.cles.join(' '));
  assert.ok(fin.bac.includes('d_martin') && !fin.bac.some((id) => /demo/.test(id)), fin.bac.join(' '));
  const surDisque = readdirSync(join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - stockage'));
  assert.ok(!surDisque.some((n) => /demo/.test(n)), surDisque.join(' '));
});
