import { describe, expect, it, vi } from 'vitest';
import { suivrePolicesLangues } from './policesLangues';

/** Each face's loads as languages are chosen, starting in `depart`. */
async function charges(depart: string, choix: string[], echoue = false) {
  let ecouteur: (code: string) => void = () => {};
  const appels: string[] = [];
  const chargeur = (code: string) =>
    vi.fn(() => {
      appels.push(code);
      return echoue ? Promise.reject(new Error('hors ligne')) : Promise.resolve();
    });
  suivrePolicesLangues(
    { ar: chargeur('ar'), zh: chargeur('zh'), hi: chargeur('hi') },
    () => depart,
    (e) => {
      ecouteur = e;
      return () => {};
    },
  );
  for (const code of choix) {
    ecouteur(code);
    await Promise.resolve();
  }
  return appels;
}

describe('the language faces', () => {
  it.each([
    ['a start in French, then languages without a face, loads nothing', 'fr', ['en', 'de', 'fr'], []],
    ['a start in Arabic loads its face', 'ar', [], ['ar']],
    ['a start in Chinese loads only the Chinese face', 'zh', ['fr'], ['zh']],
    ['a language chosen later, twice, loads its face once', 'fr', ['ar', 'fr', 'ar'], ['ar']],
    ['a start in Arabic, then Arabic again after French, loads it once', 'ar', ['fr', 'ar'], ['ar']],
    [
      'each language chosen brings its own face, once',
      'fr',
      ['zh', 'hi', 'zh', 'ar', 'hi'],
      ['zh', 'hi', 'ar'],
    ],
    ['a code that is not a language loads nothing', 'fr', ['constructor', 'toString'], []],
  ])('%s', async (_cas, depart, choix, attendu) => {
    expect(await charges(depart, choix)).toEqual(attendu);
  });

  it('tries again the next time the language is chosen when the load failed', async () => {
    expect(await charges('zh', ['fr', 'zh'], true)).toEqual(['zh', 'zh']);
  });
});
