import { describe, expect, it, vi } from 'vitest';
import { suivrePoliceArabe } from './policeArabe';

/** The loader's calls as languages are chosen, starting in `depart`. */
async function charges(depart: string, choix: string[], echoue = false) {
  let ecouteur: (code: string) => void = () => {};
  const charger = vi.fn(() => (echoue ? Promise.reject(new Error('hors ligne')) : Promise.resolve()));
  suivrePoliceArabe(
    charger,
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
  return charger.mock.calls.length;
}

describe('the Arabic face', () => {
  it.each([
    ['a start in French with no Arabic chosen loads nothing', 'fr', ['en', 'de', 'fr'], 0],
    ['a start in Arabic loads it', 'ar', [], 1],
    ['Arabic chosen later, twice, loads it once', 'fr', ['ar', 'fr', 'ar'], 1],
    ['a start in Arabic, then Arabic again after French, loads it once', 'ar', ['fr', 'ar'], 1],
  ])('%s', async (_cas, depart, choix, attendu) => {
    expect(await charges(depart, choix)).toBe(attendu);
  });

  it('tries again the next time Arabic is chosen when the load failed', async () => {
    expect(await charges('ar', ['fr', 'ar'], true)).toBe(2);
  });
});
