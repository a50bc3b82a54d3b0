// Drives the real program: a fresh temporary HOME, WebKitWebDriver, and the
// application started by it with automation allowed. Expects to run inside a
// virtual display and a private session bus (see executer.sh).
import { execFile, execFileSync, spawn } from 'node:child_process';
import {
  chmodSync,
  existsSync,
  mkdtempSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { randomBytes } from 'node:crypto';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const ici = dirname(fileURLToPath(import.meta.url));
export const racineDepot = resolve(ici, '../..');
// The real program under test is its test build (the product holds no test
// switch): given the product's path, the harness takes the test build made
// beside it.
function constructionDEssai(chemin) {
  const jumelle = join(dirname(chemin), 'orv-lumesse-test');
  return basename(chemin) === 'orv-lumesse' && existsSync(jumelle) ? jumelle : chemin;
}
export const executable = constructionDEssai(
  resolve(process.env.ORV_EXECUTABLE ?? join(racineDepot, 'build/orv-lumesse-test')),
);

function portLibre() {
  return new Promise((ok, ko) => {
    const s = createServer();
    s.unref();
    s.on('error', ko);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => ok(port));
    });
  });
}

const attendre = (ms) => new Promise((r) => setTimeout(r, ms));
/** What the driver gives a script before it gives up on it (its own default). */
const DELAI_SCRIPT = 30000;

// A user's folders, created fresh: nothing from the machine's own HOME leaks in.
// The desktop's animations are off unless asked for: the page then follows its
// reduced-motion rules, and a small test machine is not kept busy drawing
// moving backgrounds in software.
export function nouveauPersonnel({ animations = false } = {}) {
  const home = mkdtempSync(join(tmpdir(), 'orv-e2e-'));
  const env = {
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_RUNTIME_DIR: join(home, '.run'),
  };
  for (const d of Object.values(env)) mkdirSync(d, { recursive: true, mode: 0o700 });
  // The web view's media framework lists its plugins on first use, seconds of work
  // in a fresh HOME that would hold back the intro's film of every test program: one
  // list, kept beside the temporary folders, serves them all (the framework redoes
  // it when the plugins change).
  env.GST_REGISTRY = join(tmpdir(), 'orv-e2e-gstreamer-registre.bin');
  if (!animations) {
    mkdirSync(join(env.XDG_CONFIG_HOME, 'gtk-4.0'), { recursive: true });
    writeFileSync(join(env.XDG_CONFIG_HOME, 'gtk-4.0/settings.ini'), '[Settings]\ngtk-enable-animations=0\n');
  }
  // The web view's helper processes may still be writing their caches for a
  // moment after the program ends: removal is retried, then left to the system.
  const supprimer = () => {
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch {
      // A temporary folder; the system's cleaning takes it.
    }
  };
  return { home, env, supprimer };
}

// Each test program gets an application identifier of its own (unless the
// test gives one), so that a program still ending from an earlier test is
// never taken for the running instance.
export function environnement(personnel, plus = {}) {
  const identifiant = `fr.orv-lumesse.essai-${randomBytes(4).toString('hex')}`;
  return {
    ...process.env,
    ...personnel.env,
    ORV_AUTOMATISATION: '1',
    ORV_TEST_ID_APPLICATION: identifiant,
    ...plus,
  };
}

/**
 * The file that holds a storage key in the program's records storage: every byte
 * outside A-Z a-z 0-9 _ - is written as "%" and two upper-case hexadecimal digits.
 */
export function fichierStockage(personnel, cle) {
  const nom = [...Buffer.from(cle, 'utf8')]
    .map((o) =>
      /[A-Za-z0-9_-]/.test(String.fromCharCode(o))
        ? String.fromCharCode(o)
        : `%${o.toString(16).toUpperCase().padStart(2, '0')}`,
    )
    .join('');
  return join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - stockage', nom);
}

