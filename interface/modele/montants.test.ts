import { describe, expect, it } from 'vitest';
import {
  brutDeLigne,
  formaterEuros,
  formaterEurosCentimes,
  formaterNombre,
  formaterSaisieMontant,
  lireMontant,
  netSaisi,
} from './montants';

const NNBSP = '\u202f';

describe('lireMontant', () => {
  it.each([
    ['French with spaces and sign', '1 234,56 €', 1234.56],
    ['French with points', '1.234,56', 1234.56],
    ['English', '1,234.56', 1234.56],
    ['negative with a comma', '-12,5', -12.5],
    ['scientific', '1e3', 1000],
    ['scientific with a point', '2.5E-1', 0.25],
    ['cents and a currency sign', '12,50 €', 12.5],
    ['a single point group is thousands', '1.234', 1234],
    ['a single comma group is decimals', '1,234', 1.234],
    ['two comma groups are thousands', '1,234,567', 1234567],
    ['several point groups are thousands', '1.234.567', 1234567],
    ['a leading zero before a point group is a decimal', '0.500', 0.5],
    ['narrow no-break spaces of a formatted amount', `1${NNBSP}234,50${NNBSP}€`, 1234.5],
    ['no-break space', '2\u00a0500', 2500],
    ['a point with two decimals', '12.50', 12.5],
    ['a leading plus', '+7', 7],
    ['letters after the number', '650 euros', 650],
    ['a number', 7, 7],
    ['negative zero becomes zero', -0, 0],
  ])('%s: %j reads %j', (_, entree, attendu) => {
    expect(Object.is(lireMontant(entree), attendu)).toBe(true);
  });

  it.each([
    ['empty text', ''],
    ['letters', 'abc'],
    ['null', null],
    ['undefined', undefined],
    ['a sign alone', '-'],
    ['a Unicode minus sign', '\u221212'],
    ['true', true],
  ])('%s gives NaN', (_, entree) => {
    expect(lireMontant(entree)).toBeNaN();
  });

  it('reads the gross and the typed net of a line, legacy fields included', () => {
    expect(brutDeLigne({ montantBrut: '1 100' })).toBe(1100);
    expect(brutDeLigne({ montant: '900,5' })).toBe(900.5);
    expect(brutDeLigne(null)).toBeNaN();
    expect(netSaisi({ montantNet: '', net: 5 })).toBe('');
    expect(netSaisi({ net: '12,3' })).toBe('12,3');
  });
});

describe('fr-FR formatters', () => {
  it.each([
    [1234.5, false, `1${NNBSP}235 €`],
    [1234.5, true, `1${NNBSP}234,50 €`],
    [1234567.891, false, `1${NNBSP}234${NNBSP}568 €`],
    [0, false, '0 €'],
    [-0.3, false, '0 €'],
    [-0.004, true, '0,00 €'],
    [-1500, false, `-1${NNBSP}500 €`],
    [1.005, true, '1,01 €'],
    ['abc', false, '0 €'],
    ['1 200,5', true, `1${NNBSP}200,50 €`],
    [999, false, '999 €'],
  ])('formaterEuros(%j, %j) writes %j', (valeur, centimes, attendu) => {
    expect(formaterEuros(valeur, centimes)).toBe(attendu);
  });

  it.each([
    [12, 'auto', '12 €'],
    [12.5, 'auto', '12,50 €'],
    [12, true, '12,00 €'],
    [12.004, 'auto', '12 €'],
    [2345.678, true, `2${NNBSP}345,68 €`],
    [null, true, '0,00 €'],
  ] as const)('formaterEurosCentimes(%j, %j) writes %j', (valeur, mode, attendu) => {
    expect(formaterEurosCentimes(valeur, mode)).toBe(attendu);
  });

  it('rewrites a typed amount, or keeps an unreadable text trimmed', () => {
    expect(formaterSaisieMontant('1234,5')).toBe(`1${NNBSP}234,5`);
    expect(formaterSaisieMontant('3.14159')).toBe('3,14');
    expect(formaterSaisieMontant('  beaucoup ')).toBe('beaucoup');
    expect(formaterNombre(2.05)).toBe('2,05');
    expect(formaterNombre(12345)).toBe(`12${NNBSP}345`);
  });
});
