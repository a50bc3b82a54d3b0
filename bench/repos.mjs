// Benchmark of the program at rest, against an empty WebKitGTK window built with
// the same flags and measured in the same run, at two screen sizes (both
// windows maximised), with the web view's compositing on and off:
//  - idle: processor time of all the program's processes over 10 s, from 15 s
//    after start (the intro is over, nobody touches anything) or, on a machine
//    slow to start, from the first two seconds without any image drawn (at
//    most 20 s later; the report says when), and the memory of all those
//    processes: proportional (PSS), their own (USS) and the part of it they
//    wrote (private dirty pages, which other programs on the machine do not
//    move), each the median of one reading a second over those 10 s;
//  - the window minimised: processor time over 10 s and the images drawn, both
//    on the X screen (damage reports of the root window) and by the web view's
//    compositor (its frame counter, in compositing mode);
//  - in use: the pointer swept over the window for 10 s, about fifty moves a
//    second (the cost of hover effects and of the backdrop's drift while someone
//    is there; target ≤ 1.5× the empty view under the same sweep). Where the
//    target is judged (1600×1000, software rendering) the sweep is measured in
//    rounds, the empty view and the program one after the other in each, so that
//    a load spike on a shared machine falls on both sides: the ratio of each
//    round, and the medians;
//  - with records: the program started again on a station of 1,000 records
//    (about 13 K characters of JSON each, saved through the program beforehand),
//    its memory at rest measured the same way (target: PSS ≤ 1.5× the empty
//    view), at the first screen size with compositing on, in four states reached
//    in turn by the page's script as a person would: the first screen; a search
//    typed and cleared, then the list scrolled down to its 168th card; the list
//    scrolled to its end; every record deleted through the station's two-step
//    delete dialog, the bin emptied through its own button every fifty records and
//    at the end (what the records held should come back). The memory of each state
//    is read once the page has been idle, in ORV_BANC_DOSSIERS_TOURS rounds (3 by
//    default), each round the empty view then the program, the ratio taken to the
//    empty view of the same round.
//
//   bench/repos.sh        (builds, then runs this)
// (ORV_BANC_RAPIDE=1: one short pass whose figures are not judged, 6 records, the
// bin emptied every 3, a half-second sweep, as the test suite runs it.)
// ORV_BANC_DOSSIERS_SEULS=1: the records' memory alone (no sweep, no other screen
// size). Measurement only, ORV_BANC_DOSSIERS_COMPARER=<executable>: another build of the
// program (an earlier commit's) measured with the records too, in the same rounds.
// Measurement only, to find what the sweep costs: ORV_BANC_SURVOL=name,name,… (subjects
// of bench/survol/variantes.mjs: a page script, a shell environment, or several joined
// by "+") measures the sweep alone where it is judged, in ORV_BANC_SURVOL_TOURS rounds
// (5 by default), each round the empty view, the program, then each of those subjects;
// each with the share of each kind of process. ORV_BANC_SURVOL_AVANT: another build of
// the test program, the subject "avant" (a change's before, measured in the same rounds
// as its after). ORV_BANC_SURVOL_CAPTURES: a folder for images of the screen before each
// sweep, raw RGB (bench/survol/comparer-captures.mjs compares two subjects' images).
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';
import { prefixeMesure, sujetSurvol } from './survol/variantes.mjs';
import {
  nouveauPersonnel,
  executable,
  racineDepot,
  lancer,
  scriptResultat,
  OUTILS_PAGE,
  pixelsEcran,
} from '../tests/e2e/harnais.mjs';

const ici = fileURLToPath(import.meta.url);
const rapide = process.env.ORV_BANC_RAPIDE === '1';
const [fenetreVide, compteurImages] = process.argv.slice(2);
const attendre = (ms) => new Promise((r) => setTimeout(r, ms));

// Full measure, or one short pass whose figures are not judged.
// `apresEtat`: the idle time between the page's script reaching a state of the records
// (the last record removed, for instance) and the memory read again.
const temps = rapide
  ? {
      avantRepos: 8000,
      calme: 500,
      // One memory reading, a half-second sweep: each measure taken once.
      repos: 1000,
      avantReduite: 500,
      reduite: 1000,
      actif: 500,
      apresEtat: 1000,
    }
  : {
      avantRepos: 15000,
      calme: 2000,
      repos: 10000,
      avantReduite: 2000,
      reduite: 10000,
      actif: 10000,
      apresEtat: 20000,
    };
// The records' memory is measured in the first configuration only: it depends on
// neither the screen's size nor the compositing.
// The sweep's rounds: several where its target is judged, one elsewhere.
const survol = process.env.ORV_BANC_SURVOL?.split(',').filter(Boolean) ?? null;
// Another build of the test program, measured beside this one as the subject "avant":
// a change's before and after in the same rounds.
const executableAvant = process.env.ORV_BANC_SURVOL_AVANT ?? null;
for (const v of survol ?? [])
  if (sujetSurvol(v).sujet === 'avant' && !executableAvant)
    throw new Error(`${v} : ORV_BANC_SURVOL_AVANT ne nomme aucun programme`);
