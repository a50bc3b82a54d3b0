import { describe, expect, it } from 'vitest';
import {
  corbeilleExpiree,
  expirationCorbeille,
  listerCorbeille,
  mettreALaCorbeille,
  restaurerDeCorbeille,
  viderCorbeille,
} from './corbeille';
import { StockageMemoire } from './stockageMemoire';
import { cleCorbeille } from '../services/cles';

const JOUR = 86_400_000;
const T0 = Date.parse('2025-03-01T10:00:00.000Z');
const dossier = (id: string, libelle?: string) => ({ id, ...(libelle ? { libelle } : {}), profil: {} });
const stocke = (st: StockageMemoire) => JSON.parse(st.getItem(cleCorbeille) ?? '[]');

describe('the bin', () => {
  it('keeps one entry per id, the newer one at the end, and lists the most recent deletion first', () => {
    const st = new StockageMemoire();
    expect(mettreALaCorbeille(dossier('a', 'Alice'), T0, st)).toBe(true);
    expect(mettreALaCorbeille(dossier('b'), T0 + 1000, st)).toBe(true);
    expect(mettreALaCorbeille(dossier('a', 'Alice 2'), T0 + 2000, st)).toBe(true);
    expect(stocke(st).map((e: { id: string; libelle: string }) => [e.id, e.libelle])).toEqual([
      ['b', ''],
      ['a', 'Alice 2'],
    ]);
    expect(stocke(st)[1].supprimeLe).toBe('2025-03-01T10:00:02.000Z');
    expect(listerCorbeille(T0 + 3000, st).map((e) => e.id)).toEqual(['a', 'b']);
  });

  it('refuses demonstration records and records without id', () => {
    const st = new StockageMemoire();
    expect(mettreALaCorbeille({ ...dossier('a'), demo: true }, T0, st)).toBe(false);
    expect(mettreALaCorbeille({ profil: {} }, T0, st)).toBe(false);
    expect(st.getItem(cleCorbeille)).toBeNull();
  });

  it('expires an entry exactly 90 days after its deletion, and purges unreadable dates at the next listing', () => {
    const st = new StockageMemoire({
      [cleCorbeille]: JSON.stringify([
        { id: 'vieux', libelle: '', supprimeLe: new Date(T0).toISOString(), dossier: dossier('vieux') },
        { id: 'casse', libelle: '', supprimeLe: 'hier', dossier: dossier('casse') },
        { id: 'jeune', libelle: '', supprimeLe: new Date(T0 + 1).toISOString(), dossier: dossier('jeune') },
        { id: 'sans-dossier', libelle: '', supprimeLe: new Date(T0).toISOString() },
        'pas un objet',
      ]),
    });
    const fin = T0 + 90 * JOUR;
    expect(expirationCorbeille({ supprimeLe: new Date(T0).toISOString() }).getTime()).toBe(fin);
    expect(corbeilleExpiree({ supprimeLe: new Date(T0).toISOString() }, fin - 1)).toBe(false);
    expect(listerCorbeille(fin, st).map((e) => e.id)).toEqual(['jeune']);
    expect(stocke(st).map((e: { id: string }) => e.id)).toEqual(['jeune']);
  });

  it('restores an entry once, and an id that is not there gives null and writes nothing', () => {
    const st = new StockageMemoire();
    mettreALaCorbeille(dossier('a', 'Alice'), T0, st);
    mettreALaCorbeille(dossier('b'), T0, st);
    const avant = st.contenu();
    expect(restaurerDeCorbeille('z', T0, st)).toBeNull();
    expect(st.contenu()).toEqual(avant);
    expect(restaurerDeCorbeille('a', T0, st)).toEqual(dossier('a', 'Alice'));
    expect(restaurerDeCorbeille('a', T0, st)).toBeNull();
    expect(restaurerDeCorbeille('b', T0, st)).toEqual(dossier('b'));
    // The last one out removes the key.
    expect(st.getItem(cleCorbeille)).toBeNull();
  });

  it('empties, counting expired entries not yet purged', () => {
    const st = new StockageMemoire();
    mettreALaCorbeille(dossier('a'), T0, st);
    mettreALaCorbeille(dossier('b'), T0 + 100 * JOUR, st);
    expect(viderCorbeille(st)).toBe(2);
    expect(st.getItem(cleCorbeille)).toBeNull();
    expect(viderCorbeille(st)).toBe(0);
  });

  it('reports a write that storage refuses, and reads nothing without storage', () => {
    const st = new StockageMemoire();
    st.quota = 10;
    expect(mettreALaCorbeille(dossier('a'), T0, st)).toBe(false);
    expect(listerCorbeille(T0, null)).toEqual([]);
    expect(mettreALaCorbeille(dossier('a'), T0, null)).toBe(false);
  });
});