// The D-Bus object path under which GApplication exports an application's actions.
export function cheminObjet(identifiant) {
  return '/' + identifiant.replace(/\./g, '/').replace(/-/g, '_');
}

// Processes of the program running with this HOME.
function processusDuProgramme(home) {
  const trouves = [];
  for (const pid of readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').startsWith(executable)) continue;
      if (readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${home}`))
        trouves.push(Number(pid));
    } catch {
      // gone meanwhile
    }
  }
  return trouves;
}

// Waits for the program of this HOME to end, and ends it when it lingers.
export async function attendreFinProgramme(home, delai = 10000) {
  const fin = Date.now() + delai;
  while (processusDuProgramme(home).length && Date.now() < fin) await attendre(100);
  for (const pid of processusDuProgramme(home)) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
}

// Makes a program that stands in for the user's own (browser, file manager…)
// the default for these content types; it records every address or path the
// system hands it. Gives the file where they are recorded.
export function installerProgrammeFactice(personnel, types) {
  const journal = join(personnel.home, 'ouverts-par-le-systeme.txt');
  const script = join(personnel.home, 'programme-factice.sh');
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${journal}'\n`);
  chmodSync(script, 0o755);
  const applications = join(personnel.env.XDG_DATA_HOME, 'applications');
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    join(applications, 'programme-factice.desktop'),
    `[Desktop Entry]\nType=Application\nName=Programme factice\nExec=${script} %u\nMimeType=${types.join(';')};\n`,
  );
  writeFileSync(
    join(personnel.env.XDG_CONFIG_HOME, 'mimeapps.list'),
    `[Default Applications]\n${types.map((t) => `${t}=programme-factice.desktop`).join('\n')}\n`,
  );
  return journal;
}

// The lines recorded so far, once at least `nombre` are there (or after a few seconds).
export async function lignesRecues(journal, nombre) {
  const lire = () =>
    existsSync(journal) ? readFileSync(journal, 'utf8').trim().split('\n').filter(Boolean) : [];
  for (let i = 0; i < 50 && lire().length < nombre; i++) await attendre(100);
  return lire();
}

/**
 * Put before every script run in the page: inside the program, the records are kept
 * by the shell's storage, which the page shows as \`__ORV_STOCKAGE__\`; the scripts name
 * it \`localStorage\`, as a page's storage, keys listed by \`Object.keys\` and \`clear\` included.
 */
export const VUE_STOCKAGE = `const localStorage = ((s) => {
  if (!s) return window.localStorage;
  const cles = () => Array.from({ length: s.length }, (_, i) => s.key(i));
  return new Proxy(s, {
    get(cible, nom) {
      if (nom === 'clear') return () => { for (const c of cles()) cible.removeItem(c); };
      if (nom === 'length') return cible.length;
      const v = cible[nom];
      return typeof v === 'function' ? v.bind(cible) : v;
    },
    ownKeys: () => cles(),
    getOwnPropertyDescriptor: (cible, nom) =>
      cible.getItem(nom) === null ? undefined : { value: cible.getItem(nom), enumerable: true, configurable: true },
  });
})(window.__ORV_STOCKAGE__);`;

/** The same, for a script run as the page loads: it first waits for the storage to be read. */
export const VUE_STOCKAGE_APRES_LECTURE = `for (const fin = Date.now() + 30000; !window.__ORV_STOCKAGE__ && Date.now() < fin; )
  await new Promise((r) => setTimeout(r, 50));
${VUE_STOCKAGE}`;

export class Pilote {
  constructor(env) {
    this.env = env;
    this.home = env.HOME;
    this.base = null;
    this.processus = null;
    this.session = null;
  }

  static async demarrer(env) {
    const pilote = new Pilote(env);
    await pilote.lancerPilote();
    return pilote;
  }

