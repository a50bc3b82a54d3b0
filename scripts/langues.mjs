#!/usr/bin/env node
// The translators' tool for the interface dictionaries.
//
//   node scripts/langues.mjs marquer <code>      records, for every key of <code>.ts, the
//                                                fingerprint of the current French text: run it
//                                                right after translating against that French.
//   node scripts/langues.mjs perimees [code…]    lists per language the stale keys (French
//                                                changed since), the missing keys and the keys
//                                                French does not have. A report: exits 0.
//
// The dictionaries are TypeScript modules, read through Vite's module runner.
// ORV_LANGUES points at another dictionaries folder (the tool's own test).

import { readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

// A report piped into `head` ends quietly.
process.stdout.on('error', (e) => {
  if (e.code === 'EPIPE') process.exit(0);
  throw e;
});

const racine = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const dossierLangues = resolve(process.env.ORV_LANGUES ?? join(racine, 'interface/langues'));
const dossierEmpreintes = join(dossierLangues, 'empreintes');

const charger = async (chemin) =>
  (await runnerImport(chemin, { configFile: false, root: racine, logLevel: 'error' })).module;

const controle = await charger(join(racine, 'interface/langues/controle/controleDictionnaires.ts'));
const { languesTraduites } = await charger(join(racine, 'interface/langues/controle/languesTraduites.ts'));
const francais = (await charger(join(dossierLangues, 'fr.ts'))).dictionnaireFr;

// Codes of the translated dictionaries present, in alphabetical order.
const codesPresents = readdirSync(dossierLangues)
  .map((nom) => /^([a-z]{2,3})\.ts$/.exec(nom)?.[1])
  .filter((code) => code && code !== 'fr')
  .sort();

async function dictionnaire(code) {
  const module = await charger(join(dossierLangues, `${code}.ts`));
  return module.default ?? module;
}

function empreintesEnregistrees(code) {
  try {
    return JSON.parse(readFileSync(join(dossierEmpreintes, `${code}.json`), 'utf8'));
  } catch (e) {
    if (e.code === 'ENOENT') return {};
    throw new Error(`empreintes/${code}.json illisible : ${e.message}`);
  }
}

function codeConnu(code) {
  if (codesPresents.includes(code)) return true;
  console.error(`${code} : aucun dictionnaire ${code}.ts dans ${dossierLangues}`);
  return false;
}

async function marquer(code) {
  if (!code) {
    console.error('usage : node scripts/langues.mjs marquer <code>');
    process.exitCode = 2;
    return;
  }
  if (!codeConnu(code)) {
    process.exitCode = 2;
    return;
  }
  const traduit = await dictionnaire(code);
  const empreintes = controle.empreintesDepuis(francais, traduit);
  mkdirSync(dossierEmpreintes, { recursive: true });
  const fichier = join(dossierEmpreintes, `${code}.json`);
  writeFileSync(fichier, JSON.stringify(empreintes, null, 2) + '\n');
  const bilan = controle.bilanLangue(francais, traduit, empreintes, code);
  console.log(`${code} : ${Object.keys(empreintes).length} empreintes écrites dans ${fichier}`);
  if (bilan.enTrop.length > 0)
    console.log(`  sans texte français, non marquées : ${bilan.enTrop.join(', ')}`);
}

function liste(titre, cles) {
  if (cles.length === 0) return;
  console.log(`  ${titre} (${cles.length}) :`);
  for (const cle of cles) console.log(`    ${cle}`);
}

async function perimees(codes) {
  const demandes = codes.length > 0 ? codes : codesPresents;
  for (const code of demandes) {
    if (!codeConnu(code)) continue;
    let bilan;
    try {
      bilan = controle.bilanLangue(francais, await dictionnaire(code), empreintesEnregistrees(code), code);
    } catch (e) {
      console.log(`${code} : illisible : ${e.message}`);
      continue;
    }
    const complete = languesTraduites.includes(code) ? ', complète' : '';
    console.log(
      `${code}${complete} : ${bilan.traduites} textes, ${bilan.perimees.length} périmés, ` +
        `${bilan.manquantes.length} manquants, ${bilan.enTrop.length} en trop`,
    );
    liste('périmés (le français a changé depuis la traduction)', bilan.perimees);
    // A language not begun would list the whole tree: its count says enough.
    if (bilan.traduites > 0 || codes.length > 0) liste('manquants', bilan.manquantes);
    liste('en trop (absents du français, ou gardés en français)', bilan.enTrop);
    liste('empreintes sans clé', bilan.empreintesOrphelines);
    liste('textes qui ne suivent pas leur original', bilan.defauts);
    if (!bilan.moisValides) console.log('  mois : il faut douze noms');
  }
}

const [commande, ...codes] = process.argv.slice(2);
if (commande === 'marquer') await marquer(codes[0]);
else if (commande === 'perimees') await perimees(codes);
else {
  console.error('usage : node scripts/langues.mjs marquer <code> | perimees [code…]');
  process.exitCode = 2;
}
