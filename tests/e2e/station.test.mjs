// The records station in the real program's window, as the frame draws it: records
// are written into the page's own storage (the station's test bundle,
// tests/navigateur/entreeStation.tsx, makes realistic ones), the page is loaded again so
// that the frame reads them, and the station is then driven by scripts as a person
// would, its native dialogs answered with real keys (xdotool); captures of the real
// window are kept.

import { before, after } from 'node:test';
import { test } from '../outils/parts.mjs';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  activerFenetre,
  attendre,
  attendreQue,
  detailCapture,
  fenetre,
  fenetresVisibles,
  fermerProgramme,
  ouvrirProgramme,
  racineDepot,
  taperDansDialogue,
  xdotool,
} from './harnais.mjs';
import { paquetDe } from '../navigateur/paquet.mjs';

let personnel, pilote, paquet;

before(async () => {
  paquet = (await paquetDe('entreeStation.tsx', 'PaquetStation')).script;
  ({ personnel, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-station' },
  }));
});

after(() => fermerProgramme({ personnel, pilote }));

/**
 * Stores the records `fabriquer` builds from the bundle, alone, with the terms accepted
 * (the durable mirror emptied too, so that it brings back nothing of an earlier step),
 * loads the page again and waits for the frame's station.
 */
async function semer(fabriquer, espace = null) {
  await pilote.executer(`${paquet}\n;return true;`);
  await pilote.executerAsync(
    `const s = globalThis.__station;
     const dossiers = (${fabriquer})(s);
     const espace = arguments[0];
     await window.__ORV_NATIF__.invoquer('ecrire_espace_durable', { contenu: '{}' });
     // Written again as the page goes, after the frame's own last save, and on disk
     // before it goes.
     const ecrire = () => {
       localStorage.clear();
       localStorage.setItem('vl_avertissement_v1', '1');
       for (const d of dossiers) localStorage.setItem('velaune:dossier:' + d.id, JSON.stringify(d));
       if (espace) localStorage.setItem('velaune:dossier-pro', JSON.stringify(espace));
       localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: dossiers.map((d) => d.id), actifId: null }));
     };
     ecrire();
     for (const e of ['pagehide', 'visibilitychange', 'unload']) window.addEventListener(e, ecrire);
     await window.__ORV_STOCKAGE__?.vider();
     window.__pageSemee = true;
     setTimeout(() => location.reload(), 0);`,
    [espace],
  );
  await stationRechargee();
}

/** Waits for the page loaded again by a script that set `__pageSemee` to show its station. */
async function stationRechargee() {
  const fin = Date.now() + 20000;
  for (;;) {
    const prete = await pilote
      .executer(
        `return !window.__pageSemee && document.readyState === 'complete' && !!document.querySelector('.tlume-barre')
           && !document.getElementById('lume-ouverture') && !!document.querySelector('.sous-titre');`,
      )
      .catch(() => false);
    if (prete) return;
    if (Date.now() > fin) throw new Error("la station du cadre n'apparaît pas");
    await attendre(100);
  }
}

/** Runs \`corps\` in the page with \`$\` (one element by selector) and helpers to click and type. */
function dans(corps, args = []) {
  return pilote.executerAsync(
    `const $ = (q) => document.querySelector(q);
     const bouton = (texte) => [...document.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === texte || b.textContent.trim() === texte);
     const taper = (el, v) => { Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('input', { bubbles: true })); };
     const image = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
     // What follows a write to the shell's store shows once the write is back: on a loaded
     // machine, some frames later. Gives f()'s value once true, or its last after 15 s.
     const venu = async (f) => {
       for (const fin = Date.now() + 15000; !f() && Date.now() < fin; ) await image();
       return f();
     };
     const cartes = () => document.querySelectorAll('.st-grille:not(.st-grille-archives) .st-carte-bloc').length;
     const noms = () => [...document.querySelectorAll('.st-grille:not(.st-grille-archives) .st-carte-place:not([hidden]) .st-carte-nom')].map((n) => n.textContent);
     // The list drawn as far as it is seen, its last card among them (always drawn), and
     // left unchanged over five frames: false if it still changes after 15 s.
     const posee = async (n) => {
       const g = () => $('.st-grille:not(.st-grille-archives)');
       for (const fin = Date.now() + 15000; !g()?.querySelector('[aria-posinset="' + n + '"]') && Date.now() < fin; ) await image();
       if (!g()) return false;
       let calmes = 0;
       const o = new MutationObserver(() => (calmes = 0));
       o.observe(g(), { childList: true, subtree: true, attributes: true, attributeFilter: ['style'] });
       for (const fin = Date.now() + 15000; calmes < 5 && Date.now() < fin; calmes++) await image();
       o.disconnect();
       return calmes >= 5;
     };
     ${corps}`,
    args,
  );
}

