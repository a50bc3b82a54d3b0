// The records station in the real program's window: the test bundle of the station
// (tests/navigateur/entreeStation.tsx) is run in the page WebKitGTK shows, over the
// page's own storage; the station is then driven by scripts as a person would, and
// a capture of the real window is kept.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Pilote, nouveauPersonnel, environnement, attendre, racineDepot } from './harnais.mjs';
import { paquetDe } from '../navigateur/paquet.mjs';

let personnel, pilote;

before(async () => {
  const { script, css } = await paquetDe('entreeStation.tsx', 'PaquetStation');
  personnel = nouveauPersonnel();
  pilote = await Pilote.demarrer(
    environnement(personnel, { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-station' }),
  );
  await pilote.ouvrir();
  await pilote.executer(`${script}\n;return true;`);
  await pilote.executer(
    'const s = document.createElement("style"); s.textContent = arguments[0]; document.head.appendChild(s); return true;',
    [css],
  );
});

after(async () => {
  await pilote?.arreter();
  await attendre(1500);
  try {
    personnel?.supprimer();
  } catch {
    await attendre(3000);
    personnel?.supprimer();
  }
});

/** Runs `corps` in the page with `s` (the bundle), `$` (one element by selector) and helpers to click and type. */
function dans(corps, args = []) {
  return pilote.executerAsync(
    `const s = globalThis.__station;
     const $ = (q) => document.querySelector(q);
     const bouton = (texte) => [...document.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === texte || b.textContent.trim() === texte);
     const taper = (el, v) => { Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, v); el.dispatchEvent(new Event('input', { bubbles: true })); };
     const image = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
     const noms = () => [...document.querySelectorAll('.st-grille:not(.st-grille-archives) .st-carte-place:not([hidden]) .st-carte-nom')].map((n) => n.textContent);
     ${corps}`,
    args,
  );
}

test('heading and counters, then a capture of the real window with 30 records', async () => {
  const r = await dans(`
    s.monter('station', { n: 1 });
    const un = $('.sous-titre').textContent;
    s.monter('station', { n: 30 });
    await s.toutAffiche(30, 0);
    await image();
    return { un, trente: $('.sous-titre').textContent, cartes: noms().length };
  `);
  assert.deepEqual(r, {
    un: '1 dossier · une personne suivie = un dossier.',
    trente: '30 dossiers · une personne suivie = un dossier.',
    cartes: 30,
  });
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  writeFileSync(join(dossier, 'programme-station-30.png'), await pilote.capture());
});

test('reference search, the two-step delete into the bin, and the restore', async () => {
  const r = await dans(`
    const d = (id, prenom, profil) => s.nouveauDossier({ prenom, nom: 'TEST', ...profil }, { id, libelle: prenom + ' TEST' });
    s.monter('station', { dossiers: [d('a', 'Zacharie', { nom: 'AB1234X' }), d('b', 'Bruno', { refDossier: 'AB 12 34' })] });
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
    await image();
    const restants = noms();
    const corbeille = s.listerCorbeille().map((e) => e.id);
    bouton('Corbeille : 1 dossier(s) supprimé(s)').click();
    await image();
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
  const r = await dans(`
    s.monter('station', { n: 2 });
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