  // Starts WebKitWebDriver on a free port and waits until it answers.
  async lancerPilote() {
    const port = await portLibre();
    const processus = spawn('WebKitWebDriver', [`--port=${port}`], {
      // The page's console messages go to the driver's journal, shown when a page fails to load.
      env: { ORV_TEST_CONSOLE: '1', ...this.env },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    processus.journal = '';
    processus.stdout.on('data', (d) => (processus.journal += d));
    processus.stderr.on('data', (d) => (processus.journal += d));
    this.base = `http://127.0.0.1:${port}`;
    this.processus = processus;
    for (let i = 0; i < 100; i++) {
      try {
        await fetch(this.base + '/status');
        return;
      } catch {
        await attendre(100);
      }
    }
    throw new Error('WebKitWebDriver ne répond pas :\n' + processus.journal);
  }

  async arreterPilote() {
    this.processus.kill('SIGTERM');
    await new Promise((r) => (this.processus.exitCode !== null ? r() : this.processus.once('exit', r)));
  }

  async requete(methode, chemin, corps, signal) {
    const r = await fetch(this.base + chemin, {
      method: methode,
      headers: { 'Content-Type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
      signal,
    });
    const j = await r.json();
    if (!r.ok) throw new Error(`${methode} ${chemin} → ${r.status} ${JSON.stringify(j.value ?? j)}`);
    return j.value;
  }

  // Opens a session: the driver starts the program and reaches it. Once, with the
  // suite run four at a time, two drivers never answered (a driver whose program is
  // gone before the session opens waits for good): after two minutes, that driver and
  // its program go, and one fresh driver, on new ports, tries again; the output says so.
  async ouvrir(args = [], delaiSession = 120000) {
    const caps = {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary: executable, args } },
      },
    };
    let v;
    try {
      v = await this.requete('POST', '/session', caps, AbortSignal.timeout(delaiSession));
    } catch (e) {
      if (e?.name !== 'TimeoutError') throw e;
      process.stderr.write(
        `# WebKitWebDriver n'a pas ouvert de session en ${delaiSession / 1000} s : nouvel essai avec un pilote neuf\n` +
          `# son journal : ${this.processus.journal.trim().replace(/\n/g, '\n# ')}\n`,
      );
      await this.arreterPilote();
      if (this.home) await attendreFinProgramme(this.home, 0);
      await this.lancerPilote();
      v = await this.requete('POST', '/session', caps);
    }
    this.session = v.sessionId;
    // A first start on a loaded machine can take most of a minute.
    await this.attendrePage(60000);
    return this;
  }

  // Waits until the page has loaded and its bridge object exists. After `recharger`,
  // the page that was there before the reload does not count: a loaded machine may
  // still answer from it. A page that has not loaded by `delai` fails at once with
  // what could be seen of it; no single question to the driver waits past that
  // either (the driver would otherwise wait out its own five-minute page-load limit).
  async attendrePage(delai = 30000) {
    const fin = Date.now() + delai;
    let derniere = null;
    for (;;) {
      try {
        const pret = await this.requete(
          'POST',
          `/session/${this.session}/execute/sync`,
          {
            script:
              "return document.readyState === 'complete' && !!window.__ORV_NATIF__ && !!window.__ORV_STOCKAGE__ && !window.__orvAvantRechargement;",
            args: [],
          },
          AbortSignal.timeout(Math.max(1000, fin - Date.now())),
        );
        if (pret) return;
      } catch (e) {
        // The page may be loading.
        derniere = e;
      }
      if (Date.now() > fin) throw new Error(await this.etatDeLaPage(delai, derniere));
      await attendre(100);
    }
  }