test('heading and counters, then a capture of the real window with 30 records', async () => {
  await semer('(s) => s.exemples(1)');
  const un = await dans(`return $('.sous-titre').textContent;`);
  await semer('(s) => s.exemples(30)');
  const r = await dans(
    `
    const posees = await posee(30);
    const derniere = $('.st-grille [aria-posinset="30"]');
    return { un: arguments[0], trente: $('.sous-titre').textContent, posees, derniere: derniere.getAttribute('aria-setsize') };
  `,
    [un],
  );
  assert.deepEqual(r, {
    un: '1 dossier · une personne suivie = un dossier.',
    trente: '30 dossiers · une personne suivie = un dossier.',
    posees: true,
    derniere: '30',
  });
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, 'programme-station-30.png'), await pilote.capture());
});

test('the privacy veil leaves nothing of the records readable on the screen, and Escape lifts it', async () => {
  await semer('(s) => s.exemples(30)');
  assert.equal(await dans(`return posee(30);`), true);
  const nette = detailCapture(await pilote.capture());
  await dans(`bouton("Masquer l'écran").click(); while (!$('.vgl-voile')) await image(); return true;`);
  const capture = await pilote.capture();
  mkdirSync(join(racineDepot, 'build/captures'), { recursive: true });
  writeFileSync(join(racineDepot, 'build/captures/programme-station-voile.png'), capture);
  const voilee = detailCapture(capture);
  // The tint alone halves the contrast of what lies under it and leaves every name sharp.
  assert.ok(voilee < nette / 4, `détail sous le voile ${voilee.toFixed(2)}, sans ${nette.toFixed(2)}`);
  await activerFenetre(process.env, await fenetre(process.env, 'ORV Lumesse'));
  xdotool(process.env, 'key', 'Escape');
  assert.equal(await dans(`return venu(() => !$('.vgl-voile'));`), true);
});

test('reference search, the two-step delete into the bin, and the restore', async () => {
  await semer(`(s) => {
    const d = (id, prenom, profil) => s.nouveauDossier({ prenom, nom: 'TEST', ...profil }, { id, libelle: prenom + ' TEST' });
    return [d('a', 'Zacharie', { nom: 'AB1234X' }), d('b', 'Bruno', { refDossier: 'AB 12 34' })];
  }`);
  const r = await dans(`
    taper($('input[type="search"]'), 'ab1234');
    await image();
    const trouves = noms();
    const mention = $('.st-trouve').textContent;
    taper($('input[type="search"]'), '');
    await image();
    bouton('Supprimer le dossier Bruno TEST').click();
    await image();
    bouton('Continuer').click();
    await image();
    const supprimer = bouton('Mettre à la corbeille');
    const avant = supprimer.disabled;
    taper($('input[aria-label="Retapez le nom du dossier"]'), ' bruno  test ');
    $('.st-alerte input[type="checkbox"]').click();
    await image();
    const apres = supprimer.disabled;
    supprimer.click();
    await venu(() => noms().length === 1);
    const restants = noms();
    const versCorbeille = await venu(() => bouton('Corbeille : 1 dossier(s) supprimé(s)'));
    const corbeille = JSON.parse(localStorage.getItem('orv:corbeille:v1') ?? '[]').map((e) => e.id);
    versCorbeille.click();
    await image();
    (await venu(() => bouton('Restaurer'))).click();
    await image();
    bouton('Fermer').click();
    await venu(() => noms().length === 2);
    return { trouves, mention, avant, apres, restants, corbeille, final: noms().sort() };
  `);
  assert.deepEqual(r, {
    trouves: ['Bruno TEST', 'Zacharie AB1234X'],
    mention: 'Trouvé par la référence AB 12 34',
    avant: true,
    apres: false,
    restants: ['Zacharie AB1234X'],
    corbeille: ['b'],
    final: ['Bruno TEST', 'Zacharie AB1234X'],
  });
});

