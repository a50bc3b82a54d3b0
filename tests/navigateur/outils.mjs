// Browser tests of the built interface: serves build/interface-dist (made beforehand by
// `npx vite build`) on 127.0.0.1 and drives Debian's Chromium through playwright-core,
// in its headless shell: the same engine without the browser's own interface, whose
// toolbar and address-bar pages cost every new context a second or two of processor
// time before the page under test is even asked for. No browser is ever downloaded.

import { existsSync, mkdirSync, readFileSync, statSync, createReadStream } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { after } from 'node:test';
import { chromium } from 'playwright-core';

const depot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const DIST = process.env.ORV_DIST ?? join(depot, 'build/interface-dist');
export const CAPTURES = join(depot, 'build/captures');
export const CHROMIUM = '/usr/bin/chromium-headless-shell';
/** The program's version, written once in package.json. */
export const versionApp = JSON.parse(readFileSync(join(depot, 'package.json'), 'utf8')).version;
export const DRAPEAUX_CHROMIUM = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  // The shell hints glyphs to whole pixels by default, which widens text beside the
  // desktop's browsers and web view: fractional advances, as they draw it.
  '--font-render-hinting=none',
];

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.mp4': 'video/mp4',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
};

/**
 * Serves `dossier` over HTTP on 127.0.0.1 (a free port). Single byte ranges are
 * honoured, as media elements ask for them. Resolves with { url, requetes, fermer }.
 */
export async function servir(dossier = DIST) {
  const base = resolve(dossier);
  const requetes = [];
  const serveur = createServer((req, res) => {
    const chemin = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    requetes.push(chemin);
    const fichier = resolve(base, '.' + (chemin === '/' ? '/index.html' : chemin));
    if (
      (fichier !== base && !fichier.startsWith(base + sep)) ||
      !existsSync(fichier) ||
      !statSync(fichier).isFile()
    ) {
      res.writeHead(404).end();
      return;
    }
    const taille = statSync(fichier).size;
    const entetes = {
      'Content-Type': TYPES[extname(fichier)] ?? 'application/octet-stream',
      'Accept-Ranges': 'bytes',
      'Cache-Control': 'no-store',
    };
    const plage = /^bytes=(\d*)-(\d*)$/.exec(req.headers.range ?? '');
    if (plage && (plage[1] !== '' || plage[2] !== '')) {
      const debut = plage[1] === '' ? Math.max(0, taille - Number(plage[2])) : Number(plage[1]);
      const fin = plage[1] === '' || plage[2] === '' ? taille - 1 : Math.min(Number(plage[2]), taille - 1);
      if (debut > fin || debut >= taille) {
        res.writeHead(416, { 'Content-Range': `bytes */${taille}` }).end();
        return;
      }
      res.writeHead(206, {
        ...entetes,
        'Content-Range': `bytes ${debut}-${fin}/${taille}`,
        'Content-Length': fin - debut + 1,
      });
      createReadStream(fichier, { start: debut, end: fin }).pipe(res);
      return;
    }
    res.writeHead(200, { ...entetes, 'Content-Length': taille });
    createReadStream(fichier).pipe(res);
  });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  const { port } = serveur.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requetes,
    fermer: () =>
      new Promise((ok) => {
        serveur.closeAllConnections();
        serveur.close(() => ok());
      }),
  };
}

/**
 * Script run in the page before any of its own: a stand-in for the shell's bridge
 * object. `reponses` maps a command name to its reply, or to { erreur: text } for a
 * failure; a command without an entry fails as the shell answers an unknown command.
 * Every call is recorded in window.__appelsNatifs ({ nom, args } or, for raw calls,
 * { nom, octets: [...], entetes }). `__ORV_NATIF__.__recevoir(evenement, charge)` hands
 * the page's listeners an event, as the shell does.
 *
 * @param {Partial<Record<import('../../interface/services/commandes').NomCommande, unknown>>} reponses
 */
function scriptPontFactice(reponses) {
  return `(() => {
    const reponses = ${JSON.stringify(reponses)};
    const appels = (window.__appelsNatifs = []);
    const ecouteurs = new Map();
    const repondre = async (nom, enregistrement) => {
      appels.push(enregistrement);
      if (!Object.hasOwn(reponses, nom)) throw new Error('Command ' + nom + ' not found');
      const r = reponses[nom];
      if (r && typeof r === 'object' && !Array.isArray(r) && 'erreur' in r) throw new Error(r.erreur);
      return r;
    };
    window.__ORV_NATIF__ = {
      invoquer: (nom, args) => repondre(nom, { nom, args: args === undefined ? undefined : JSON.parse(JSON.stringify(args)) }),
      invoquerOctets: (nom, args) => repondre(nom, { nom, args: args === undefined ? undefined : JSON.parse(JSON.stringify(args)) }),
      invoquerBrut: (nom, octets, entetes) => repondre(nom, { nom, octets: Array.from(new Uint8Array(octets.buffer ?? octets)), entetes }),
      ecouter: (evenement, rappel) => {
        const liste = ecouteurs.get(evenement) ?? new Set();
        liste.add(rappel);
        ecouteurs.set(evenement, liste);
        return () => liste.delete(rappel);
      },
      // As the shell does: an event for the page's listeners.
      __recevoir: (evenement, charge) => {
        for (const rappel of ecouteurs.get(evenement) ?? []) rappel(charge);
      },
    };
  })();`;
}