const dossiersSeuls = process.env.ORV_BANC_DOSSIERS_SEULS === '1';
const comparer = process.env.ORV_BANC_DOSSIERS_COMPARER || null;
const toursDossiers = rapide ? 1 : Number(process.env.ORV_BANC_DOSSIERS_TOURS ?? 3);
if (dossiersSeuls) temps.actif = 0;
const configurations = survol
  ? [
      {
        ecran: '1600x1000',
        composition: false,
        tours: Number(process.env.ORV_BANC_SURVOL_TOURS ?? 5),
        variantes: survol,
      },
    ]
  : rapide || dossiersSeuls
    ? [{ ecran: '1280x860', composition: true, dossiers: true, tours: 1 }]
    : ['1280x860', '1600x1000'].flatMap((ecran) => [
        { ecran, composition: true, dossiers: ecran === '1280x860', tours: 1 },
        { ecran, composition: false, tours: ecran === '1600x1000' ? 5 : 1 },
      ]);
// A short pass still goes through every step: the bin emptied along the way and at the end.
const DOSSIERS = rapide ? 6 : 1000;
// The bin is emptied every so many records, as someone clearing a station would:
// each record put in it rewrites the whole bin.
const PAR_CORBEILLE = rapide ? 3 : 50;

// ---------------------------------------------------------------- processes

/** The process and all its descendants (the web view's helpers, their sandboxes). */
function arbre(racine) {
  const enfants = new Map();
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!enfants.has(parent)) enfants.set(parent, []);
      enfants.get(parent).push(Number(d));
    } catch {
      // gone meanwhile
    }
  }
  const tous = [];
  const pile = [racine];
  while (pile.length) {
    const p = pile.pop();
    tous.push(p);
    pile.push(...(enfants.get(p) ?? []));
  }
  return tous;
}

const TICS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

/** Processor seconds used so far by each process of the tree. */
function tempsProcesseur(racine) {
  const t = new Map();
  for (const p of arbre(racine)) {
    try {
      const stat = readFileSync(`/proc/${p}/stat`, 'utf8');
      const champs = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      t.set(p, (Number(champs[11]) + Number(champs[12])) / TICS);
    } catch {
      // gone meanwhile
    }
  }
  return t;
}

/** Cores used between two readings (a process born between them counts from zero). */
function coeurs(avant, apres, secondes) {
  let s = 0;
  for (const [p, t] of apres) s += t - (avant.get(p) ?? 0);
  return s / secondes;
}

/** The same, for each kind of process. */
function coeursParGenre(avant, apres, secondes) {
  const parGenre = Object.fromEntries(PROCESSUS.map((g) => [g, 0]));
  for (const [p, t] of apres) {
    try {
      parGenre[genreProcessus(p)] += (t - (avant.get(p) ?? 0)) / secondes;
    } catch {
      // gone meanwhile
    }
  }
  return parGenre;
}

// The kinds of process of a subject: its own (the shell, or the empty window), and
// the web view's helpers, told apart by their (truncated) command names.
const PROCESSUS = ['coquille', 'web', 'reseau'];
function genreProcessus(p) {
  const nom = readFileSync(`/proc/${p}/comm`, 'utf8');
  if (nom.startsWith('WebKitWebProces')) return 'web';
  if (nom.startsWith('WebKitNetworkPr')) return 'reseau';
  return 'coquille';
}

/**
 * Proportional and own memory of the tree, in MB, and the part of its own that it
 * wrote (private dirty pages: its heaps). The first two move when other programs
 * using the same libraries start or end on the machine, which shares or unshares
 * their pages; what the program wrote does not. `processus`: the same three per
 * kind of process, to see which one keeps what.
 */
function memoire(racine) {
  const zero = () => ({ pss: 0, uss: 0, ecrite: 0 });
  const total = zero();
  const processus = Object.fromEntries(PROCESSUS.map((g) => [g, zero()]));
  for (const p of arbre(racine)) {
    try {
      const t = readFileSync(`/proc/${p}/smaps_rollup`, 'utf8');
      const champ = (nom) => Number(new RegExp(`^${nom}:\\s+(\\d+)`, 'm').exec(t)?.[1] ?? 0) / 1024;
      const lu = {
        pss: champ('Pss'),
        uss: champ('Private_Clean') + champ('Private_Dirty'),
        ecrite: champ('Private_Dirty'),
      };
      const sien = processus[genreProcessus(p)];
      for (const c of Object.keys(total)) {
        total[c] += lu[c];
        sien[c] += lu[c];
      }
    } catch {
      // gone meanwhile, or a process we may not read
    }
  }
  return { ...total, processus };
}

