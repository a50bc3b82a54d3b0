import { describe, expect, it } from 'vitest';
import type { Dossier } from '../modele/types';
import {
  cibleHistorique,
  cleHistorique,
  etatHistorique,
  gesteHistorique,
  type EtatHistorique,
} from './historique';

const etat = (pro: boolean, dossierId: string | null, onglet: EtatHistorique['onglet']): EtatHistorique => ({
  orv: 'lumesse',
  pro,
  dossierId,
  onglet,
});
const dossiers = [{ id: 'd_a' }, { id: 'd_b' }] as unknown as Dossier[];

describe('cleHistorique', () => {
  it.each([
    [etat(true, null, 'documents'), 'pro:documents'],
    [etat(false, null, 'net'), 'accueil'],
    [etat(false, 'd_a', 'net'), 'd_a:net'],
  ])('%j → %s', (e, cle) => expect(cleHistorique(e)).toBe(cle));

  it('writes no record id in workspace mode', () => {
    expect(etatHistorique(true, dossiers[0], 'pro').dossierId).toBeNull();
    expect(etatHistorique(false, dossiers[1], 'saisie')).toEqual(etat(false, 'd_b', 'saisie'));
  });
});

describe('gesteHistorique', () => {
  const e = etat(false, 'd_a', 'net');
  it.each([
    [
      'a state still to be corrected',
      { etat: etat(true, null, 'net'), premier: true, retour: false, courant: null },
      'rien',
    ],
    ['the first view', { etat: e, premier: true, retour: false, courant: null }, 'remplacer'],
    ['a return through the history', { etat: e, premier: false, retour: true, courant: null }, 'rien'],
    ['the view of the current entry', { etat: e, premier: false, retour: false, courant: { ...e } }, 'rien'],
    [
      'a new view',
      { etat: e, premier: false, retour: false, courant: etat(false, null, 'dashboard') },
      'empiler',
    ],
    [
      'a current entry of someone else',
      { etat: e, premier: false, retour: false, courant: { dossierId: 'd_a' } },
      'empiler',
    ],
  ])('%s', (_, options, attendu) => expect(gesteHistorique(options)).toBe(attendu));
});

describe('cibleHistorique', () => {
  it('finds the record by id, or none when it left the list', () => {
    expect(cibleHistorique(etat(false, 'd_b', 'net'), dossiers)).toMatchObject({ index: 1, cle: 'd_b:net' });
    expect(cibleHistorique(etat(false, 'd_gone', 'net'), dossiers)).toMatchObject({
      index: null,
      cle: 'accueil',
    });
    expect(cibleHistorique(etat(true, 'd_a', 'documents'), dossiers)).toMatchObject({
      pro: true,
      index: null,
    });
  });

  it('ignores states that are not the frame own, and reads an unknown screen as the dashboard', () => {
    expect(cibleHistorique(null, dossiers)).toBeNull();
    expect(cibleHistorique({ orv: 'autre' }, dossiers)).toBeNull();
    expect(cibleHistorique({ orv: 'lumesse', dossierId: 'd_a', onglet: 'inconnu' }, dossiers)?.onglet).toBe(
      'dashboard',
    );
  });
});