test('archiving writes the keep-until date and moves the card into the drawer', async () => {
  await semer('(s) => s.exemples(2)');
  const r = await dans(`
    bouton('Mettre le dossier Léa MARTIN aux archives').click();
    await image();
    taper($('.modale-carte input[type="number"]'), '3');
    await image();
    const ligne = $('.st-jusqua').textContent;
    [...document.querySelectorAll('.modale-pied button')].find((b) => b.textContent === 'Mettre aux archives').click();
    await image();
    const stocke = JSON.parse(localStorage.getItem('velaune:dossier:d000')).archive;
    return { ligne, stocke, actifs: noms(), tiroir: $('.st-tiroir-tete').textContent.includes('1 dossier conservé') };
  `);
  const auj = new Date();
  const iso = (d) =>
    `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
  const depuis = iso(auj);
  const jusqua = iso(new Date(auj.getFullYear() + 3, auj.getMonth(), auj.getDate()));
  assert.deepEqual(r.stocke, { depuis, jusqua: r.stocke.jusqua });
  assert.equal(r.stocke.jusqua.slice(0, 4), String(auj.getFullYear() + 3));
  if (!(auj.getMonth() === 1 && auj.getDate() === 29)) assert.equal(r.stocke.jusqua, jusqua);
  assert.equal(r.ligne, `À conserver jusqu'au ${r.stocke.jusqua.split('-').reverse().join('/')}.`);
  assert.deepEqual(r.actifs, ['Hugo DURAND']);
  assert.equal(r.tiroir, true);
});