  // What can be seen of a page that did not load: its address, its state, and the
  // last lines the driver and the program wrote (the page's console among them).
  async etatDeLaPage(delai, derniere) {
    const demander = async (methode, chemin, corps) => {
      try {
        return await this.requete(methode, chemin, corps, AbortSignal.timeout(3000));
      } catch (e) {
        return `(pas de réponse : ${e?.message ?? e})`;
      }
    };
    const adresse = await demander('GET', `/session/${this.session}/url`);
    const etat = await demander('POST', `/session/${this.session}/execute/sync`, {
      script:
        'return { etat: document.readyState, pont: !!window.__ORV_NATIF__, anciennePage: !!window.__orvAvantRechargement, langue: document.documentElement.lang, films: [...document.querySelectorAll("video")].map((v) => [v.networkState, v.readyState]) };',
      args: [],
    });
    const journal = (this.processus?.journal ?? '').trim().split('\n').slice(-20).join('\n# ');
    return (
      `la page de l'application ne s'est pas chargée en ${delai / 1000} s\n` +
      `# adresse : ${JSON.stringify(adresse)}\n# état : ${JSON.stringify(etat)}\n` +
      `# dernière réponse du pilote : ${derniere?.message ?? derniere}\n# journal :\n# ${journal}`
    );
  }

  /**
   * Runs `script` (storage set up, for instance), then reloads the page the way the
   * menu's "Recharger la page" does, and waits for the new one. With the desktop's
   * animations on, the intro's film is let finish first: the web view's media
   * player can lock up the page when a playing film is torn down by a reload (the
   * program then starts the page again, but the driver loses its session).
   */
  async recharger(script = '', args = []) {
    await attendreQue(
      () => this.executer(`return !document.getElementById('lume-ouverture');`),
      "l'intro ne s'est pas terminée",
      20000,
    );
    // What the script stored is on disk before the page goes.
    await this.executerAsync(
      `${script}
       await window.__ORV_STOCKAGE__?.vider();
       window.__orvAvantRechargement = true;
       setTimeout(() => window.dispatchEvent(new CustomEvent('app:recharger', { cancelable: true })) && location.reload(), 0);`,
      args,
    );
    await this.attendrePage();
  }

  executer(script, args = []) {
    return this.requete('POST', `/session/${this.session}/execute/sync`, {
      script: `${VUE_STOCKAGE}\n${script}`,
      args,
    });
  }

  // `script` is a function body; a returned promise is awaited. The driver gives a
  // script 30 s; `delai` gives a longer one (a walk over every control of a screen,
  // which waits for frames, can outlast that on a loaded machine), for this call only.
  async executerAsync(script, args = [], delai) {
    const enveloppe = `${VUE_STOCKAGE}
      const fini = arguments[arguments.length - 1];
      Promise.resolve().then(() => (async function () { ${script} }).apply(null, Array.from(arguments).slice(0, -1)))
        .then((v) => fini({ ok: true, v }), (e) => fini({ ok: false, e: String((e && e.message) || e) }));`;
    const delais = (script) => this.requete('POST', `/session/${this.session}/timeouts`, { script });
    if (delai !== undefined) await delais(delai);
    try {
      const r = await this.requete('POST', `/session/${this.session}/execute/async`, {
        script: enveloppe,
        args,
      });
      if (!r || !r.ok) throw new Error(r ? r.e : 'pas de résultat');
      return r.v;
    } finally {
      if (delai !== undefined) await delais(DELAI_SCRIPT);
    }
  }

  /**
   * Writes these storage entries and loads the page again. They are written once more
   * as the page goes, after the frame's own last save, so that nothing it held before
   * the reload overwrites them. Only the new page counts (see `recharger`): the page
   * before the reload may still answer, and even show the entries its own start read.
   */
  async semerEtRecharger(entrees) {
    await this.recharger(
      `const entrees = arguments[0];
       const ecrire = () => { for (const [k, v] of Object.entries(entrees)) localStorage.setItem(k, v); };
       ecrire();
       for (const e of ['pagehide', 'visibilitychange', 'unload']) window.addEventListener(e, ecrire);`,
      [entrees],
    );
  }

