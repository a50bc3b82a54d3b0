import { describe, expect, it } from 'vitest';
import { barrePeutParaitre, langueBasculee, langueTravailInitiale, languesEventail } from './barreLangues';
import { tableLangues } from '../services/langue';

describe('the working language at the first drawing', () => {
  it.each([
    ['the stored one', 'de', 'fr', 'de'],
    ['the stored one over the interface language', 'nl', 'es', 'nl'],
    ['the interface language when French is stored', 'fr', 'es', 'es'],
    ['the interface language when nothing is stored', null, 'de', 'de'],
    ['the interface language when the stored code is unknown', 'xx', 'it', 'it'],
    ['English when French is shown and nothing usable is stored', 'klingon', 'fr', 'en'],
    ['English when nothing is stored', undefined, 'fr', 'en'],
  ])('is %s', (_cas, stockee, courante, attendue) => {
    expect(langueTravailInitiale(stockee, courante, tableLangues)).toBe(attendue);
  });
});

describe('when the bar comes up', () => {
  it.each([
    [6999, true, false],
    [7000, true, true],
    [7000, false, false],
    [13000, false, false],
    [13001, false, true],
  ])('after %i ms, card on the page %s: %s', (ecoule, carte, attendu) => {
    expect(barrePeutParaitre(ecoule, carte)).toBe(attendu);
  });
});

it('swaps French and the working language, and any other language back to French', () => {
  expect([langueBasculee('fr', 'de'), langueBasculee('de', 'de'), langueBasculee('es', 'de')]).toEqual([
    'de',
    'fr',
    'fr',
  ]);
});

it('offers every translation in the fan, in table order, French left out', () => {
  const codes = languesEventail(tableLangues);
  expect(codes).toHaveLength(21);
  expect(codes.slice(0, 3)).toEqual(['en', 'es', 'it']);
  expect(codes.at(-1)).toBe('ar');
});
