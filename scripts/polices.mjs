#!/usr/bin/env node
// Makes the simplified Chinese face's files the interface carries: each weight of Noto
// Sans SC (npm @fontsource/noto-sans-sc, over a megabyte a weight) cut down to the
// characters the interface writes: the Chinese dictionary's, the dates the platform
// formats in Chinese, the French dictionary's (shown where a text lacks) and ASCII.
//
//   node scripts/polices.mjs      rewrites interface/demarrage/polices/noto-sans-sc-*.woff2
//
// Run it after changing the Chinese dictionary: the coverage test fails until then.
// Needs fontTools with its WOFF2 support (Debian: python3-fonttools python3-brotli).

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const racine = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const charger = async (chemin) =>
  (await runnerImport(join(racine, chemin), { configFile: false, root: racine, logLevel: 'error' })).module;

const { caracteresAscii, caracteresDates, caracteresTextes } = await charger(
  'interface/demarrage/polices/caracteresPolices.ts',
);
const chinois = (await charger('interface/langues/zh.ts')).default;
const { dictionnaireFr } = await charger('interface/langues/fr.ts');

const jeu = caracteresTextes(chinois, caracteresDates('zh-CN'));
caracteresTextes(dictionnaireFr, jeu);
for (const c of caracteresAscii()) jeu.add(c);
const texte = [...jeu].sort().join('');

// Debian's interpreter carries the fontTools package; another one on the PATH may not.
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
const source = (poids) =>
  join(
    racine,
    `node_modules/@fontsource/noto-sans-sc/files/noto-sans-sc-chinese-simplified-${poids}-normal.woff2`,
  );
const sortie = (poids) => join(racine, `interface/demarrage/polices/noto-sans-sc-${poids}.woff2`);

const travail = mkdtempSync(join(tmpdir(), 'orv-polices-'));
try {
  const fichierTexte = join(travail, 'caracteres.txt');
  writeFileSync(fichierTexte, texte, 'utf8');
  for (const poids of [400, 600, 700, 800]) {
    execFileSync(
      python,
      [
        '-m',
        'fontTools.subset',
        source(poids),
        `--text-file=${fichierTexte}`,
        '--flavor=woff2',
        '--layout-features=*',
        '--no-hinting',
        '--desubroutinize',
        `--output-file=${sortie(poids)}`,
      ],
      { stdio: ['ignore', 'inherit', 'inherit'] },
    );
    console.log(`noto-sans-sc-${poids}.woff2 : ${statSync(sortie(poids)).size} octets`);
  }
  console.log(`${jeu.size} caractères demandés`);
} finally {
  rmSync(travail, { recursive: true, force: true });
}