  // Runs a program command through the page's bridge: { ok: true, v } with its
  // reply, or { ok: false, e } with the error text, as the page sees them.
  commande(nom, args) {
    return this.executerAsync(
      `const [nom, args] = arguments;
       try { return { ok: true, v: await window.__ORV_NATIF__.invoquer(nom, args) }; }
       catch (e) { return { ok: false, e: e.message }; }`,
      [nom, args],
    );
  }

  titre() {
    return this.requete('GET', `/session/${this.session}/title`);
  }

  /**
   * The program's window as the screen shows it (its menu bar, and a dialog over it),
   * as PNG, once the page has drawn what it was last asked to. The driver's own
   * screenshot waits for an image the web view presents, and a page drawn without
   * compositing presents none while it stays still.
   */
  async capture() {
    await this.executerAsync(
      `await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 50))));`,
    );
    // A window of another program closing meanwhile on the same display breaks
    // xdotool's walk of the window tree: the walk is taken again.
    const [x, y, largeur, hauteur] = await attendreQue(
      () => fenetrePrincipale(this.env, this.home),
      "le programme n'a pas de fenêtre visible",
      15000,
    );
    return grabEcran(this.env, `${largeur}x${hauteur}`, `+${x},${y}`, false, [
      '-f',
      'image2pipe',
      '-vcodec',
      'png',
    ]);
  }

  async fermerSession() {
    if (!this.session) return;
    const s = this.session;
    this.session = null;
    await this.requete('DELETE', `/session/${s}`).catch(() => {});
  }

  async arreter() {
    await this.fermerSession();
    if (this.home) await attendreFinProgramme(this.home);
    await this.arreterPilote();
  }
}

/**
 * The text of a script for ORV_TEST_SCRIPT: `paquet` (a test bundle, or ''), then
 * `corps` (an async function body; `p` is the persistence bundle when loaded) run
 * once, its result written as JSON to the file `sortie` ({ erreur } when it threw),
 * then the window destroyed unless `detruire` is false.
 */
export function scriptResultat({ paquet = '', corps, sortie, detruire = true }) {
  // Without a bundle the script drives the program itself, and sees its storage; a
  // bundle's modules work on the web view's own storage, which the script then uses too.
  return `${paquet}
;(async () => {
  ${paquet === '' ? VUE_STOCKAGE_APRES_LECTURE : ''}
  const p = globalThis.__persistance;
  let resultat;
  try {
    resultat = await (async () => { ${corps} })();
  } catch (e) {
    resultat = { erreur: String((e && e.stack) || e) };
  }
  try {
    await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
      new TextEncoder().encode(JSON.stringify(resultat === undefined ? null : resultat)),
      { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(sortie)}) });
  } finally {
    if (${detruire}) window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
  }
})();`;
}