const mediane = (v) => {
  const t = [...v].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

// ---------------------------------------------------------------- images

/** The X screen's image counter (bench/images_x.cpp). */
function compteurEcran(env) {
  const p = spawn(compteurImages, [], { env, stdio: ['pipe', 'pipe', 'inherit'] });
  const lignes = createInterface({ input: p.stdout });
  const attentes = [];
  lignes.on('line', (l) => attentes.shift()?.(Number(l)));
  return {
    lire: () =>
      new Promise((ok) => {
        attentes.push(ok);
        p.stdin.write('\n');
      }),
    arreter: () => p.stdin.end(),
  };
}

/**
 * The web view's compositor reports its frame rate about once a second, at a
 * frame, while it draws: the images of a span are the sum of rate × time of
 * the reports that fall in it.
 */
function compteurCompositeur(flux) {
  const rapports = [];
  createInterface({ input: flux }).on('line', (l) => {
    const m = /FPS: ([\d.]+)/.exec(l);
    if (m) rapports.push({ t: performance.now(), fps: Number(m[1]) });
  });
  return (debut, fin) => {
    let images = 0;
    let precedent = debut;
    for (const r of rapports) {
      if (r.t <= debut) {
        precedent = r.t;
        continue;
      }
      if (r.t > fin) break;
      images += r.fps * ((r.t - Math.max(precedent, debut)) / 1000);
      precedent = r.t;
    }
    return Math.round(images);
  };
}

// ---------------------------------------------------------------- one subject

async function fenetresDe(pid, env) {
  for (let i = 0; i < 100; i++) {
    try {
      const ids = execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], {
        env,
        encoding: 'utf8',
      })
        .trim()
        .split('\n')
        .filter(Boolean);
      if (ids.length) return ids;
    } catch {
      // not mapped yet
    }
    await attendre(100);
  }
  throw new Error(`aucune fenêtre pour le processus ${pid}`);
}

/**
 * Images of the screen before the sweep, the pointer away from the page then resting
 * on a few points of the sweep's path, as raw RGB files `prefixe`-N.rgb.
 */
async function capturer(prefixe, env) {
  const [largeur, hauteur] = env.ORV_ECRAN.split('x').map(Number);
  const points = [
    [largeur - 1, hauteur - 1],
    [0.5, 0.3],
    [0.1, 0.85],
    [0.7, 0.5],
  ].map(([x, y], i) => (i === 0 ? [x, y] : [Math.round(largeur * x), Math.round(hauteur * y)]));
  for (const [i, [x, y]] of points.entries()) {
    execFileSync('xdotool', ['mousemove', String(x), String(y)], { env });
    // Past the tooltips' delay and their transition.
    await attendre(1500);
    writeFileSync(`${prefixe}-${i}.rgb`, pixelsEcran(env, env.ORV_ECRAN, { pointeur: true }));
  }
}

/** The median memory of the tree over the rest span, one reading a second. */
async function memoireAuRepos(pid) {
  const lectures = [];
  for (let i = 0; i < temps.repos / 1000; i++) {
    lectures.push(memoire(pid));
    await attendre(1000);
  }
  const champs = (lire) => {
    const m = (nom) => mediane(lectures.map((l) => lire(l)[nom]));
    return { pss: m('pss'), uss: m('uss'), ecrite: m('ecrite') };
  };
  return {
    ...champs((l) => l),
    processus: Object.fromEntries(PROCESSUS.map((g) => [g, champs((l) => l.processus[g])])),
  };
}

/**
 * Starts one subject and measures it at rest, under the pointer and minimised;
 * `balayageSeul`: under the pointer only (a later round of the sweep); `reposSeul`:
 * its memory at rest only (a later round of the records' memory);
 * `etats` ([{ nom, signal, sortie }]): the page's script then takes the records
 * through these states in turn (each starts when its folder `signal` is created, and
 * writes its outcome to `sortie`), the memory measured again once the page has been
 * idle after each.
 */
