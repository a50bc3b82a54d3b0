// Benchmark of the records' storage in the real program, with a caseload in it,
// printed as figures and ratios measured in one run:
//  - start-up with 500 records (13 K characters each, 12 snapshots each): the
//    program until its station is drawn, beside an empty WebKitGTK window built
//    with the same flags (bench/fenetre_vide.cpp) plus the time the program takes
//    to read the records' files (`lire_stockage` of what the start reads);
//  - capacity: those records and snapshots, then 50 ten-year records, saved
//    through the program and read back whole after a restart;
//  - 50 keystrokes in a field of a ten-year record (the household size, each
//    one validated, so each one a saved change): the longest gap between two
//    ticks of a 4 ms timer on the page's main thread (WebKitGTK has no 'longtask'
//    entries), and what each change sent through the bridge: its keys and bytes.
//
//   bench/stockage-programme.sh   (builds, then runs this inside a virtual display)
// (ORV_BANC_RAPIDE=1: 20 records, 2 ten-year ones, one start, 5 keystrokes; figures not judged.)
// Targets: start ≤ 1.5× (empty window + read), keystrokes' longest gap ≤ 50 ms,
// only the changed keys sent.

import { existsSync, readFileSync, readdirSync, statSync, watch, writeFileSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { executable, lancer, nouveauPersonnel, scriptResultat } from '../tests/e2e/harnais.mjs';
import { charger, dossierDixAns, rapide } from './outils.mjs';

const fenetreVide = process.argv[2];
const N = rapide ? 20 : 500;
const N_DIX_ANS = rapide ? 2 : 50;
const INSTANTANES = 12;
const TAILLE = 13_000;
const essais = rapide ? 1 : Number(process.env.ORV_BANC_ESSAIS ?? 5);
const FRAPPES = rapide ? 5 : 50;

const { prefixesDemarrage } = await charger('interface/services/cles.ts');

const mediane = (v) => {
  const t = [...v].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

const personnel = nouveauPersonnel();
const env = {
  ...process.env,
  ...personnel.env,
  ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.banc-stockage',
};
let course = 0;

/** Runs `corps` in the program's page (its storage as `localStorage`); its result. */
async function executer(corps, { delai = 600_000, surDepart } = {}) {
  course++;
  const sortie = join(personnel.home, `resultat-${course}.json`);
  const script = join(personnel.home, `script-${course}.js`);
  // A thrown error's text, which the page's stack alone does not carry.
  const avecMessage = `try { ${corps} } catch (e) { return { erreur: String(e?.message ?? e) }; }`;
  writeFileSync(script, scriptResultat({ corps: avecMessage, sortie }));
  const r = await lancer({ ...env, ORV_TEST_SCRIPT: script, ORV_TEST_CONSOLE: '1' }, [], {
    delai,
    surDepart,
  });
  let resultat = null;
  try {
    resultat = JSON.parse(readFileSync(sortie, 'utf8'));
  } catch {
    // no result: said below
  }
  if (!resultat || resultat.erreur) throw new Error(`course ${course} : ${resultat?.erreur ?? r.sortie}`);
  return resultat;
}

// The caseload, built the same way in every run's page: a followed record of about
// 13 K characters of JSON, and its snapshots, each a full copy of an earlier revision.
const SOURCE_DOSSIERS = `
  const N = ${N}, TAILLE = ${TAILLE}, INSTANTANES = ${INSTANTANES}, N_DIX_ANS = ${N_DIX_ANS};
  const dixAnsModele = ${JSON.stringify(dossierDixAns())};
  function suivi(i, revision) {
    const d = { id: 'd_' + i, libelle: 'Personne ' + i, revision,
      dateModif: new Date(Date.UTC(2025, 5, 1, 0, 0, i)).toISOString(),
      profil: { prenom: 'Prénom' + i, nom: 'Nom' + i, adresse: i + ' rue des Lilas, 33000 Bordeaux' },
      journal: [], courriersRecus: [] };
    for (let m = 0; JSON.stringify(d).length < TAILLE; m++)
      d.journal.push({ id: 'l' + i + '_' + m, date: '2024-' + String((m % 12) + 1).padStart(2, '0') + '-05',
        source: m % 3 === 0 ? 'Salaire' : 'CAF', montantNet: 1200 + ((i * 37 + m * 11) % 500),
        note: 'Versement ' + (m + 1) + ' du dossier ' + i });
    return d;
  }
  function dixAns(i) {
    return { ...dixAnsModele, id: 'dx_' + i, libelle: 'Dix ans ' + i, revision: 1,
      // Without a described household, so that its screen has the one field of the household's size.
      profil: { ...dixAnsModele.profil, foyer: undefined, prenom: 'Dix', nom: 'Ans' + i } };
  }
  function entreesSuivis() {
    const e = {};
    for (let i = 0; i < N; i++) {
      e['velaune:dossier:d_' + i] = JSON.stringify(suivi(i, INSTANTANES + 1));
      for (let s = 0; s < INSTANTANES; s++)
        e['velaune:snap:d_' + i + ':' + (1750000000000 + s * 3600000)] = JSON.stringify(suivi(i, s + 1));
    }
    return e;
  }
  function entreesDixAns() {
    const e = {};
    for (let i = 0; i < N_DIX_ANS; i++) e['velaune:dossier:dx_' + i] = JSON.stringify(dixAns(i));
    return e;
  }
  const index = (avecDixAns) => JSON.stringify({ schemaBac: 1, actifId: null,
    ids: [...Array.from({ length: N }, (_, i) => 'd_' + i),
          ...(avecDixAns ? Array.from({ length: N_DIX_ANS }, (_, i) => 'dx_' + i) : [])] });
`;

/** Writes these entries through the program's storage; the characters written and the time. */
const ECRIRE = (quelles, avecDixAns) => `
  ${SOURCE_DOSSIERS}
  localStorage.setItem('vl_avertissement_v1', '1');
  const entrees = ${quelles}();
  let caracteres = 0;
  const t0 = performance.now();
  for (const [k, v] of Object.entries(entrees)) { localStorage.setItem(k, v); caracteres += v.length; }
  localStorage.setItem('velaune:bac', index(${avecDixAns}));
  const ecrit = await window.__ORV_STOCKAGE__.vider();
  return { ecrit, caracteres, cles: Object.keys(entrees).length, ms: performance.now() - t0 };
`;

// 1. The followed records and their snapshots, saved through the program.
const suivis = await executer(ECRIRE('entreesSuivis', false));
if (!suivis.ecrit) throw new Error('les dossiers suivis ne sont pas écrits');

// 2. Start-up to the station drawn, beside the empty window; then the read alone.
function chronometrer(commande, envLancement) {
  return new Promise((ok, ko) => {
    const debut = process.hrtime.bigint();
    const p = spawn(commande, [], { env: envLancement, stdio: 'ignore' });
    p.on('error', ko);
    p.on('exit', (code) => {
      if (code !== 0) return ko(new Error(`${commande} : code ${code}`));
      ok(Number(process.hrtime.bigint() - debut) / 1e6);
    });
  });
}
const scriptStation = join(personnel.home, 'station.js');
writeFileSync(
  scriptStation,
  `(async () => {
    while (!document.querySelector('[aria-label^="Ouvrir le dossier de"]')) await new Promise((r) => setTimeout(r, 5));
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
  })();`,
);
const envStation = { ...env, ORV_TEST_SCRIPT: scriptStation };
const envVide = { ...process.env, ...personnel.env };
// A warm-up of both, for figures that are judged: the quick mode's single round
// goes through the same starts without it.
if (!rapide) {
  await chronometrer(executable, envStation);
  await chronometrer(fenetreVide, envVide);
}
const programme = [];
const vide = [];
for (let i = 0; i < essais; i++) {
  programme.push(await chronometrer(executable, envStation));
  vide.push(await chronometrer(fenetreVide, envVide));
}
// Where the start's time goes, in the page's own clock (from its navigation): the
// storage read and installed (seen within 50 ms), then the station drawn.
const etapes = await executer(`
  const stockagePret = performance.now();
  while (!document.querySelector('[aria-label^="Ouvrir le dossier de"]')) await new Promise((r) => setTimeout(r, 5));
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  return { stockagePret, station: performance.now() };
`);
const lecture = await executer(`
  const lectures = [];
  for (let i = 0; i < ${essais}; i++) {
    const t0 = performance.now();
    const lu = await window.__ORV_NATIF__.invoquer('lire_stockage', { prefixes: ${JSON.stringify(prefixesDemarrage)} });
    lectures.push({ ms: performance.now() - t0, cles: Object.keys(lu.cles).length });
  }
  return lectures;
`);
const lectureMs = mediane(lecture.map((l) => l.ms));

// 3. The ten-year records added; everything read back after a restart.
const dixAns = await executer(ECRIRE('entreesDixAns', true));
if (!dixAns.ecrit) throw new Error('les dossiers de dix ans ne sont pas écrits');
const relu = await executer(`
  ${SOURCE_DOSSIERS}
  await localStorage.chargerPrefixe('velaune:snap:');
  const attendues = { ...entreesSuivis(), ...entreesDixAns() };
  let justes = 0, caracteres = 0;
  const fausses = [];
  for (const [k, v] of Object.entries(attendues)) {
    if (localStorage.getItem(k) === v) { justes++; caracteres += v.length; } else fausses.push(k);
  }
  return { justes, caracteres, fausses: fausses.slice(0, 5), nbFausses: fausses.length };
`);

// 4. Keystrokes in a ten-year record's field, the window's main thread watched.
// The bridge's object is sealed, so what a change sends is seen where it lands: the
// storage's folder, one file per key, each write a rename onto the key's file.
const magasin = join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - stockage');
const ecritures = [];
let pendantFrappes = false;
const veilleur = watch(magasin, (genre, nom) => {
  if (
    pendantFrappes &&
    genre === 'rename' &&
    nom &&
    !String(nom).endsWith('.ecriture-tmp') &&
    existsSync(join(magasin, nom))
  )
    ecritures.push({ nom: String(nom), octets: statSync(join(magasin, nom)).size });
});
const suivreConsole = (enfant) => {
  const lire = (d) => {
    if (String(d).includes('ORV-BANC debut-frappes')) pendantFrappes = true;
    if (String(d).includes('ORV-BANC fin-frappes')) pendantFrappes = false;
  };
  enfant.stdout.on('data', lire);
  enfant.stderr.on('data', lire);
};
const frappes = await executer(
  `
  const attendreQue = async (f, quoi) => {
    for (const fin = Date.now() + 60000; Date.now() < fin; await new Promise((r) => setTimeout(r, 20))) {
      const v = f();
      if (v) return v;
    }
    const cartes = [...document.querySelectorAll('[aria-label^="Ouvrir le dossier de"]')].slice(-3);
    throw new Error(quoi + ' : ' + cartes.map((b) => b.getAttribute('aria-label')).join(' | '));
  };
  // The station draws the cards in sight: the list is scrolled on until the card is drawn.
  const carte = await attendreQue(() => {
    const cartes = [...document.querySelectorAll('[aria-label^="Ouvrir le dossier de"]')];
    const trouvee = cartes.find((b) => /Ans1(?!\\d)/.test(b.getAttribute('aria-label')));
    if (!trouvee) cartes.at(-1)?.scrollIntoView();
    return trouvee;
  }, 'pas de carte du dossier de dix ans');
  carte.click();
  const onglet = await attendreQue(() => [...document.querySelectorAll('.tabbar .tab')]
    .find((b) => b.textContent.trim() === 'Mon foyer'), 'pas d’onglet « Mon foyer »');
  onglet.click();
  const champ = await attendreQue(() => document.getElementById('foyer-taille-manuelle'), 'pas de champ');
  const stockage = window.__ORV_STOCKAGE__;
  await stockage.vider();

  console.log('ORV-BANC debut-frappes');
  let plusLong = 0, dernier = performance.now();
  const tic = setInterval(() => {
    const t = performance.now();
    plusLong = Math.max(plusLong, t - dernier);
    dernier = t;
  }, 4);
  const valeur = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const t0 = performance.now();
  for (let k = 0; k < ${FRAPPES}; k++) {
    valeur.call(champ, String(2 + (k % 5)));
    champ.dispatchEvent(new Event('input', { bubbles: true }));
    champ.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    await new Promise((r) => setTimeout(r, 60));
  }
  const ecrit = await stockage.vider();
  await new Promise((r) => setTimeout(r, 100));
  clearInterval(tic);
  console.log('ORV-BANC fin-frappes');
  await new Promise((r) => setTimeout(r, 200));
  return { plusLong, ms: performance.now() - t0, ecrit,
    tailleDossier: localStorage.getItem('velaune:dossier:dx_1').length };
`,
  { surDepart: suivreConsole },
);
veilleur.close();
const tailleMagasin = readdirSync(magasin).reduce((t, f) => t + statSync(join(magasin, f)).size, 0);
personnel.supprimer();

const ligne = (nom, valeur, cible = '') => console.log(nom.padEnd(66) + valeur.padStart(16) + '   ' + cible);
const mo = (c) => `${(c / 1e6).toFixed(1)} M car.`;
console.log(
  `${N} dossiers suivis, ${INSTANTANES} instantanés chacun, ${N_DIX_ANS} dossiers de dix ans; médianes sur ${essais} essais alternés${rapide ? ' (mode rapide : chiffres non jugés)' : ''}`,
);
ligne('démarrage du programme jusqu’à la station dessinée', `${mediane(programme).toFixed(0)} ms`);
ligne('fenêtre WebKitGTK vide, même mesure', `${mediane(vide).toFixed(0)} ms`);
ligne(
  `lecture des fichiers au démarrage (lire_stockage, ${lecture[0].cles} clés)`,
  `${lectureMs.toFixed(0)} ms`,
);
ligne(
  'dans la page : stockage prêt / station dessinée',
  `${etapes.stockagePret.toFixed(0)} / ${etapes.station.toFixed(0)} ms`,
);
ligne(
  'rapport démarrage / (fenêtre vide + lecture)',
  `${(mediane(programme) / (mediane(vide) + lectureMs)).toFixed(2)}×`,
  'objectif ≤ 1,5×',
);
ligne(
  `écrit par le programme : suivis (${suivis.cles} clés)`,
  `${mo(suivis.caracteres)}`,
  `${(suivis.ms / 1000).toFixed(1)} s`,
);
ligne(
  `écrit par le programme : dix ans (${dixAns.cles} clés)`,
  `${mo(dixAns.caracteres)}`,
  `${(dixAns.ms / 1000).toFixed(1)} s`,
);
ligne(
  `capacité relue après redémarrage (${relu.justes} clés justes, ${relu.nbFausses} fausses)`,
  mo(relu.caracteres),
  relu.nbFausses ? `fausses : ${relu.fausses.join(', ')}` : '',
);
ligne(
  `${FRAPPES} frappes dans un dossier de dix ans : plus long écart entre deux tics`,
  `${frappes.plusLong.toFixed(0)} ms`,
  'objectif ≤ 50 ms',
);
if (ecritures.length) {
  const cles = [...new Set(ecritures.map((e) => decodeURIComponent(e.nom)))];
  const octets = ecritures.reduce((t, e) => t + e.octets, 0) / FRAPPES;
  ligne(
    `écrit par modification (${ecritures.length} fichiers pour ${FRAPPES} frappes)`,
    `${octets.toFixed(0)} o`,
    `clés : ${cles.join(', ')}`,
  );
  ligne(
    'rapport écrit par modification / dossier modifié',
    `${(octets / frappes.tailleDossier).toFixed(2)}×`,
  );
  ligne(
    `rapport écrit par modification / tout le stockage (${(tailleMagasin / 1e6).toFixed(1)} Mo)`,
    `${(octets / tailleMagasin).toFixed(4)}×`,
    'objectif : ses clés seules',
  );
} else ligne('écrit par modification', 'rien vu', 'aucune écriture pendant les frappes');
if (!frappes.ecrit || relu.nbFausses) process.exitCode = 1;