const captures = join(racineDepot, 'build/captures');
const garderCapture = async (nom) => {
  mkdirSync(captures, { recursive: true });
  writeFileSync(join(captures, `${nom}.png`), await pilote.capture());
};
const jourIso = (d) =>
  `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;

/** Clicks a button of the page (by text or accessible name) and answers the native dialog it opens by typing `touches`. */
async function repondreDialogue(texteBouton, touches) {
  const avant = fenetresVisibles(process.env, '');
  await dans(`bouton(arguments[0]).click(); return true;`, [texteBouton]);
  const [id] = await attendreQue(
    () => {
      const nouvelles = fenetresVisibles(process.env, '').filter((f) => !avant.includes(f));
      return nouvelles.length ? nouvelles.slice(-1) : null;
    },
    `pas de boîte de dialogue après « ${texteBouton} »`,
    30000,
  );
  await taperDansDialogue(process.env, id, [{ pause: 300 }, ...touches]);
}

/** Waits for the station's message banner to show a text other than `avant`, and gives it. */
const message = (avant = '') =>
  attendreQue(
    () => dans(`const m = $('.ac-import-msg')?.textContent ?? ''; return m !== arguments[0] && m;`, [avant]),
    'pas de message de la station',
    30000,
  );

test('the workspace agenda, flags kept in the workspace record, the workspace home and its extraction', async () => {
  const jour = jourIso(new Date());
  await semer('(s) => s.exemples(2)', {
    id: 'pro',
    pro: true,
    libelle: 'Mon dossier pro',
    profil: {
      prenom: '',
      nom: '',
      organismes: [],
      rdvPerso: [{ id: 'r1', date: jour, heure: '09:30', titre: 'Permanence CCAS' }],
    },
    journal: [],
    coffre: [],
  });
  const r = await dans(`
    const pilule = $('.st-pilule-jour').textContent;
    bouton('Afficher ou masquer les prochains rendez-vous').click();
    await image();
    const agenda = [...document.querySelectorAll('.st-agenda li')].map((li) => li.textContent);
    const niveau = () => [...document.querySelectorAll('.st-carte-bloc')]
      .find((b) => b.querySelector('.st-carte-nom')?.textContent === 'Hugo DURAND').querySelector('.st-niveau');
    const poses = [];
    for (let i = 0; i < 4; i++) {
      niveau().click();
      await image();
      poses.push([niveau().getAttribute('aria-label').split(',')[0],
        JSON.parse(localStorage.getItem('velaune:dossier-pro')).drapeaux?.poses?.d001?.n ?? 0]);
    }
    return { pilule, agenda, poses };
  `);
  assert.deepEqual(r, {
    pilule: "Vous avez 1 rendez-vous aujourd'hui",
    agenda: [`${jour.slice(8, 10)}/${jour.slice(5, 7)} Permanence CCAS`],
    poses: [
      ['À suivre', 1],
      ['Urgent', 2],
      ['Inactif', 3],
      ['Marquer « à suivre »', 0],
    ],
  });

  // The workspace home, from the station's button.
  const accueil = await dans(`
    bouton('Mon dossier pro').click();
    for (let i = 0; i < 100 && !$('.st-tuile'); i++) await image();
    window.scrollTo(0, 0);
    return { titre: $('h1.titre-page').textContent,
      tuiles: [...document.querySelectorAll('.st-tuile')].map((t) => t.querySelector('.st-tuile-valeur').textContent + ' ' + t.querySelector('.st-tuile-libelle').textContent),
      jour: $('.st-pilule-jour').textContent };
  `);
  assert.deepEqual(accueil, {
    titre: 'Mon tableau de bord !',
    tuiles: [
      '2 Dossiers suivis',
      '1 À venir sous 90 jours',
      '0 Documents rangés',
      '0 Contacts',
      '0 Archives à échéance',
    ],
    jour: "Vous avez 1 rendez-vous aujourd'hui",
  });
  await garderCapture('programme-accueil-pro');

  // Its sharing screen: the extraction written where the save dialog says.
  await dans(
    `[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Partage & droits')).click(); return true;`,
  );
  await attendreQue(
    () => dans(`return !!bouton('Extraire mes données (.zip complet, documents inclus)');`),
    "pas d'écran de partage",
  );
  const zip = join(personnel.home, 'extraction-pro.zip');
  await repondreDialogue('Extraire mes données (.zip complet, documents inclus)', [
    { touche: 'ctrl+a' },
    { texte: zip },
    { touche: 'Return', pause: 500 },
  ]);
  await attendreQue(
    () => dans(`return document.body.innerText.includes('Fichier créé.');`),
    "l'extraction ne dit pas « Fichier créé. »",
    30000,
  );
  assert.equal(readFileSync(zip).subarray(0, 2).toString(), 'PK');
  await garderCapture('programme-partage-pro');
});