// One Chromium for a whole test file (see navigateurParFichier); absent, each page
// gets a Chromium of its own, as a benchmark run outside the test runner wants.
let navigateurPartage = null;
let lancementPartage = null;

function lancerChromium() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: DRAPEAUX_CHROMIUM });
}

/**
 * Makes every `avecPage` of this test file open its page in one Chromium, started on
 * the first page and closed once the file's tests are over: each test still gets a
 * browser context of its own, so nothing it stores reaches the next. Called once, at
 * the top of a test file. A browser that went away meanwhile is started again.
 */
export function navigateurParFichier() {
  navigateurPartage = async () => {
    const ouvert = await lancementPartage;
    if (ouvert?.isConnected()) return ouvert;
    lancementPartage = lancerChromium();
    return lancementPartage;
  };
  after(async () => {
    const ouvert = await lancementPartage?.catch(() => null);
    navigateurPartage = null;
    lancementPartage = null;
    await ouvert?.close().catch(() => {});
  });
}

/**
 * Opens the built interface in a fresh browser context (storage of its own), runs
 * `essai(outils)` and closes everything it opened, whatever happens.
 *
 * options:
 *  - natif: replies of a fake bridge object (see scriptPontFactice); absent: a plain browser
 *  - stockage: localStorage entries written before the page's first script
 *  - mouvementReduit: emulate the reduced-motion preference
 *  - ouvrir: false to get the page without loading the interface (default true)
 *  - dist: the folder served (default DIST); chemin: the path opened in it (default the index)
 *  - fenetre: { width, height, deviceScaleFactor } of the window (default 1280×860 at 1);
 *    a zoom of the whole page, as the shell's, is the window seen smaller at a larger scale
 *
 * outils: { page, contexte, url, requetes (paths served), erreurs (uncaught page errors),
 *           capture(nom) → path of a PNG in build/captures }
 */
export async function avecPage(options, essai) {
  const dist = options.dist ?? DIST;
  const cheminOuvert = options.chemin ?? '';
  if (!existsSync(join(dist, cheminOuvert || 'index.html'))) {
    throw new Error(`${dist}/${cheminOuvert || 'index.html'} manque : lancer « npx vite build » d'abord`);
  }
  if (!existsSync(CHROMIUM)) throw new Error(`${CHROMIUM} manque (paquet Debian chromium-headless-shell)`);
  const serveur = await servir(dist);
  let navigateurPropre;
  let contexte;
  try {
    const navigateur = navigateurPartage
      ? await navigateurPartage()
      : (navigateurPropre = await lancerChromium());
    contexte = await navigateur.newContext({
      viewport: options.fenetre
        ? { width: options.fenetre.width, height: options.fenetre.height }
        : { width: 1280, height: 860 },
      deviceScaleFactor: options.fenetre?.deviceScaleFactor ?? 1,
      reducedMotion: options.mouvementReduit ? 'reduce' : 'no-preference',
    });
    if (options.stockage) {
      await contexte.addInitScript((entrees) => {
        if (sessionStorage.getItem('__orvStockageEcrit')) return;
        sessionStorage.setItem('__orvStockageEcrit', '1');
        for (const [cle, valeur] of Object.entries(entrees)) localStorage.setItem(cle, valeur);
      }, options.stockage);
    }
    if (options.natif) await contexte.addInitScript(scriptPontFactice(options.natif));
    const page = await contexte.newPage();
    const erreurs = [];
    page.on('pageerror', (e) => erreurs.push(e));
    if (options.ouvrir !== false) await page.goto(serveur.url + cheminOuvert);
    mkdirSync(CAPTURES, { recursive: true });
    const capture = async (nom) => {
      const chemin = join(CAPTURES, `${nom}.png`);
      await page.screenshot({ path: chemin });
      return chemin;
    };
    return await essai({ page, contexte, url: serveur.url, requetes: serveur.requetes, erreurs, capture });
  } finally {
    await contexte?.close().catch(() => {});
    await navigateurPropre?.close().catch(() => {});
    await serveur.fermer();
  }
}

/** Paths of the translated dictionary modules among the served paths. */
export function dictionnairesServis(requetes) {
  return requetes.filter((p) => /^\/assets\/[a-z]{2}-[\w-]{8}\.js$/.test(p));
}

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** The faults of the given impacts axe-core finds in the page, as "rule: where" lines. */
async function fautesAxe(page, impacts) {
  if (!(await page.evaluate(() => 'axe' in globalThis))) await page.addScriptTag({ content: AXE });
  return page.evaluate(async (impacts) => {
    const r = await globalThis.axe.run(document, { resultTypes: ['violations'] });
    return r.violations
      .filter((v) => impacts.includes(v.impact))
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, impacts);
}

/** The critical faults axe-core finds in the page, as "rule: where" lines. */
export const fautesCritiques = (page) => fautesAxe(page, ['critical']);

/** The critical and serious faults axe-core finds in the page, as "rule: where" lines. */
export const fautesGraves = (page) => fautesAxe(page, ['critical', 'serious']);
