// Measurement only: compares the screen images that the benchmark at rest takes
// before each sweep under ORV_BANC_SURVOL_CAPTURES, one subject against another,
// round by round and point by point: the largest difference of one colour channel
// and how many pixels differ by more than one level. The first subject's rounds 1
// and 2 are compared too: what differs between two runs of the same program.
//   node bench/survol/comparer-captures.mjs FOLDER SUBJECT OTHER
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const [dossier, a, b] = process.argv.slice(2);
const image = (nom) => join(dossier, `${nom}.rgb`);

function comparer(x, y) {
  const p = readFileSync(image(x));
  const q = readFileSync(image(y));
  let max = 0;
  let auDela = 0;
  for (let i = 0; i < p.length; i += 3) {
    const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
    max = Math.max(max, d);
    if (d > 1) auDela++;
  }
  console.log(`${x} / ${y} : écart maximal ${max}, pixels au-delà d’un niveau ${auDela}`);
}

const tours = new Set(readdirSync(dossier).map((f) => /-(\d+)-\d+\.rgb$/.exec(f)?.[1]));
for (const t of [...tours].filter(Boolean).sort((m, n) => m - n))
  for (let k = 0; existsSync(image(`${a}-${t}-${k}`)); k++)
    if (existsSync(image(`${b}-${t}-${k}`))) comparer(`${a}-${t}-${k}`, `${b}-${t}-${k}`);
for (let k = 0; existsSync(image(`${a}-1-${k}`)) && existsSync(image(`${a}-2-${k}`)); k++)
  comparer(`${a}-1-${k}`, `${a}-2-${k}`);