async function mesurer(
  nom,
  commande,
  argsCommande,
  env,
  ecran,
  { balayageSeul = false, reposSeul = false, etats = null, captures = null } = {},
) {
  const debut = performance.now();
  const p = spawn(commande, argsCommande, { env, stdio: ['ignore', 'pipe', 'ignore'] });
  const imagesComposees = compteurCompositeur(p.stdout);
  const fini = new Promise((r) => p.once('exit', r));
  try {
    const fenetres = await fenetresDe(p.pid, env);
    await attendre(Math.max(0, debut + temps.avantRepos - performance.now()));
    // A machine slow to start may still be drawing the intro: at rest means no image.
    const limite = performance.now() + 20000;
    for (let calme = 0, images = await ecran.lire(); calme < temps.calme && performance.now() < limite;) {
      await attendre(250);
      const n = await ecran.lire();
      calme = n === images ? calme + 250 : 0;
      images = n;
    }
    const debutRepos = (performance.now() - debut) / 1000;

    const span = async (ms, pendant) => {
      const t0 = performance.now();
      const a = tempsProcesseur(p.pid);
      const e0 = await ecran.lire();
      await pendant?.();
      await attendre(Math.max(0, t0 + ms - performance.now()));
      const e1 = await ecran.lire();
      const b = tempsProcesseur(p.pid);
      const t1 = performance.now();
      return {
        coeurs: coeurs(a, b, (t1 - t0) / 1000),
        parGenre: coeursParGenre(a, b, (t1 - t0) / 1000),
        ecran: e1 - e0,
        compose: imagesComposees(t0, t1),
      };
    };

    const balayer = async () => {
      const [largeur, hauteur] = env.ORV_ECRAN.split('x').map(Number);
      return span(temps.actif, async () => {
        // A pointer swept over the page as a hand moves it, about fifty moves a second,
        // given to one xdotool run so that starting a process at each move costs nothing.
        const pas = [];
        for (let i = 0; i < (temps.actif / 20) * 0.95; i++) {
          const x = Math.round(largeur * (0.1 + 0.8 * Math.abs(Math.sin(i / 60))));
          const y = Math.round(hauteur * (0.15 + 0.7 * Math.abs(Math.cos(i / 45))));
          pas.push('mousemove', String(x), String(y), 'sleep', '0.02');
        }
        await new Promise((fin) => spawn('xdotool', pas, { env, stdio: 'ignore' }).on('exit', fin));
      });
    };
    if (captures) await capturer(captures, env);
    if (balayageSeul) return { nom, debutRepos, actif: await balayer() };

    let memoireRepos;
    const repos = await span(temps.repos, async () => {
      memoireRepos = await memoireAuRepos(p.pid);
    });
    const { pss, uss, ecrite, processus } = memoireRepos;
    if (reposSeul) return { nom, debutRepos, repos, pss, uss, ecrite, processus };

    const actif = temps.actif ? await balayer() : null;

    const parEtat = {};
    for (const etat of etats ?? []) {
      mkdirSync(etat.signal);
      const fin = performance.now() + (rapide ? 300000 : 3600000);
      while (!existsSync(etat.sortie) && performance.now() < fin) await attendre(500);
      // The file may be found before its writer is done with it.
      await attendre(500);
      let issue = null;
      let lu = null;
      try {
        lu = readFileSync(etat.sortie, 'utf8');
        issue = JSON.parse(lu);
      } catch {
        // no outcome: said below
      }
      if (!issue || issue.erreur || !issue.atteint)
        throw new Error(`état « ${etat.nom} » non atteint : ${lu ?? 'aucune issue'}`);
      await attendre(temps.apresEtat);
      parEtat[etat.nom] = { ...issue, ...(await memoireAuRepos(p.pid)) };
    }

    for (const f of fenetres) {
      try {
        execFileSync('xdotool', ['windowminimize', '--sync', f], { env, timeout: 5000 });
      } catch {
        // a helper window of the toolkit that cannot be minimised
      }
    }
    await attendre(temps.avantReduite);
    const reduite = await span(temps.reduite);
    return { nom, debutRepos, repos, pss, uss, ecrite, processus, actif, parEtat, reduite };
  } finally {
    for (const q of arbre(p.pid).reverse()) {
      try {
        process.kill(q, 'SIGKILL');
      } catch {
        // already gone
      }
    }
    await fini;
  }
}

// ---------------------------------------------------------------- the records

/**
 * Saves the records through the program, in a run of its own: followed records
 * of about 13 K characters of JSON (a year or two of income lines), the terms
 * accepted so that the station shows them.
 */
async function enregistrerDossiers(personnel, env) {
  const sortie = join(personnel.home, 'dossiers-ecrits.json');
  const script = join(personnel.home, 'dossiers.js');
  writeFileSync(
    script,
    scriptResultat({
      sortie,
      corps: `
        const ids = [];
        for (let i = 0; i < ${DOSSIERS}; i++) {
          const d = { id: 'd_' + i, libelle: 'Personne ' + i, revision: 1,
            dateModif: new Date(Date.UTC(2025, 5, 1, 0, 0, i)).toISOString(),
            profil: { prenom: 'Prénom' + i, nom: 'Nom' + i, adresse: i + ' rue des Lilas, 33000 Bordeaux' },
            journal: [], courriersRecus: [] };
          for (let m = 0; JSON.stringify(d).length < 13000; m++)
            d.journal.push({ id: 'l' + i + '_' + m, date: (2023 + Math.floor(m / 12)) + '-' + String((m % 12) + 1).padStart(2, '0') + '-05',
              source: m % 3 === 0 ? 'Salaire' : 'CAF', montantNet: 1200 + ((i * 37 + m * 11) % 500),
              note: 'Versement ' + (m + 1) + ' du dossier ' + i });
          localStorage.setItem('velaune:dossier:' + d.id, JSON.stringify(d));
          ids.push(d.id);
        }
        localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, actifId: null, ids }));
        localStorage.setItem('vl_avertissement_v1', '1');
        return { ecrit: await window.__ORV_STOCKAGE__.vider() };`,
    }),
  );
  const r = await lancer({ ...env, ORV_TEST_SCRIPT: script }, [], { delai: 300000 });
  let resultat = null;
  try {
    resultat = JSON.parse(readFileSync(sortie, 'utf8'));
  } catch {
    // no result: said below
  }
  if (!resultat?.ecrit) throw new Error(`dossiers non écrits : ${resultat?.erreur ?? r.sortie}`);
}

/** The states the records are taken through, in this order, and what the report calls them. */
const ETATS_DOSSIERS = [
  { nom: 'partiel', titre: 'recherche, 168 cartes défilées' },
  { nom: 'fin', titre: 'liste défilée jusqu’au bout' },
  { nom: 'supprimes', titre: 'dossiers supprimés' },
];
/** The card the partial scroll goes down to: the 168th, records listed newest first. */
const CARTE_PARTIELLE = Math.min(168, DOSSIERS);