// Starts the program's executable directly (not through the driver). A plain run
// ends on its own; it is ended after `delai` ms only when hung (a loaded machine
// can take most of a minute to start the web view and run a script). `surDepart`
// receives the child process.
export function lancer(env, args = [], { delai = 90000, surDepart } = {}) {
  return new Promise((ok) => {
    const p = spawn(executable, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
    surDepart?.(p);
    let sortie = '';
    p.stdout.on('data', (d) => (sortie += d));
    p.stderr.on('data', (d) => (sortie += d));
    const minuteur = setTimeout(() => p.kill('SIGKILL'), delai);
    p.on('exit', (code, signal) => {
      clearTimeout(minuteur);
      ok({ code, signal, sortie });
    });
  });
}

/** Polls `condition` every 100 ms until it gives a true value, which it resolves with; fails with `message` after `delai` ms. */
// The limit only stops a condition that never comes: waits end as soon as it holds,
// and a loaded machine can take several times longer than a quiet one.
export async function attendreQue(condition, message, delai = 45000) {
  const fin = Date.now() + delai;
  for (;;) {
    const v = await condition();
    if (v) return v;
    if (Date.now() > fin) throw new Error(message);
    await attendre(100);
  }
}

export { attendre };

/**
 * Where the window of the program running with this HOME stands on the screen, and its
 * size: [x, y, width, height] of the largest of its visible windows (a dialog it shows
 * is smaller), or null while it shows none.
 */
function fenetrePrincipale(env, home) {
  const geometries = [];
  for (const pid of processusDuProgramme(home)) {
    let ids = [];
    try {
      ids = execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], {
        env,
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'ignore'],
      })
        .trim()
        .split('\n')
        .filter(Boolean);
    } catch {
      // no window of its own
    }
    for (const id of ids) {
      // xwininfo, whose absolute corner is the client's own (xdotool's counts the frame twice).
      let texte;
      try {
        texte = execFileSync('xwininfo', ['-id', id], {
          env,
          encoding: 'utf8',
          stdio: ['ignore', 'pipe', 'ignore'],
        });
      } catch {
        continue; // closed since the search
      }
      const champ = (nom) => Number(new RegExp(`${nom}:\\s+(-?\\d+)`).exec(texte)?.[1]);
      geometries.push(['Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'].map(champ));
    }
  }
  if (!geometries.length) return null;
  const [x, y, largeur, hauteur] = geometries.sort((a, b) => b[2] * b[3] - a[2] * a[3])[0];
  // A window as large as a small screen runs past its bottom by its title bar.
  const ecran = execFileSync('xwininfo', ['-root'], { env, encoding: 'utf8' });
  const bord = (nom) => Number(new RegExp(`${nom}:\\s+(\\d+)`).exec(ecran)?.[1]);
  return [x, y, Math.min(largeur, bord('Width') - x), Math.min(hauteur, bord('Height') - y)];
}

/**
 * How much detail a PNG capture holds: the mean step in grey level between
 * neighbouring pixels of a row, over its middle (the window's edges left out). Text
 * gives many sharp steps; a blurred or blank window almost none.
 */
export function detailCapture(png) {
  const largeur = png.readUInt32BE(16);
  const hauteur = png.readUInt32BE(20);
  const gris = execFileSync(
    'ffmpeg',
    ['-loglevel', 'error', '-f', 'png_pipe', '-i', '-', '-f', 'rawvideo', '-pix_fmt', 'gray', '-'],
    { input: png, maxBuffer: 64 * 1024 * 1024 },
  );
  let somme = 0;
  let n = 0;
  for (let y = Math.floor(hauteur / 6); y < Math.floor((hauteur * 5) / 6); y++) {
    const ligne = y * largeur;
    for (let x = Math.floor(largeur / 6); x < Math.floor((largeur * 5) / 6); x++) {
      somme += Math.abs(gris[ligne + x + 1] - gris[ligne + x]);
      n++;
    }
  }
  return somme / n;
}

/** The ids of the visible X windows whose title matches `motif` (a regular expression). */
export function fenetresVisibles(env, motif) {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--name', motif], { env, encoding: 'utf8' })
      .trim()
      .split('\n')
      .filter(Boolean);
  } catch {
    return [];
  }
}

/**
 * Waits for the desktop's print dialog (up to `secondes`) and validates it with Return,
 * as a user does: the key comes from the keyboard into the focused dialog. (An event
 * sent to the window itself, as `--window` does, is not what a keyboard gives, and the
 * dialog drawn by GTK's cairo renderer does not act on it.)
 */
export async function validerDialogueImpression(env = process.env, secondes = 90) {
  const executer = promisify(execFile);
  const { stdout } = await executer(
    'timeout',
    [String(secondes), 'xdotool', 'search', '--sync', '--onlyvisible', '--name', '^(Print|Imprimer)$'],
    { env },
  );
  const dialogue = stdout.trim().split('\n')[0];
  await executer('xdotool', ['windowactivate', '--sync', dialogue], { env });
  await executer('xdotool', ['key', 'Return'], { env });
}

