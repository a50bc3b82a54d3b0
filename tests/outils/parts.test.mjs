// Sharing a file's tests among entries loses none and runs none twice: every test
// falls in exactly one share, whatever the number of shares and of tests.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { lirePart, retenirPart } from './parts.mjs';

/** The ranks, among `total` calls, that the share keeps. */
function rangsRetenus(part, total) {
  const retenus = [];
  const enregistrer = retenirPart(part, (rang) => retenus.push(rang));
  for (let rang = 0; rang < total; rang++) enregistrer(rang);
  return retenus;
}

describe('shares of a test file', () => {
  it('reads "i/n", and nothing as every test', () => {
    assert.equal(lirePart(undefined), null);
    assert.equal(lirePart(''), null);
    assert.deepEqual(lirePart('2/3'), { rang: 2, nombre: 3 });
    assert.deepEqual(lirePart('1/1'), { rang: 1, nombre: 1 });
  });

  it('refuses a share that would silently run nothing or everything', () => {
    for (const texte of ['0/2', '3/2', '1/0', '2', '1/2/3', ' 1/2', 'a/b', '-1/2']) {
      assert.throws(() => lirePart(texte), /ORV_PART/, texte);
    }
  });

  it('keeps every test once over the shares, spread evenly', () => {
    for (const nombre of [1, 2, 3, 4]) {
      for (const total of [0, 1, 3, 4, 10]) {
        const parts = Array.from({ length: nombre }, (_, i) => rangsRetenus({ rang: i + 1, nombre }, total));
        const tous = parts.flat().sort((a, b) => a - b);
        assert.deepEqual(
          tous,
          Array.from({ length: total }, (_, i) => i),
          `${total} tests in ${nombre}`,
        );
        const tailles = parts.map((p) => p.length);
        assert.ok(Math.max(...tailles) - Math.min(...tailles) <= 1, `${tailles} for ${total} in ${nombre}`);
      }
    }
  });

  it('keeps every test when no share is given, and passes the call through', () => {
    assert.deepEqual(rangsRetenus(null, 5), [0, 1, 2, 3, 4]);
    assert.equal(retenirPart(null, (a, b) => a + b)(2, 3), 5);
  });
});