/**
 * The page's script that takes the records through ETATS_DOSSIERS as a person does: a
 * name typed in the search field and cleared, then the list scrolled down until its
 * 168th card is in sight; the list scrolled to its end; every record removed from the
 * station, each card's delete button, the dialog's two steps (the name retyped, the
 * tick), then the bin emptied through its own dialog and confirmation. Each state waits
 * for its folder `signal`, and writes to its `sortie` that it was reached (with the
 * cards drawn and how far the page was scrolled, or how many records went, how long it
 * took and how many the index still lists).
 */
function scriptEtats(etats) {
  const [partiel, fin, supprimes] = etats;
  return scriptResultat({
    sortie: supprimes.sortie,
    detruire: false,
    corps: `
      ${OUTILS_PAGE}
      const attendreSignal = async (signal) => {
        while (!(await window.__ORV_NATIF__.invoquer('dossier_existe', { chemin: signal }))) await pause(500);
      };
      const ecrire = (chemin, resultat) => window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
        new TextEncoder().encode(JSON.stringify(resultat)), { 'x-orv-chemin': encodeURIComponent(chemin) });
      const image = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const cartes = () => document.querySelectorAll('.st-grille:not(.st-grille-archives) .st-carte-bloc').length;
      const enVue = (nom) => {
        const b = [...document.querySelectorAll('button[aria-label^="Ouvrir le dossier de "]')].find((x) => x.textContent === nom);
        const r = b?.getBoundingClientRect();
        return !!r && r.bottom > 0 && r.top < innerHeight;
      };
      // Down a step at a time, each step drawn, until \`fini\` holds (and, to the end, the page goes no further).
      const descendre = async (fini, pas, jusquAuBout) => {
        for (let i = 0, immobile = 0; i < 5000 && !(fini() && (!jusquAuBout || immobile > 2)); i++) {
          const y = scrollY;
          window.scrollBy(0, pas);
          await image();
          immobile = scrollY === y ? immobile + 1 : 0;
        }
        return { atteint: fini(), cartes: cartes(), defilement: Math.round(scrollY) };
      };
      await sansIntro();

      await attendreSignal(${JSON.stringify(partiel.signal)});
      const recherche = await attendreQue(() => document.querySelector('input[type="search"]'));
      poser(recherche, 'Nom1');
      await image();
      poser(recherche, '');
      await image();
      await ecrire(${JSON.stringify(partiel.sortie)},
        await descendre(() => enVue(${JSON.stringify(`Prénom${DOSSIERS - CARTE_PARTIELLE} Nom${DOSSIERS - CARTE_PARTIELLE}`)}), 300, false));

      await attendreSignal(${JSON.stringify(fin.signal)});
      await ecrire(${JSON.stringify(fin.sortie)}, await descendre(() => enVue('Prénom0 Nom0'), 600, true));

      await attendreSignal(${JSON.stringify(supprimes.signal)});
      const t0 = performance.now();
      const premiereCarte = () => document.querySelector('button[aria-label^="Supprimer le dossier "]');
      const boutonCorbeille = () =>
        [...document.querySelectorAll('button')].find((b) => b.getAttribute('aria-label')?.startsWith('Corbeille : '));
      const viderCorbeille = async () => {
        (await attendreQue(boutonCorbeille)).click();
        (await attendreQue(() => document.querySelector('.corbeille-vider'))).click();
        (await attendreQue(() => document.querySelector('.confirm-carte .btn.danger'))).click();
        await voit(${JSON.stringify('La corbeille est vidée.')});
        await cliquer('Fermer', document.querySelector('.modale-pied'));
        await attendreQue(() => !boutonCorbeille() && !document.querySelector('.modale-carte'));
      };
      let retires = 0;
      for (let carte = premiereCarte(); carte; carte = premiereCarte()) {
        const nomCarte = carte.getAttribute('aria-label');
        carte.click();
        await cliquer('Continuer');
        const retape = await attendreQue(() => document.querySelector('input[aria-label="Retapez le nom du dossier"]'));
        poser(retape, retape.placeholder);
        document.querySelector('.st-alerte input[type="checkbox"]').click();
        (await attendreQue(() => {
          const b = bouton('Mettre à la corbeille');
          return b && !b.disabled && b;
        })).click();
        await attendreQue(() => !document.querySelector('.st-alerte') && !bouton(nomCarte), 120000);
        retires++;
        if (retires % ${PAR_CORBEILLE} === 0) await viderCorbeille();
      }
      if (boutonCorbeille()) await viderCorbeille();
      const index = JSON.parse(localStorage.getItem('velaune:bac') ?? '{"ids":[]}');
      return { atteint: index.ids.length === 0, supprimes: retires, secondes: (performance.now() - t0) / 1000,
        restants: index.ids.length };`,
  });
}

// ---------------------------------------------------------------- one display

