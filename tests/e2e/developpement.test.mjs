// The development loop: Vite's development server on port 5173 and the development
// build of the shell showing its page under the program's own origin. The page reaches
// the bridge as the product's does, the hot-reload client connects through the page's
// security policy, and a saved stylesheet is swapped in the open window.

import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { attendre, environnement, executable, nouveauPersonnel, racineDepot } from './harnais.mjs';

const developpement = join(dirname(executable), 'orv-lumesse-dev');
// Each started program leads a process group of its own (the server starts workers), so
// that nothing of it outlives the test and holds the test runner's output open.
const enCours = [];
const arreter = (p, signal) => {
  try {
    process.kill(-p.pid, signal);
  } catch {
    // already gone
  }
};
after(() => {
  for (const p of enCours) arreter(p, 'SIGKILL');
});

async function attendreQue(condition, delai, quoi) {
  const fin = Date.now() + delai;
  while (!condition()) {
    if (Date.now() > fin) throw new Error(`attente dépassée : ${quoi}`);
    await attendre(100);
  }
}

test('the development build shows the live interface with the bridge and hot reload', async () => {
  const serveur = spawn(
    process.execPath,
    [join(racineDepot, 'node_modules/vite/bin/vite.js'), '--logLevel', 'warn'],
    { cwd: racineDepot, stdio: ['ignore', 'pipe', 'pipe'], detached: true },
  );
  enCours.push(serveur);
  let journalServeur = '';
  serveur.stdout.on('data', (d) => (journalServeur += d));
  serveur.stderr.on('data', (d) => (journalServeur += d));
  const pret = async () => {
    try {
      return (await fetch('http://localhost:5173/index.html')).ok;
    } catch {
      return false;
    }
  };
  const finServeur = Date.now() + 60000;
  while (!(await pret())) {
    assert.equal(serveur.exitCode, null, `le serveur de développement s'est arrêté : ${journalServeur}`);
    assert.ok(Date.now() < finServeur, 'le serveur de développement ne répond pas');
    await attendre(200);
  }

  const personnel = nouveauPersonnel();
  const script = join(personnel.home, 'pont.js');
  writeFileSync(
    script,
    `window.__ORV_NATIF__.invoquer('dossier_existe', { chemin: ${JSON.stringify(personnel.home)} })
      .then((r) => console.log('pont-dev ' + location.origin + ' ' + JSON.stringify(r)),
            (e) => console.log('pont-dev erreur ' + e));`,
  );
  const env = environnement(personnel, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script });
  const programme = spawn(developpement, [], { env, stdio: ['ignore', 'pipe', 'pipe'], detached: true });
  enCours.push(programme);
  let journal = '';
  programme.stdout.on('data', (d) => (journal += d));
  programme.stderr.on('data', (d) => (journal += d));
  try {
    await attendreQue(
      () => /pont-dev /.test(journal) && /\[vite\] connected/.test(journal),
      60000,
      `la page et son client de rechargement (${journal})`,
    );
    assert.match(
      journal,
      /pont-dev orv:\/\/lumesse true/,
      'the bridge answers the page under its own origin',
    );

    // Saving a stylesheet (same bytes: the working tree is left as it was) is pushed to
    // the open page without reloading it.
    const feuille = join(racineDepot, 'interface/demarrage/page.css');
    writeFileSync(feuille, readFileSync(feuille));
    await attendreQue(
      () => /\[vite\] (css )?hot updated/.test(journal),
      30000,
      `la mise à jour à chaud (${journal})`,
    );
    assert.doesNotMatch(journal, /SECURITY ERROR|Refused to/, 'nothing refused by the page policy');
  } finally {
    arreter(programme, 'SIGTERM');
    arreter(serveur, 'SIGTERM');
    personnel.supprimer();
  }
});
