// The development loop as scripts/developper.sh runs it once everything is built:
// Vite's development server on a port free at start, named in the terminal, and the
// development build of the shell showing its page from that port under the program's
// own origin. The page reaches the bridge as the
// product's does, the hot-reload client connects through the page's security policy,
// a saved stylesheet is swapped in the open window, a saved component too without
// reloading the page (React Fast Refresh), and closing the window stops the server:
// nothing of the loop is left running, and nothing listens on its port any more.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { dirname, join } from 'node:path';
import { attendre, environnement, executable, nouveauPersonnel, racineDepot } from './harnais.mjs';

const developpement = join(dirname(executable), 'orv-lumesse-dev');

async function attendreQue(condition, delai, quoi) {
  const fin = Date.now() + delai;
  while (!condition()) {
    if (Date.now() > fin) throw new Error(`attente dépassée : ${quoi}`);
    await attendre(100);
  }
}

// Processes running with this HOME: the loop's server, its window and their helpers.
/**
 * Saves a source file again with the same bytes, as an editor does, for the server to
 * push; the returned function gives the file back its earlier time, so that the build
 * (which goes by file times) does not take the working tree as changed and rebuild the
 * interface under the tests that read it at the same time.
 */
function resauver(fichier) {
  const avant = statSync(fichier);
  writeFileSync(fichier, readFileSync(fichier));
  return () => utimesSync(fichier, avant.atime, avant.mtime);
}

function processusDe(home) {
  const trouves = [];
  for (const pid of readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    try {
      if (readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${home}`))
        trouves.push({
          pid: Number(pid),
          commande: readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' '),
        });
    } catch {
      // gone meanwhile
    }
  }
  return trouves;
}

// Whatever happens, nothing started under the test's HOME outlives the test and holds
// the test runner's output open (or its port).
const homes = [];
after(() => {
  for (const home of homes)
    for (const { pid } of processusDe(home)) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // already gone
      }
    }
});

const ecoute = (port) =>
  new Promise((ok) => {
    const s = connect(port, 'localhost');
    s.on('connect', () => {
      s.destroy();
      ok(true);
    });
    s.on('error', () => ok(false));
  });

test('the development loop shows the live interface, refreshes it in place and stops its server with the window', async () => {
  const personnel = nouveauPersonnel();
  const script = join(personnel.home, 'pont.js');
  homes.push(personnel.home);
  // Runs at every load of the page: a reload would print a second line. It also says
  // when the main module has drawn the page, its components' modules loaded.
  writeFileSync(
    script,
    `window.__ORV_NATIF__.invoquer('dossier_existe', { chemin: ${JSON.stringify(personnel.home)} })
      .then((r) => console.log('pont-dev ' + location.origin + ' ' + JSON.stringify(r)),
            (e) => console.log('pont-dev erreur ' + e));
    const attente = setInterval(() => {
      if (!document.getElementById('root')?.childElementCount) return;
      clearInterval(attente);
      console.log('page-dev montée');
    }, 100);`,
  );
  const env = environnement(personnel, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script });
  const boucle = spawn(join(racineDepot, 'scripts/boucle-developpement.sh'), [developpement], {
    cwd: racineDepot,
    env,
    stdio: ['ignore', 'pipe', 'pipe'],
    detached: true,
  });
  let journal = '';
  boucle.stdout.on('data', (d) => (journal += d));
  boucle.stderr.on('data', (d) => (journal += d));
  const fin = new Promise((ok) => boucle.on('exit', (code, signal) => ok(signal ?? code)));
  try {
    await attendreQue(
      () => (/pont-dev /.test(journal) && /\[vite\] connected/.test(journal)) || boucle.exitCode !== null,
      90000,
      `la page et son client de rechargement (${journal})`,
    );
    assert.match(
      journal,
      /pont-dev orv:\/\/lumesse true/,
      `the bridge answers the page under its own origin (${journal})`,
    );
    const port = Number(/serveur de développement : http:\/\/localhost:(\d+)\n/.exec(journal)?.[1]);
    assert.ok(port > 0, `the loop names its server's port (${journal})`);

    // Saving a stylesheet (same bytes: the working tree is left as it was) is pushed to
    // the open page without reloading it.
    const feuille = join(racineDepot, 'interface/demarrage/page.css');
    const remettreFeuille = resauver(feuille);
    await attendreQue(
      () => /\[vite\] (css )?hot updated/.test(journal),
      30000,
      `la mise à jour à chaud (${journal})`,
    );
    remettreFeuille();

    // Saving a component of the drawn page is swapped in by Fast Refresh: the page is
    // not reloaded, so the screen keeps its state (and the intro is not played again).
    await attendreQue(() => /page-dev montée/.test(journal), 60000, `la page dessinée (${journal})`);
    const composant = join(racineDepot, 'interface/demarrage/BarreLangues.tsx');
    const remettreComposant = resauver(composant);
    await attendreQue(
      () =>
        /\[vite\] hot updated: \/demarrage\/BarreLangues\.tsx/.test(journal) || /page reload/.test(journal),
      30000,
      `la mise à jour du composant (${journal})`,
    );
    remettreComposant();
    assert.doesNotMatch(journal, /page reload/, 'the component is refreshed in place');
    assert.equal(journal.match(/pont-dev /g).length, 1, 'the page was loaded once');
    assert.doesNotMatch(journal, /SECURITY ERROR|Refused to/, 'nothing refused by the page policy');
    assert.doesNotMatch(journal, /can't detect preamble/, 'Fast Refresh is set up');

    // The user closes the window: the loop ends, and its server with it.
    const fenetre = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--name', '^ORV Lumesse'], {
      env,
      encoding: 'utf8',
    })
      .trim()
      .split('\n')[0];
    execFileSync('xdotool', ['windowactivate', '--sync', fenetre], { env });
    execFileSync('xdotool', ['key', 'alt+F4'], { env });
    const code = await Promise.race([fin, attendre(30000).then(() => 'toujours en cours')]);
    assert.equal(code, 0, journal);
    // The server is gone as the loop ends; the web view's helpers follow their window.
    assert.deepEqual(
      processusDe(personnel.home).filter((p) => /vite/.test(p.commande)),
      [],
      'the server is stopped with its whole group',
    );
    await attendreQue(
      () => processusDe(personnel.home).length === 0,
      15000,
      'la fin des processus de la boucle',
    );
    assert.equal(await ecoute(port), false, `nothing listens on ${port}`);
  } finally {
    // Stopped as a developer stops it in the terminal, its own cleanup awaited.
    try {
      process.kill(-boucle.pid, 'SIGTERM');
    } catch {
      // already gone
    }
    await Promise.race([fin, attendre(15000)]);
    personnel.supprimer();
  }
});
