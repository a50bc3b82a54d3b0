// Drives the real program: a fresh temporary HOME, WebKitWebDriver, and the
// application started by it with automation allowed. Expects to run inside a
// virtual display and a private session bus (see executer.sh).
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = dirname(fileURLToPath(import.meta.url));
export const racineDepot = resolve(ici, '../..');
export const executable = process.env.ORV_EXECUTABLE ?? join(racineDepot, 'build/orv-lumesse');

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

// A user's folders, created fresh: nothing from the machine's own HOME leaks in.
export function nouveauPersonnel() {
  const home = mkdtempSync(join(tmpdir(), 'orv-e2e-'));
  const env = {
    HOME: home,
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_RUNTIME_DIR: join(home, '.run'),
  };
  for (const d of Object.values(env)) mkdirSync(d, { recursive: true, mode: 0o700 });
  // The program's web processes may still be writing their caches as it exits.
  const supprimer = () => rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  return { home, env, supprimer };
}

export function environnement(personnel, plus = {}) {
  return { ...process.env, ...personnel.env, ORV_AUTOMATISATION: '1', ...plus };
}

export class Pilote {
  constructor(port, processus) {
    this.base = `http://127.0.0.1:${port}`;
    this.processus = processus;
    this.session = null;
  }

  static async demarrer(env) {
    const port = await portLibre();
    const processus = spawn('WebKitWebDriver', [`--port=${port}`], {
      env,
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    processus.journal = '';
    processus.stdout.on('data', (d) => (processus.journal += d));
    processus.stderr.on('data', (d) => (processus.journal += d));
    const pilote = new Pilote(port, processus);
    for (let i = 0; i < 100; i++) {
      try {
        await fetch(pilote.base + '/status');
        return pilote;
      } catch {
        await attendre(100);
      }
    }
    throw new Error('WebKitWebDriver ne répond pas :\n' + processus.journal);
  }

  async requete(methode, chemin, corps) {
    const r = await fetch(this.base + chemin, {
      method: methode,
      headers: { 'Content-Type': 'application/json' },
      body: corps === undefined ? undefined : JSON.stringify(corps),
    });
    const j = await r.json();
    if (!r.ok) throw new Error(`${methode} ${chemin} → ${r.status} ${JSON.stringify(j.value ?? j)}`);
    return j.value;
  }

  async ouvrir(args = []) {
    const caps = {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary: executable, args } },
      },
    };
    const v = await this.requete('POST', '/session', caps);
    this.session = v.sessionId;
    await this.attendrePage();
    return this;
  }

  // Waits until the page has loaded and its bridge object exists.
  async attendrePage(delai = 20000) {
    const fin = Date.now() + delai;
    for (;;) {
      try {
        const pret = await this.executer(
          "return document.readyState === 'complete' && !!window.__ORV_NATIF__;",
        );
        if (pret) return;
      } catch {
        // The page may be loading.
      }
      if (Date.now() > fin) throw new Error("la page de l'application ne s'est pas chargée");
      await attendre(100);
    }
  }

  executer(script, args = []) {
    return this.requete('POST', `/session/${this.session}/execute/sync`, { script, args });
  }

  // `script` is a function body; a returned promise is awaited.
  executerAsync(script, args = []) {
    const enveloppe = `const fini = arguments[arguments.length - 1];
      Promise.resolve().then(() => (async function () { ${script} }).apply(null, Array.from(arguments).slice(0, -1)))
        .then((v) => fini({ ok: true, v }), (e) => fini({ ok: false, e: String((e && e.message) || e) }));`;
    return this.requete('POST', `/session/${this.session}/execute/async`, { script: enveloppe, args }).then(
      (r) => {
        if (!r || !r.ok) throw new Error(r ? r.e : 'pas de résultat');
        return r.v;
      },
    );
  }

  titre() {
    return this.requete('GET', `/session/${this.session}/title`);
  }

  async capture() {
    const b64 = await this.requete('GET', `/session/${this.session}/screenshot`);
    return Buffer.from(b64, 'base64');
  }

  async fermerSession() {
    if (!this.session) return;
    const s = this.session;
    this.session = null;
    await this.requete('DELETE', `/session/${s}`).catch(() => {});
  }

  async arreter() {
    await this.fermerSession();
    this.processus.kill('SIGTERM');
    await new Promise((r) => (this.processus.exitCode !== null ? r() : this.processus.once('exit', r)));
  }
}

// Starts the program's executable directly (not through the driver).
export function lancer(env, args = []) {
  return new Promise((ok) => {
    const p = spawn(executable, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let sortie = '';
    p.stdout.on('data', (d) => (sortie += d));
    p.stderr.on('data', (d) => (sortie += d));
    const minuteur = setTimeout(() => p.kill('SIGKILL'), 20000);
    p.on('exit', (code, signal) => {
      clearTimeout(minuteur);
      ok({ code, signal, sortie });
    });
  });
}

export { attendre };
