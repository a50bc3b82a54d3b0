// The documents benchmark in its quick mode (one round, figures not judged), so that it
// can never break unseen.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { it } from 'node:test';

const depot = fileURLToPath(new URL('../..', import.meta.url));

it('runs the documents benchmark once and prints its two figures with their ratios', () => {
  const sortie = execFileSync('node', ['bench/documents.mjs', '--rapide'], { cwd: depot, encoding: 'utf8' });
  assert.match(sortie, /^2000 documents, 40 cards drawn at first, 1 round\(s\)/);
  assert.match(sortie, /first render, 2,000 documents +\d+\.\d\d +\d+\.\d\d +\d+\.\d\d +≤ 100 ms/);
  assert.match(sortie, /one search keystroke +\d+\.\d\d +\d+\.\d\d +\d+\.\d\d +≤ 16 ms/);
});
