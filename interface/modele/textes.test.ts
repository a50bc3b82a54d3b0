import { describe, expect, it } from 'vitest';
import { envAu } from './testOutils';
import {
  emailValide,
  formaterTel,
  majusculeInitiale,
  minusculeInitiale,
  nettoyerEspaces,
  normaliserChampIdentite,
  telValide,
} from './textes';

describe('spaces and capitals', () => {
  it.each([
    [nettoyerEspaces, '  jean \t  pierre\n', 'jean pierre'],
    [majusculeInitiale, '  éloïse   marie ', 'Éloïse marie'],
    [majusculeInitiale, '   ', ''],
    [minusculeInitiale, 'Élodie', 'élodie'],
    [minusculeInitiale, undefined, ''],
  ] as const)('%o(%j) gives %j', (f, entree, attendu) => {
    expect(f(entree)).toBe(attendu);
  });
});

describe('formaterTel', () => {
  it.each([
    ['+33 6 12 34 56 78', '+33 6 12 34 56 78'],
    ['+33612345678', '+33 6 12 34 56 78'],
    ['06.12.34.56.78', '06 12 34 56 78'],
    ['0612345678', '06 12 34 56 78'],
    ['+447911123456', '+44 79 11 12 34 56'],
    ['+1 234 5678', '+12 34 56 78'],
    ['061234567', '06 12 34 56 7'],
    ['   ', ''],
  ])('%j → %j', (entree, attendu) => {
    expect(formaterTel(entree)).toBe(attendu);
  });

  it('counts 4 to 15 digits as a valid number', () => {
    expect([
      telValide('123'),
      telValide('12 34'),
      telValide('1'.repeat(15)),
      telValide('1'.repeat(16)),
    ]).toEqual([false, true, true, false]);
  });
});

describe('emailValide', () => {
  it.each([
    ['a@b.fr', true],
    ['  prenom.nom@exemple.org ', true],
    ['a@b', false],
    ['a b@c.fr', false],
    ['a@@b.fr', false],
    ['@b.fr', false],
  ])('%j → %j', (entree, attendu) => {
    expect(emailValide(entree)).toBe(attendu);
  });
});

describe('normaliserChampIdentite', () => {
  const env = envAu(2025, 6);
  it.each([
    ['nom', '  dupont-éric ', 'DUPONT-ÉRIC'],
    ['nom', '   ', '   '],
    ['prenom', '  marie   claire ', 'Marie claire'],
    ['tel', '0612345678', '06 12 34 56 78'],
    ['naissance', '1850-01-01', null],
    ['naissance', '2026-01-01', null],
    ['naissance', 'pas une date', null],
    ['naissance', ' 1990-04-12 ', '1990-04-12'],
    ['naissance', '', ''],
    ['adresse', '  3 rue des Lilas ', '3 rue des Lilas'],
    ['tailleFoyer', 3, 3],
  ])('%s: %j → %j', (champ, valeur, attendu) => {
    expect(normaliserChampIdentite(champ, valeur, env)).toBe(attendu);
  });
});