async function mesurerDansAffichage(configuration) {
  const ecran = compteurEcran(process.env);
  // `variante`: a subject of the sweep's breakdown (bench/survol/variantes.mjs), its
  // page script and its environment.
  const sujet = async (nom, { variante, ...options } = {}) => {
    const personnel = nouveauPersonnel({ animations: true });
    let script = {};
    const mesurePage = join(personnel.home, 'mesure-page.json');
    if (variante?.script) {
      script = { ORV_TEST_SCRIPT: join(personnel.home, 'variante.js') };
      writeFileSync(script.ORV_TEST_SCRIPT, prefixeMesure(mesurePage) + variante.script);
    }
    const env = {
      ...process.env,
      ...personnel.env,
      // The compositor's frame counter, written by the page's console to standard output.
      WEBKIT_SHOW_FPS: '1',
      ORV_TEST_CONSOLE: '1',
      ORV_TEST_ID_APPLICATION: `fr.orv-lumesse.banc-repos-${process.pid}`,
      // Each mode asked for, on both sides: left to itself, the program draws without
      // compositing on a software renderer, and the empty view composites.
      ...(configuration.composition
        ? { WEBKIT_FORCE_COMPOSITING_MODE: '1' }
        : { WEBKIT_DISABLE_COMPOSITING_MODE: '1' }),
      ...variante?.env,
      ...script,
    };
    try {
      if (nom === 'vide') return await mesurer('vide', fenetreVide, ['--repos'], env, ecran, options);
      if (variante) {
        const programme = variante.sujet === 'avant' ? executableAvant : executable;
        const r = await mesurer(nom, programme, [], env, ecran, options);
        r.actif.mesurePage = existsSync(mesurePage) ? JSON.parse(readFileSync(mesurePage, 'utf8')) : null;
        return r;
      }
      if (nom !== 'dossiers' && nom !== 'compare')
        return await mesurer(nom, executable, [], env, ecran, options);
      // Saved by this build (both builds store records alike), taken through their states by the build measured.
      const programme = nom === 'compare' ? comparer : executable;
      await enregistrerDossiers(personnel, env);
      const etats = ETATS_DOSSIERS.map(({ nom: etat }) => ({
        nom: etat,
        signal: join(personnel.home, `etat-${etat}`),
        sortie: join(personnel.home, `etat-${etat}.json`),
      }));
      const script = join(personnel.home, 'etats.js');
      writeFileSync(script, scriptEtats(etats));
      return await mesurer(nom, programme, [], { ...env, ORV_TEST_SCRIPT: script }, ecran, {
        ...options,
        etats,
      });
    } finally {
      personnel.supprimer();
    }
  };
  try {
    if (configuration.variantes) {
      // Each round the baseline, the program, then the program with each script.
      const tours = [];
      for (let i = 0; i < configuration.tours; i++) {
        const tour = {};
        for (const nom of ['vide', 'programme', ...configuration.variantes]) {
          const variante = sujetSurvol(nom);
          tour[nom] = (
            await sujet(variante.sujet === 'vide' ? 'vide' : 'programme', {
              balayageSeul: true,
              variante,
              captures: process.env.ORV_BANC_SURVOL_CAPTURES
                ? join(process.env.ORV_BANC_SURVOL_CAPTURES, `${nom}-${i + 1}`)
                : null,
            })
          ).actif;
        }
        tours.push(tour);
      }
      return { tours };
    }
    const resultats = [];
    const avecDossiers = configuration.dossiers ? ['dossiers', ...(comparer ? ['compare'] : [])] : [];
    // Alternated, the baseline first: the machine's state drifts alike for both.
    for (const nom of ['vide', 'programme', ...avecDossiers]) resultats.push(await sujet(nom));
    // The records' later rounds, each again the baseline (its memory at rest) then the program.
    const parTour = [];
    if (configuration.dossiers) {
      const [vide, , dossiers, compare] = resultats;
      parTour.push({ vide, dossiers, compare });
      for (let i = 1; i < toursDossiers; i++) {
        const tour = { vide: await sujet('vide', { reposSeul: true }) };
        for (const nom of avecDossiers) tour[nom] = await sujet(nom);
        parTour.push(tour);
      }
    }
    // The later rounds of the sweep, each again the baseline then the program.
    const tours = [{ vide: resultats[0].actif, programme: resultats[1].actif }];
    for (let i = 1; i < configuration.tours; i++) {
      const vide = (await sujet('vide', { balayageSeul: true })).actif;
      tours.push({ vide, programme: (await sujet('programme', { balayageSeul: true })).actif });
    }
    return { resultats, tours, dossiers: parTour };
  } finally {
    ecran.arreter();
  }
}

if (process.env.ORV_BANC_REPOS_CONFIGURATION) {
  const resultats = await mesurerDansAffichage(JSON.parse(process.env.ORV_BANC_REPOS_CONFIGURATION));
  console.log(JSON.stringify(resultats));
  process.exit(0);
}

// ---------------------------------------------------------------- the report

function sortieAffichage(configuration) {
  // The standard output carries the result; the display's services write to standard error.
  const sortie = execFileSync(
    `${racineDepot}/tests/e2e/executer.sh`,
    ['node', ici, ...process.argv.slice(2)],
    {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
      env: {
        ...process.env,
        ORV_DANS_AFFICHAGE: '',
        ORV_ECRAN: configuration.ecran,
        ORV_BANC_REPOS_CONFIGURATION: JSON.stringify(configuration),
      },
    },
  );
  return JSON.parse(sortie.trim().split('\n').at(-1));
}