test('the portfolio and every complete record exported through the native dialogs', async () => {
  await semer('(s) => s.exemples(2)');
  const portefeuille = join(personnel.home, 'portefeuille.json');
  await repondreDialogue('Exporter', [
    { touche: 'ctrl+a' },
    { texte: portefeuille },
    { touche: 'Return', pause: 500 },
  ]);
  const premier = await message();
  assert.equal(premier, 'Portefeuille enregistré : 2 dossier(s).');
  const lu = JSON.parse(readFileSync(portefeuille, 'utf8'));
  assert.deepEqual(lu.dossiers.map((d) => d.id).sort(), ['d000', 'd001']);

  const dossier = join(personnel.home, 'Complets');
  mkdirSync(dossier);
  await repondreDialogue('Exporter tout (complets)', [
    { touche: 'ctrl+l' },
    { texte: dossier + '/' },
    { touche: 'Return', pause: 800 },
  ]);
  // The folder typed is entered; its own selection is then confirmed.
  if (!existsSync(dossier) || readdirSync(dossier).length === 0) {
    try {
      xdotool(process.env, 'key', 'Return');
    } catch {
      // the dialog is already gone
    }
  }
  assert.match(await message(premier), /^Export terminé : 2 dossier\(s\) complet\(s\) enregistré\(s\)\.$/);
  const zips = readdirSync(dossier).filter((n) => n.endsWith('.zip'));
  assert.equal(zips.length, 2, zips.join(', '));
});

test('thirty records at 100 and 150 %, left to right and right to left: the list settles at each step of a scroll, every card in its place and no gap in sight', async () => {
  // The view's zoom shows in the page's width, not in its pixel ratio: the zoom is in
  // force once the window's width at 100 % over the zoom is the page's.
  const parcourir = (zoom, largeur) =>
    dans(
      `
      const [zoom, largeur] = arguments;
      const fautes = [];
      await window.__ORV_NATIF__.invoquer('plugin:webview|set_webview_zoom', { value: zoom });
      if (!(await venu(() => Math.abs(innerWidth * zoom - (largeur ?? innerWidth)) < 2))) fautes.push('zoom ' + zoom + ' à ' + innerWidth + ' px');
      const grille = $('.st-grille:not(.st-grille-archives)');
      const places = new Set();
      const pas = Math.round(innerHeight / 3);
      const bas = () => document.documentElement.scrollHeight - innerHeight;
      const positions = [];
      for (let y = 0; y <= bas() + pas; y += pas) positions.push(Math.min(y, bas()));
      positions.push(0, bas(), Math.round(bas() / 2), 0);
      for (const y of positions) {
        scrollTo(0, y);
        await image();
        // Spacers stand for rows left out: none may be in sight once the frame is drawn.
        for (const e of grille.querySelectorAll('.st-espace')) {
          const b = e.getBoundingClientRect();
          if (Math.min(b.bottom, innerHeight) - Math.max(b.top, 0) > 1) fautes.push('vide à ' + y);
        }
        if (!(await posee(30))) fautes.push('pas posée à ' + y);
        for (const c of grille.querySelectorAll('[aria-posinset]')) {
          const b = c.firstElementChild.getBoundingClientRect();
          if (b.bottom > 0 && b.top < innerHeight) places.add(Number(c.getAttribute('aria-posinset')));
        }
      }
      return { sens: document.documentElement.dir, fautes, places: [...places].sort((a, b) => a - b), largeur: innerWidth };
    `,
      [zoom, largeur],
    );
  await semer('(s) => s.exemples(30)');
  const vus = [await parcourir(1)];
  const { largeur } = vus[0];
  // Zoomed in on the list as it stands, then loaded again at that zoom in Arabic.
  vus.push(await parcourir(1.5, largeur));
  await pilote.executer(
    `localStorage.setItem('vl_langue', 'ar');
     window.__pageSemee = true;
     setTimeout(() => location.reload(), 0);
     return true;`,
  );
  await stationRechargee();
  vus.push(await parcourir(1.5, largeur));
  await dans(
    `await window.__ORV_NATIF__.invoquer('plugin:webview|set_webview_zoom', { value: 1 }); return true;`,
  );
  const tous = Array.from({ length: 30 }, (_, i) => i + 1);
  const zoome = Math.round(largeur / 1.5);
  assert.deepEqual(vus, [
    { sens: 'ltr', fautes: [], places: tous, largeur },
    { sens: 'ltr', fautes: [], places: tous, largeur: zoome },
    { sens: 'rtl', fautes: [], places: tous, largeur: zoome },
  ]);
});
