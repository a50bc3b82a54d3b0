#!/usr/bin/env node
// Evaluates a script in the running program's page and prints its JSON result
// on one line. The script is a function body, as in WebDriver's execute: it
// ends with `return`, and a returned promise is awaited.
//
//   node tests/e2e/evaluer.mjs 'return document.title'
//
// The program starts with a fresh temporary HOME inside a virtual display.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { Pilote, nouveauPersonnel, environnement } from './harnais.mjs';

const script = process.argv[2];
if (!script) {
  console.error("usage : node tests/e2e/evaluer.mjs '<script>'");
  process.exit(2);
}

if (process.env.ORV_DANS_AFFICHAGE !== '1') {
  const ici = dirname(fileURLToPath(import.meta.url));
  const r = spawnSync(join(ici, 'executer.sh'), [process.execPath, fileURLToPath(import.meta.url), script], {
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  process.exit(r.status ?? 1);
}

const personnel = nouveauPersonnel();
let pilote;
let code = 0;
try {
  pilote = await Pilote.demarrer(environnement(personnel));
  await pilote.ouvrir();
  const resultat = await pilote.executerAsync(script);
  process.stdout.write(JSON.stringify(resultat ?? null) + '\n');
} catch (e) {
  console.error(String(e?.message ?? e));
  code = 1;
} finally {
  await pilote?.arreter();
  personnel.supprimer();
}
process.exit(code);