/** The first page of a PDF as a PNG capture `nom` under build/captures; gives its path. */
export async function capturePdf(pdf, nom) {
  const dossier = join(racineDepot, 'build/captures');
  mkdirSync(dossier, { recursive: true });
  await promisify(execFile)('pdftoppm', [
    '-png',
    '-r',
    '70',
    '-f',
    '1',
    '-l',
    '1',
    '-singlefile',
    pdf,
    join(dossier, nom),
  ]);
  return join(dossier, `${nom}.png`);
}

/**
 * The real program of a test file: a fresh HOME (or `personnel`, one the test made
 * and keeps), the driver, and the program started by it with its page loaded.
 * `preparer(personnel)` runs before the start (a stand-in program installed, files laid
 * in the HOME…); `plus` adds to the environment. Gives { personnel, env, pilote }, for
 * `fermerProgramme` at the file's end; a start that fails leaves nothing running.
 */
export async function ouvrirProgramme({ animations = false, personnel, plus = {}, preparer } = {}) {
  const sien = !personnel;
  personnel ??= nouveauPersonnel({ animations });
  let pilote;
  try {
    await preparer?.(personnel);
    pilote = await Pilote.demarrer(environnement(personnel, plus));
    await pilote.ouvrir();
  } catch (e) {
    await pilote?.arreter().catch(() => {});
    if (sien) personnel.supprimer();
    throw e;
  }
  return { personnel, env: pilote.env, pilote };
}

/**
 * Ends what `ouvrirProgramme` started. The window goes without the question the frame
 * asks before closing with records and no backup folder (it would hold the program
 * until it is killed), then the driver and the HOME go (a HOME the test made itself is
 * left to it: pass `pilote` alone).
 */
export async function fermerProgramme({ personnel, pilote } = {}) {
  await pilote
    ?.executer(
      `setTimeout(() => window.__ORV_NATIF__.invoquer('plugin:window|destroy', {}), 300); return true;`,
    )
    .catch(() => {});
  await pilote?.arreter();
  personnel?.supprimer();
}

/**
 * Page helpers for scripts run in the page, put before their body: waits, clicks and
 * typing as a person does them. `attendreQue(f, delai, quoi)` waits for f() to be true;
 * `bouton(texte, racine)` is the button, tab or button role of that text or accessible
 * name, `cliquer` presses it once it shows; `champ(libelle, racine)` is the field of the
 * label starting with that text, `taper` fills it as typing does (`poser` an element);
 * `dialogue(texte)` waits for the dialog holding that text, `voit(texte)` for the text on
 * the page; `entete()` is the open record's name; `sansIntro()` waits for the intro to
 * be gone and the frame's bar to be there.
 */
export const OUTILS_PAGE = `
const attendreQue = async (f, delai = 15000, quoi = () => f.toString()) => {
  const fin = Date.now() + delai;
  for (;;) {
    const v = f();
    if (v) return v;
    if (Date.now() > fin)
      throw new Error('attente dépassée : ' + quoi() + ' (page : ' + document.body.innerText.slice(0, 600) + ')');
    await new Promise((r) => setTimeout(r, 50));
  }
};
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const dans = (racine) => racine ?? document;
const bouton = (texte, racine) =>
  [...dans(racine).querySelectorAll('button, [role="button"], [role="tab"]')].find(
    (b) => b.textContent.trim() === texte || b.getAttribute('aria-label') === texte,
  );
const cliquer = async (texte, racine) =>
  (await attendreQue(() => bouton(texte, racine), 15000, () => 'bouton ' + texte)).click();
const champ = (libelle, racine) => {
  const l = [...dans(racine).querySelectorAll('label')].find((l) => l.textContent.trim().startsWith(libelle));
  return l ? l.querySelector('input, textarea, select') ?? (l.htmlFor ? document.getElementById(l.htmlFor) : null) : null;
};
const poser = (c, valeur) => {
  const proto = c instanceof HTMLTextAreaElement ? HTMLTextAreaElement : c instanceof HTMLSelectElement ? HTMLSelectElement : HTMLInputElement;
  c.focus();
  Object.getOwnPropertyDescriptor(proto.prototype, 'value').set.call(c, valeur);
  c.dispatchEvent(new Event(c instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));
  c.blur();
};
const taper = async (libelle, valeur, racine) =>
  poser(await attendreQue(() => champ(libelle, racine), 15000, () => 'champ ' + libelle), valeur);
const dialogue = (texte) =>
  attendreQue(() => [...document.querySelectorAll('[role="dialog"]')].find((d) => d.textContent.includes(texte)), 15000, () => 'dialogue ' + texte);
const voit = (texte) => attendreQue(() => document.body.innerText.includes(texte), 15000, () => 'texte ' + texte);
const entete = () => document.querySelector('.tlume-entete .tlume-nom')?.textContent ?? null;
const sansIntro = () => attendreQue(() => !document.getElementById('lume-ouverture') && document.querySelector('.tlume-barre'));
`;

