import { describe, expect, it } from 'vitest';
import { dictionnaireFr } from './fr';
import textesCites from './fr.cites.json';
import textesEcrits from './fr.ecrits.json';

// The root of the key tree: every section in its order, with the number of keys it holds.
const SECTIONS: ReadonlyArray<readonly [string, number]> = [
  ['pont', 8],
  ['chrome', 18],
  ['coque', 101],
  ['simu', 18],
  ['molm', 18],
  ['recapS', 6],
  ['cadran', 10],
  ['as', 137],
  ['courriers', 214],
  ['enveloppes', 65],
  ['foyer', 168],
  ['impots', 54],
  ['netLume', 47],
  ['partage', 94],
  ['tableauLume', 105],
  ['accueilLume', 34],
  ['archLume', 60],
  ['caf', 47],
  ['calLume', 108],
  ['contrats', 53],
  ['demarches', 59],
  ['dettes', 45],
  ['extraitNet', 41],
  ['fichierLume', 62],
  ['proLume', 54],
  ['onbLume', 45],
  ['orgLume', 81],
  ['saisieLume', 60],
  ['station', 81],
  ['suppression', 15],
  ['commun', 12],
  ['communs', 16],
  ['bar', 21],
  ['civ', 3],
  ['sync', 35],
  ['corbeille', 16],
  ['doc', 150],
  ['courrierRecu', 33],
  ['poste', 8],
  ['src', 19],
  ['suivi', 19],
  ['mois', 12],
  ['sai', 95],
  ['onb', 1],
  ['legal', 24],
  ['nav', 58],
  ['avertissement', 1],
  ['demos', 17],
  ['drapeau', 38],
  ['bascule', 3],
  ['curr', 60],
];

const racine = dictionnaireFr as unknown as Record<string, Record<string, string> | string[]>;

// Every keyed text as [translation key, text]; the month list is checked on its own.
const entrees: Array<[string, string]> = Object.entries(racine).flatMap(([section, contenu]) =>
  Array.isArray(contenu)
    ? []
    : Object.entries(contenu).map(([cle, texte]): [string, string] => [`${section}.${cle}`, texte]),
);
const textes = new Map(entrees);

describe('dictionnaireFr', () => {
  it('holds the sections in the order of the root, each with its number of keys', () => {
    expect(Object.keys(racine)).toEqual(SECTIONS.map(([nom]) => nom));
    const comptes = Object.entries(racine).map(([nom, contenu]) => [nom, Object.keys(contenu).length]);
    expect(comptes).toEqual(SECTIONS);
  });

  it('lists the twelve month names from January', () => {
    expect(dictionnaireFr.mois).toEqual([
      'Janvier',
      'Février',
      'Mars',
      'Avril',
      'Mai',
      'Juin',
      'Juillet',
      'Août',
      'Septembre',
      'Octobre',
      'Novembre',
      'Décembre',
    ]);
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

  it('keeps the quoted texts word for word', () => {
    const cites = Object.entries(textesCites as Record<string, string>);
    expect(cites.length).toBeGreaterThan(2000);
    const ecarts = cites.filter(([cle, texte]) => textes.get(cle) !== texte);
    expect(ecarts).toEqual([]);
  });

  it('accounts for every key: quoted word for word, or listed as written here', () => {
    const ecrits = textesEcrits as Record<string, string>;
    const cites = textesCites as Record<string, string>;
    expect(Object.keys(ecrits).filter((cle) => !textes.has(cle))).toEqual([]);
    expect([...textes.keys()].filter((cle) => !(cle in cites) && !(cle in ecrits))).toEqual([]);
  });
});
