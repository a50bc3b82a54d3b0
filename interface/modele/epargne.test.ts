import { describe, expect, it } from 'vitest';
import {
  ajouterMouvementEpargne,
  amorcerEpargne,
  calculerPret,
  mensualiteObjectif,
  moisCourantCle,
  retirerMouvementEpargne,
  soldeEpargne,
} from './epargne';
import { envAu } from './testOutils';
import type { Epargne } from './types';

const env = envAu(2025, 6, 15);
const jour = '2025-06-15T10:00:00';

function montants(e: Epargne) {
  return e.mouvements.map((m) => m.montant);
}

describe('savings movements', () => {
  it('reduces a withdrawal to the balance, then adds nothing', () => {
    let e = ajouterMouvementEpargne(undefined, 50, jour, env);
    e = ajouterMouvementEpargne(e, -80, jour, env);
    expect(montants(e)).toEqual([50, -50]);
    expect(e.montant).toBe(0);
    expect(ajouterMouvementEpargne(e, -10, jour, env)).toBe(e);
    expect(e.mouvements[0].date).toBe('2025-06-15');
    expect(e.mouvements[0].id).toMatch(/^mvt_[0-9a-z]{7}$/);
  });

  it('never turns a withdrawal from a negative balance into a deposit', () => {
    // Removing an earlier deposit can leave the balance below zero.
    const negatif: Epargne = {
      montant: -60,
      mouvements: [{ id: 'mvt_a', date: '2025-01-01', montant: -60 }],
    };
    expect(ajouterMouvementEpargne(negatif, -30, jour, env)).toBe(negatif);
    // The balance is the sum of the movements, whatever `montant` says.
    const incoherent: Epargne = {
      montant: 500,
      mouvements: [{ id: 'mvt_b', date: '2025-01-01', montant: -5 }],
    };
    expect(ajouterMouvementEpargne(incoherent, -30, jour, env)).toBe(incoherent);
  });

  it('stores cents, halves rounded up, and ignores zero or unreadable amounts', () => {
    const e = ajouterMouvementEpargne(undefined, 3.125, jour, env);
    expect(montants(e)).toEqual([3.13]);
    expect(ajouterMouvementEpargne(e, 0.004, jour, env)).toBe(e);
    expect(ajouterMouvementEpargne(e, Number.NaN, jour, env)).toBe(e);
    expect(ajouterMouvementEpargne(undefined, 0, jour, env)).toEqual({ montant: 0, mouvements: [] });
  });

  it('lets removing a deposit leave a negative balance', () => {
    let e = ajouterMouvementEpargne(undefined, 100, jour, env);
    e = ajouterMouvementEpargne(e, -60, jour, env);
    const r = retirerMouvementEpargne(e, e.mouvements[0].id);
    expect(r.montant).toBe(-60);
    expect(retirerMouvementEpargne(r, 'absent')).toBe(r);
    expect(soldeEpargne({ mouvements: [null, { montant: '5' }, { montant: 2.5 }] })).toBe(2.5);
  });

  it('seeds a stored amount as one movement and keeps the sum otherwise', () => {
    expect(amorcerEpargne({ montant: 120 }, '2025-06-15', env)).toMatchObject({
      montant: 120,
      mouvements: [{ date: '2025-06-15', montant: 120 }],
    });
    expect(amorcerEpargne({ montant: -40 }, '2025-06-15', env)).toEqual({ montant: -40, mouvements: [] });
    const e = { montant: 1, mouvements: [null, { id: 'a', date: 'x', montant: 10 }] };
    expect(amorcerEpargne(e, '2025-06-15', env)).toEqual({
      montant: 10,
      mouvements: [{ id: 'a', date: 'x', montant: 10 }],
    });
    const stable = { montant: 10, mouvements: [{ id: 'a', date: 'x', montant: 10 }] };
    expect(amorcerEpargne(stable, '2025-06-15', env)).toBe(stable);
    expect(amorcerEpargne(null, '2025-06-15', env)).toBeNull();
  });
});

describe('calculerPret', () => {
  it('computes a loan at 5.9 % over 48 months', () => {
    const p = calculerPret(10000, 48, 5.9)!;
    expect(p.mensualite).toBeCloseTo(234.392086, 6);
    expect(p.total).toBeCloseTo(11250.82, 2);
    expect(p.interets).toBeCloseTo(1250.82, 2);
    expect(p.n).toBe(48);
  });

  it.each([
    [1200, 12, 0, 100],
    [1200, 12, -3, 100],
    [1200, 12.4, 0, 100],
    ['1 200', '12', '0', 100],
  ])('calculerPret(%j, %j, %j) pays %j a month', (montant, duree, taux, attendu) => {
    expect(calculerPret(montant, duree, taux)?.mensualite).toBe(attendu);
  });

  it.each([
    [10000, 0, 5],
    [0, 12, 5],
    ['x', 12, 5],
    [1000, 0.4, 5],
  ])('calculerPret(%j, %j, %j) is null', (montant, duree, taux) => {
    expect(calculerPret(montant, duree, taux)).toBeNull();
  });
});

describe('mensualiteObjectif', () => {
  it.each([
    [
      'five months ahead',
      { cible: 1500, actuel: 200, echeance: '2025-11' },
      '2025-06',
      { mois: 5, parMois: 260 },
    ],
    [
      'rounded up to the euro',
      { cible: 1000, actuel: 0, echeance: '2025-09' },
      '2025-06',
      { mois: 3, parMois: 334 },
    ],
    ['across the year', { cible: 120, actuel: 0, echeance: '2026-01' }, '2025-12', { mois: 1, parMois: 120 }],
    [
      'a full date as deadline',
      { cible: 300, actuel: 0, echeance: '2026-01-31' },
      '2025-10',
      { mois: 3, parMois: 100 },
    ],
    ['deadline this month', { cible: 1500, actuel: 200, echeance: '2025-06' }, '2025-06', null],
    ['deadline passed', { cible: 1500, actuel: 200, echeance: '2025-01' }, '2025-06', null],
    ['already saved', { cible: 1500, actuel: 1500, echeance: '2025-11' }, '2025-06', null],
    ['no deadline', { cible: 1500, actuel: 0 }, '2025-06', null],
    ['unreadable deadline', { cible: 1500, actuel: 0, echeance: 'bientôt' }, '2025-06', null],
  ])('%s', (_, objectif, courant, attendu) => {
    expect(mensualiteObjectif(objectif, courant)).toEqual(attendu);
  });

  it('names the current month with the month 01 to 12', () => {
    expect(moisCourantCle(envAu(2025, 1, 1))).toBe('2025-01');
    expect(moisCourantCle(envAu(2025, 12, 31))).toBe('2025-12');
  });
});