function dansAffichage(configuration) {
  const { resultats, tours, dossiers } = sortieAffichage(configuration);
  const [vide, programme] = resultats;
  if (vide?.nom !== 'vide' || programme?.nom !== 'programme') throw new Error('mesure incomplète');
  const complet = (d) => d && ETATS_DOSSIERS.every(({ nom }) => d.parEtat?.[nom]);
  if (
    configuration.dossiers &&
    (dossiers.length !== toursDossiers ||
      !dossiers.every((t) => complet(t.dossiers) && (!comparer || complet(t.compare))))
  )
    throw new Error('mesure incomplète');
  if (tours.length !== configuration.tours) throw new Error('mesure incomplète');
  return { vide, programme, dossiers: configuration.dossiers ? dossiers : null, tours };
}

const pc = (x) => `${(x * 100).toFixed(1)} %`;
const ligne = (nom, programme, vide, rapport, cible = '') =>
  console.log(
    nom.padEnd(40) + programme.padStart(12) + vide.padStart(12) + rapport.padStart(12) + '   ' + cible,
  );

/** The sweep's breakdown: each subject's median ratio to the empty view, and its processes. */
function rapportSurvol(configuration) {
  const { tours } = sortieAffichage(configuration);
  const noms = ['vide', 'programme', ...configuration.variantes];
  console.log(
    `\n${configuration.ecran}, composition désactivée : pointeur en mouvement, ${tours.length} tours` +
      ' (processeur en cœur ; rapport à la vue vide du même tour)',
  );
  console.log(
    ''.padEnd(22) +
      ['total', 'coquille', 'vue web', 'réseau', 'rapport'].map((t) => t.padStart(10)).join('') +
      '   par tour, images à l’écran',
  );
  for (const nom of noms) {
    const rapports = tours.map((t) => t[nom].coeurs / t.vide.coeurs);
    const m = (lire) => pc(mediane(tours.map((t) => lire(t[nom]))));
    console.log(
      nom.padEnd(22) +
        [
          m((a) => a.coeurs),
          ...PROCESSUS.map((g) => m((a) => a.parGenre[g])),
          `${mediane(rapports).toFixed(2)}×`,
        ]
          .map((t) => t.padStart(10))
          .join('') +
        '   ' +
        rapports.map((r) => r.toFixed(2)).join(' ') +
        `   ${mediane(tours.map((t) => t[nom].ecran))}`,
    );
    const page = tours.map((t) => t[nom].mesurePage).filter(Boolean);
    if (page.length) console.log(`  écouteurs de la page : ${JSON.stringify(page)}`);
  }
}

/**
 * The records' memory: for each state, the median over the rounds of each process's
 * memory and of its total, and the median ratio to the empty view of the same round
 * (then each round's ratio); the other build's beside it when one is compared.
 */
function rapportDossiers(parTour, programme) {
  const nombre = DOSSIERS.toLocaleString('fr-FR');
  const sujets = [['programme', 'dossiers'], ...(comparer ? [['comparé', 'compare']] : [])];
  const etats = [{ nom: 'premier', titre: 'premier écran' }, ...ETATS_DOSSIERS];
  const lire = (d, etat) => (etat === 'premier' ? d : d.parEtat[etat]);
  console.log(
    `\n${nombre} dossiers, mémoire au repos, ${parTour.length} tour(s), chacun la vue vide puis le programme` +
      (comparer ? ` puis le programme comparé (${comparer})` : '') +
      (rapide ? ' (passe rapide, chiffres non jugés)' : ''),
  );
  for (const [champ, nomChamp, cible] of [
    ['pss', 'PSS', 'objectif ≤ 1,5×'],
    ['uss', 'USS', ''],
    ['ecrite', 'écrite', ''],
  ]) {
    console.log(
      `\n  mémoire ${nomChamp} (Mo, médianes)`.padEnd(48) +
        ['total', 'coquille', 'vue web', 'réseau', 'rapport'].map((t) => t.padStart(10)).join('') +
        '   par tour',
    );
    const rangee = (titre, mesures, rapports, note = '') =>
      console.log(
        `  ${titre}`.padEnd(48) +
          [
            mediane(mesures.map((m) => m[champ])).toFixed(0),
            ...PROCESSUS.map((g) => mediane(mesures.map((m) => m.processus[g][champ])).toFixed(0)),
            rapports ? `${mediane(rapports).toFixed(2)}×` : '',
          ]
            .map((t) => t.padStart(10))
            .join('') +
          (rapports ? `   ${rapports.map((r) => r.toFixed(2)).join(' ')}` : '') +
          note,
      );
    rangee(
      'vue vide',
      parTour.map((t) => t.vide),
    );
    for (const [titreSujet, cle] of sujets)
      for (const { nom, titre } of etats)
        rangee(
          `${titreSujet}, ${titre}`,
          parTour.map((t) => lire(t[cle], nom)),
          parTour.map((t) => lire(t[cle], nom)[champ] / t.vide[champ]),
          cle === 'dossiers' && nom === 'premier' && cible ? `   ${cible}` : '',
        );
  }
  console.log('');
  for (const [titreSujet, cle] of sujets) {
    const cartes = (etat) => mediane(parTour.map((t) => t[cle].parEtat[etat].cartes));
    const retrait = parTour.map((t) => t[cle].parEtat.supprimes);
    console.log(
      `${titreSujet} : ${cartes('partiel')} cartes dessinées après 168 défilées, ${cartes('fin')} au bout de la liste ; ` +
        `${mediane(retrait.map((r) => r.supprimes))} dossiers supprimés un à un par la station en ` +
        `${mediane(retrait.map((r) => r.secondes)).toFixed(0)} s (corbeille vidée tous les ${PAR_CORBEILLE}), ` +
        `mémoire relue ${temps.apresEtat / 1000} s après chaque état`,
    );
  }
  const premier = parTour[0];
  ligne(
    `${nombre} dossiers / aucun : mémoire (PSS)`,
    `${premier.dossiers.pss.toFixed(0)} Mo`,
    `${programme.pss.toFixed(0)} Mo`,
    `${(premier.dossiers.pss / programme.pss).toFixed(2)}×`,
  );
  ligne(
    'dossiers supprimés / aucun dossier (PSS)',
    `${premier.dossiers.parEtat.supprimes.pss.toFixed(0)} Mo`,
    `${programme.pss.toFixed(0)} Mo`,
    `${(premier.dossiers.parEtat.supprimes.pss / programme.pss).toFixed(2)}×`,
  );
  if (premier.dossiers.actif)
    ligne(
      `${nombre} dossiers, pointeur en mouvement : processeur`,
      pc(premier.dossiers.actif.coeurs),
      pc(premier.vide.actif.coeurs),
      `${(premier.dossiers.actif.coeurs / premier.vide.actif.coeurs).toFixed(2)}×`,
      'objectif ≤ 1,5×',
    );
}

