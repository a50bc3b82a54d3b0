import { describe, expect, it } from 'vitest';
import { dictionnaireFr } from './fr';

const racine = dictionnaireFr as unknown as Record<string, Record<string, string> | string[]>;

// Every keyed text as [translation key, text]; the month list is checked on its own.
const entrees: Array<[string, string]> = Object.entries(racine).flatMap(([section, contenu]) =>
  Array.isArray(contenu)
    ? []
    : Object.entries(contenu).map(([cle, texte]): [string, string] => [`${section}.${cle}`, texte]),
);

describe('dictionnaireFr', () => {
  it('lists twelve distinct month names, each a capitalised word, in the calendar order', () => {
    const mois = dictionnaireFr.mois;
    expect(mois).toHaveLength(12);
    expect(new Set(mois).size).toBe(12);
    for (const nom of mois) expect(nom).toMatch(/^\p{Lu}\p{Ll}+$/u);
    // The order the platform gives the months: the i-th name is month i.
    const plateforme = new Intl.DateTimeFormat('fr-FR', { month: 'long', timeZone: 'UTC' });
    const attendus = mois.map((_, i) => plateforme.format(Date.UTC(2025, i, 15)));
    expect(mois.map((nom) => nom.toLocaleLowerCase('fr-FR'))).toEqual(attendus);
  });

  it('gives every translated dictionary as many month names as French', async () => {
    const modules = import.meta.glob<{ default: { mois?: readonly string[] } }>([
      './*.ts',
      '!./fr.ts',
      '!./*.test.ts',
    ]);
    for (const [chemin, charger] of Object.entries(modules)) {
      const { mois } = (await charger()).default;
      expect([chemin, mois?.length]).toEqual([chemin, dictionnaireFr.mois.length]);
    }
  });

  it('gives every key a text that is not blank', () => {
    const vides = entrees.filter(([, texte]) => typeof texte !== 'string' || texte.trim() === '');
    expect(vides).toEqual([]);
  });

  it('writes placeholders as a name in single braces and leaves no stray brace', () => {
    const fautifs = entrees.filter(([, texte]) => /[{}]/.test(texte.replace(/\{[A-Za-z0-9_]+\}/g, '')));
    expect(fautifs).toEqual([]);
  });

  it('pairs every "**" bold marker', () => {
    const impairs = entrees.filter(([, texte]) => (texte.match(/\*\*/g) ?? []).length % 2 === 1);
    expect(impairs).toEqual([]);
  });

  it.each([
    ['no non-breaking space', /[\u00a0\u202f]/],
    ['an ellipsis character rather than three dots', /\.\.\./],
    ['an ordinary space inside « and »', /«(?! )|(?<! )»/],
  ])('keeps French typography: %s', (_regle, motif) => {
    expect(entrees.filter(([, texte]) => motif.test(texte))).toEqual([]);
  });
});