/**
 * The pixels of the X screen of `env` in a `taille` ("WxH") box from `origine` ("+x,y",
 * the top left corner by default), raw RGB, three bytes a pixel; the pointer drawn
 * over them only if asked.
 */
export function pixelsEcran(env, taille, { origine = '', pointeur = false } = {}) {
  return grabEcran(env, taille, origine, pointeur, ['-f', 'rawvideo', '-pix_fmt', 'rgb24']);
}

/** One image of a box of the X screen, written by ffmpeg in the given output format. */
function grabEcran(env, taille, origine, pointeur, sortie) {
  return execFileSync(
    'ffmpeg',
    [
      ...['-loglevel', 'error', '-f', 'x11grab', '-draw_mouse', pointeur ? '1' : '0'],
      ...['-video_size', taille, '-i', `${env.DISPLAY}${origine}`],
      ...['-frames:v', '1', ...sortie, '-'],
    ],
    { env, stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 64 * 1024 * 1024 },
  );
}

/** xdotool with this environment's display; gives its output, trimmed. */
export const xdotool = (env, ...args) => execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();

/** The search pattern of exactly this window title. */
export const titreExact = (titre) => `^${titre.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;

/** Waits for a visible window of exactly this title and gives its id. */
export async function fenetre(env, titre, delai = 45000) {
  const [id] = await attendreQue(
    () => {
      const ids = fenetresVisibles(env, titreExact(titre));
      return ids.length ? ids : null;
    },
    `pas de fenêtre « ${titre} »`,
    delai,
  );
  return id;
}

/**
 * Brings the window `id` to the front, as a click on it would: a dialog just mapped may
 * not take the focus at the first try.
 */
export function activerFenetre(env, id, message = 'la fenêtre ne prend pas la main') {
  return attendreQue(() => {
    try {
      xdotool(env, 'windowactivate', '--sync', id);
      return true;
    } catch {
      return false;
    }
  }, message);
}

/**
 * Types into the native dialog `id` as a person does: each step a text (`{ texte }`) or a
 * key (`{ touche }`), with the pause after it that the dialog needs to take it in (a
 * step with only a pause lets the dialog settle).
 */
export async function taperDansDialogue(env, id, touches) {
  await activerFenetre(env, id, 'la boîte de dialogue ne prend pas la main');
  for (const t of touches) {
    if (t.texte) xdotool(env, 'type', '--delay', '20', t.texte);
    else if (t.touche) xdotool(env, 'key', t.touche);
    await attendre(t.pause ?? 150);
  }
}

/** The keys that give the native file dialog `chemin`: its location entry, the path, Return. */
export const touchesChemin = (chemin) => [
  { touche: 'ctrl+l', pause: 300 },
  { texte: chemin },
  { touche: 'Return' },
];