for (const configuration of configurations) {
  if (configuration.variantes) {
    rapportSurvol(configuration);
    continue;
  }
  const { vide, programme, dossiers, tours } = dansAffichage(configuration);
  console.log(
    `\n${configuration.ecran}, composition ${configuration.composition ? 'active' : 'désactivée'}` +
      (rapide ? ' (passe rapide, chiffres non jugés)' : ''),
  );
  ligne('', 'programme', 'vue vide', 'écart');
  console.log(
    `au repos mesuré dès ${programme.debutRepos.toFixed(1)} s (programme), ${vide.debutRepos.toFixed(1)} s (vue vide)`,
  );
  ligne(
    'au repos : processeur (cœur)',
    pc(programme.repos.coeurs),
    pc(vide.repos.coeurs),
    pc(programme.repos.coeurs - vide.repos.coeurs),
    'objectif ≤ 2 % d’un cœur',
  );
  ligne('au repos : images à l’écran', `${programme.repos.ecran}`, `${vide.repos.ecran}`, '');
  ligne(
    'au repos : mémoire (PSS)',
    `${programme.pss.toFixed(0)} Mo`,
    `${vide.pss.toFixed(0)} Mo`,
    `${(programme.pss / vide.pss).toFixed(2)}×`,
    'objectif ≤ 1,3×',
  );
  ligne(
    'au repos : mémoire propre (USS)',
    `${programme.uss.toFixed(0)} Mo`,
    `${vide.uss.toFixed(0)} Mo`,
    `${(programme.uss / vide.uss).toFixed(2)}×`,
  );
  ligne(
    'au repos : mémoire écrite (privée modifiée)',
    `${programme.ecrite.toFixed(0)} Mo`,
    `${vide.ecrite.toFixed(0)} Mo`,
    `${(programme.ecrite / vide.ecrite).toFixed(2)}×`,
  );
  ligne(
    'fenêtre réduite : processeur (cœur)',
    pc(programme.reduite.coeurs),
    pc(vide.reduite.coeurs),
    pc(programme.reduite.coeurs - vide.reduite.coeurs),
  );
  ligne(
    'fenêtre réduite : images (écran / vue)',
    `${programme.reduite.ecran} / ${configuration.composition ? programme.reduite.compose : '–'}`,
    `${vide.reduite.ecran} / ${configuration.composition ? vide.reduite.compose : '–'}`,
    '',
    'objectif : aucune',
  );
  if (programme.actif) {
    // One line per round when there are several, then the medians and the median ratio.
    const rapports = tours.map((t) => t.programme.coeurs / t.vide.coeurs);
    if (tours.length > 1)
      tours.forEach((t, i) =>
        ligne(
          `pointeur en mouvement, tour ${i + 1} : processeur`,
          pc(t.programme.coeurs),
          pc(t.vide.coeurs),
          `${rapports[i].toFixed(2)}×`,
        ),
      );
    const programmeActif = mediane(tours.map((t) => t.programme.coeurs));
    const videActif = mediane(tours.map((t) => t.vide.coeurs));
    const suffixe = tours.length > 1 ? ` (médiane de ${tours.length} tours)` : '';
    ligne(
      `pointeur en mouvement : processeur${tours.length > 1 ? ' (médianes)' : ''}`,
      pc(programmeActif),
      pc(videActif),
      pc(programmeActif - videActif),
    );
    ligne(
      `pointeur en mouvement : processeur (rapport)${suffixe}`,
      '',
      '',
      `${mediane(rapports).toFixed(2)}×`,
      'objectif ≤ 1,5×',
    );
    ligne(
      'pointeur en mouvement : images à l’écran',
      `${mediane(tours.map((t) => t.programme.ecran))}`,
      `${mediane(tours.map((t) => t.vide.ecran))}`,
      '',
    );
  }
  if (dossiers) rapportDossiers(dossiers, programme);
}
