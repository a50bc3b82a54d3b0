import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import {
  chargerDossiers,
  ecrireDossier,
  enregistrerDossiers,
  garderAvant,
  lireAvant,
  lireDossierStocke,
  lireIndexDossiers,
  lireTombes,
  oublierAvant,
  poserTombe,
  supprimerDossierStocke,
  trierParModif,
} from './dossiers';
import { listerInstantanes, prendreInstantane } from './instantanes';
import { stockageDisponible } from '../services/stockage';
import { StockageMemoire } from './stockageMemoire';
import { cleDossierCourant, cleIndex, cleTombes } from '../services/cles';

const env = envAu(2025, 3, 5);
const dossier = (id: string, prenom = id, extra: Record<string, unknown> = {}) => ({
  id,
  libelle: `Dossier ${prenom}`,
  profil: { prenom },
  journal: [],
  ...extra,
});
const index = (st: StockageMemoire) => JSON.parse(st.getItem(cleIndex) ?? 'null');

describe('saving and loading records', () => {
  it('writes the open record and an index, and loads the records back normalised, in index order', () => {
    const st = new StockageMemoire();
    const liste = [dossier('a'), dossier('b'), dossier('c')];
    expect(enregistrerDossiers(liste, 0, [], st)).toBe(true);
    expect(enregistrerDossiers(liste, 2, [], st)).toBe(true);
    expect(enregistrerDossiers(liste, 1, [], st)).toBe(true);
    expect(st.getItem(cleIndex)).toBe('{"schemaBac":1,"ids":["a","b","c"],"actifId":"b"}');
    expect(st.getItem('velaune:dossier:a')).toBe(JSON.stringify(liste[0]));
    const charge = chargerDossiers(st, env);
    expect(charge.dossiers.map((d) => [d.id, d.libelle, d.schema])).toEqual([
      ['a', 'Dossier a', 5],
      ['b', 'Dossier b', 5],
      ['c', 'Dossier c', 5],
    ]);
    expect(charge.actif).toBe(1);
    expect(charge.illisibles).toEqual([]);
  });

  it('with a demonstration record open writes no record key and keeps the index open id', () => {
    const st = new StockageMemoire();
    enregistrerDossiers([dossier('a')], 0, [], st);
    const avant = st.contenu();
    expect(enregistrerDossiers([dossier('a'), dossier('demo1', 'Démo', { demo: true })], 1, [], st)).toBe(
      true,
    );
    expect(st.contenu()).toEqual(avant);
    expect(index(st).actifId).toBe('a');
  });

  it('keeps in the index an id whose key is missing, without loading it or calling it unreadable', () => {
    const st = new StockageMemoire({
      [cleIndex]: '{"schemaBac":1,"ids":["perdu","a"],"actifId":"a"}',
      'velaune:dossier:a': JSON.stringify(dossier('a')),
    });
    const charge = chargerDossiers(st, env);
    expect(charge.dossiers.map((d) => d.id)).toEqual(['a']);
    expect(charge.illisibles).toEqual([]);
    enregistrerDossiers(charge.dossiers, 0, charge.illisibles, st);
    expect(index(st).ids).toEqual(['a', 'perdu']);
  });

  it('takes a stored key the index does not list into the index at the next save, and loads it the start after', () => {
    const st = new StockageMemoire({
      [cleIndex]: '{"ids":["a"],"actifId":null}',
      'velaune:dossier:a': JSON.stringify(dossier('a')),
      'velaune:dossier:orphelin': JSON.stringify(dossier('orphelin')),
    });
    const premier = chargerDossiers(st, env);
    expect(premier.dossiers.map((d) => d.id)).toEqual(['a']);
    expect(lireIndexDossiers(st)).toEqual({ schemaBac: 1, ids: ['a'], actifId: null });
    enregistrerDossiers(premier.dossiers, null, premier.illisibles, st);
    expect(chargerDossiers(st, env).dossiers.map((d) => d.id)).toEqual(['a', 'orphelin']);
  });

  it('never overwrites an unreadable record key, which keeps its place in the index', () => {
    const st = new StockageMemoire(
      {
        [cleIndex]: '{"schemaBac":1,"ids":["x","casse","a"],"actifId":"a"}',
        'velaune:dossier:x': '{pas du json',
        'velaune:dossier:casse': '{}',
        'velaune:dossier:a': JSON.stringify(dossier('a')),
      },
      { illisibles: ['velaune:dossier:casse'] },
    );
    const charge = chargerDossiers(st, env);
    expect(charge.illisibles).toEqual(['x', 'casse']);
    for (let i = 0; i < 3; i++) enregistrerDossiers(charge.dossiers, 0, charge.illisibles, st);
    expect(st.getItem('velaune:dossier:x')).toBe('{pas du json');
    expect(index(st).ids).toEqual(['a', 'x', 'casse']);
  });

  it.each([
    ['"null"', 'null'],
    ['a list', '[1,2]'],
    ['a number', '42'],
    [
      'a record nested deeper than any record',
      `{"profil":{},"x":${'['.repeat(20_000)}${']'.repeat(20_000)}}`,
    ],
  ])('counts a stored key holding %s as unreadable, not as an empty record', (_cas, texte) => {
    const st = new StockageMemoire({ [cleIndex]: '{"ids":["x"]}', 'velaune:dossier:x': texte });
    expect(lireDossierStocke('x', st)).toEqual({ etat: 'erreur', dossier: null });
    expect(chargerDossiers(st, env)).toEqual({ dossiers: [], actif: null, illisibles: ['x'] });
  });

  it('reads an index that is not JSON, or has no ids list, as absent: nothing loads and the next save rebuilds it', () => {
    const st = new StockageMemoire({
      [cleIndex]: '{"ids":"a"}',
      'velaune:dossier:a': JSON.stringify(dossier('a')),
    });
    expect(chargerDossiers(st, env)).toEqual({ dossiers: [], actif: null, illisibles: [] });
    enregistrerDossiers([], null, [], st);
    expect(index(st)).toEqual({ schemaBac: 1, ids: ['a'], actifId: null });
  });
});

describe('the legacy single record', () => {
  const ancien = JSON.stringify({ profil: { prenom: 'Ancienne', nom: 'Version' }, journal: [] });

  it('moves into its own key and the index when no index exists, then the legacy key goes', () => {
    const st = new StockageMemoire({ [cleDossierCourant]: ancien });
    const charge = chargerDossiers(st, env);
    expect(charge.dossiers).toHaveLength(1);
    const { id, libelle } = charge.dossiers[0];
    expect(libelle).toBe('Ancienne Version');
    expect(st.getItem(cleDossierCourant)).toBeNull();
    expect(index(st)).toEqual({ schemaBac: 1, ids: [id], actifId: id });
    expect(charge.actif).toBe(0);
  });

  it('is left untouched when an index exists', () => {
    const st = new StockageMemoire({ [cleDossierCourant]: ancien, [cleIndex]: '{"ids":[]}' });
    expect(chargerDossiers(st, env).dossiers).toEqual([]);
    expect(st.getItem(cleDossierCourant)).toBe(ancien);
  });

  it('stays where it is when storage refuses the move', () => {
    const st = new StockageMemoire({ [cleDossierCourant]: ancien });
    st.quota = st.utilise + 10;
    chargerDossiers(st, env);
    expect(st.getItem(cleDossierCourant)).toBe(ancien);
    expect(st.getItem(cleIndex)).toBeNull();
  });
});

describe('when storage refuses writes', () => {
  it('leaves the stored version intact, remembers the failure for the id and reports every save as refused', () => {
    const st = new StockageMemoire();
    enregistrerDossiers([dossier('a')], 0, [], st);
    const avant = st.getItem('velaune:dossier:a');
    st.quota = st.utilise;
    const plus = dossier('a', 'a', { journal: [{ id: 'l1', montantNet: 900 }] });
    expect(enregistrerDossiers([plus], 0, [], st)).toBe(false);
    expect(st.getItem('velaune:dossier:a')).toBe(avant);
    // A record not written (a demonstration) still reports the earlier failure of that id.
    expect(ecrireDossier('a', { ...plus, demo: true }, st)).toBe(false);
    expect(ecrireDossier('b', { ...plus, demo: true }, st)).toBe(true);
    st.quota = Infinity;
    expect(enregistrerDossiers([plus], 0, [], st)).toBe(true);
    expect(ecrireDossier('a', { ...plus, demo: true }, st)).toBe(true);
  });

  it('gives up the oldest snapshots, of any record, before refusing a record write', () => {
    const st = new StockageMemoire();
    const grand = (id: string, n: number) => dossier(id, id, { journal: [{ id: 'l', ref: 'x'.repeat(n) }] });
    for (let t = 0; t < 4; t++) {
      prendreInstantane(grand('a', 100 + t), { now: 1_000_000 + t * 400_000 }, st);
      prendreInstantane(grand('b', 100 + t), { now: 1_100_000 + t * 400_000 }, st);
    }
    enregistrerDossiers([grand('a', 100)], 0, [], st);
    st.quota = st.utilise + 150;
    // Needs about 300 more units: the two or three oldest snapshots make way.
    expect(enregistrerDossiers([grand('a', 400)], 0, [], st)).toBe(true);
    expect(JSON.parse(st.getItem('velaune:dossier:a')!).journal[0].ref).toHaveLength(400);
    const restants = [...listerInstantanes('a', st), ...listerInstantanes('b', st)].map((s) => s.temps);
    expect(restants.length).toBeGreaterThanOrEqual(4);
    expect(restants.length).toBeLessThan(8);
    // The ones left are the newest.
    expect(Math.min(...restants)).toBeGreaterThan(1_400_000);
  });

  it('still refuses, with the stored version intact, when no snapshot is left to give up', () => {
    const st = new StockageMemoire();
    enregistrerDossiers([dossier('a')], 0, [], st);
    st.quota = st.utilise;
    expect(ecrireDossier('a', dossier('a', 'un prénom bien plus long'), st)).toBe(false);
    expect(JSON.parse(st.getItem('velaune:dossier:a')!).profil.prenom).toBe('a');
  });

  it('with no storage at all, reads give their defaults and writes refuse', () => {
    const st = new StockageMemoire({ [cleIndex]: '{"ids":["a"]}' });
    st.enPanne = true;
    expect(stockageDisponible(st)).toBe(false);
    expect(chargerDossiers(st, env)).toEqual({ dossiers: [], actif: null, illisibles: [] });
    expect(enregistrerDossiers([dossier('a')], 0, [], st)).toBe(false);
    expect(garderAvant('a', dossier('a'), st)).toBe(false);
    expect(lireAvant('a', st)).toBeNull();
    expect(chargerDossiers(null, env).dossiers).toEqual([]);
  });
});

describe('deletion and tombstones', () => {
  it('tombstones the id, removes its key and its index entry, moving the open id to the first left', () => {
    const st = new StockageMemoire();
    const liste = [dossier('a'), dossier('b'), dossier('c')];
    enregistrerDossiers(liste, 0, [], st);
    enregistrerDossiers(liste, 1, [], st);
    expect(supprimerDossierStocke('b', st)).toBe(true);
    expect(st.getItem('velaune:dossier:b')).toBeNull();
    expect(index(st)).toEqual({ schemaBac: 1, ids: ['a', 'c'], actifId: 'a' });
    expect([...lireTombes(st)]).toEqual(['b']);
    // The frame's list still holds it until it saves the shortened list: the tombstone keeps it out.
    enregistrerDossiers(liste, 0, [], st);
    expect(index(st).ids).toEqual(['a', 'c']);
    // Written again (a restore from the bin), it loses its tombstone and comes back at the next save.
    expect(ecrireDossier('b', liste[1], st)).toBe(true);
    enregistrerDossiers([liste[0], liste[1]], 1, [], st);
    expect(index(st).ids).toEqual(['a', 'b', 'c']);
    expect(lireTombes(st).size).toBe(0);
  });

  it('keeps the 200 most recent tombstones: the 201st drops the oldest', () => {
    const st = new StockageMemoire();
    for (let i = 0; i < 201; i++) poserTombe(`d${i}`, st);
    const tombes = JSON.parse(st.getItem(cleTombes)!);
    expect(tombes).toHaveLength(200);
    expect(tombes[0]).toBe('d1');
    expect(tombes[199]).toBe('d200');
  });
});

describe('the version kept before an import', () => {
  it('is kept per id, replaced by a later one, read back and forgotten', () => {
    const st = new StockageMemoire();
    expect(garderAvant('a', dossier('a', 'premier'), st)).toBe(true);
    expect(garderAvant('a', dossier('a', 'second'), st)).toBe(true);
    expect(lireAvant('a', st)).toEqual(dossier('a', 'second'));
    oublierAvant('a', st);
    expect(lireAvant('a', st)).toBeNull();
    expect(garderAvant('', dossier('a'), st)).toBe(false);
  });

  it('stays readable and removable on a full storage, and is written once snapshots make room', () => {
    const st = new StockageMemoire();
    garderAvant('a', dossier('a', 'avant'), st);
    prendreInstantane(dossier('b', 'b', { journal: [{ ref: 'x'.repeat(300) }] }), { now: 1 }, st);
    st.quota = st.utilise;
    expect(stockageDisponible(st)).toBe(false);
    expect(lireAvant('a', st)).toEqual(dossier('a', 'avant'));
    expect(garderAvant('a', dossier('a', 'un peu plus long'), st)).toBe(true);
    expect(listerInstantanes('b', st)).toEqual([]);
    oublierAvant('a', st);
    expect(lireAvant('a', st)).toBeNull();
  });
});

it('trierParModif puts the most recent first and records without a date last', () => {
  const liste = [
    { n: 1, d: { dateModif: '2024-01-01T00:00:00.000Z' } },
    { n: 2, d: {} },
    { n: 3, d: { dateModif: '2025-06-01T00:00:00.000Z' } },
  ];
  expect(trierParModif(liste, (x) => x.d).map((x) => x.n)).toEqual([3, 1, 2]);
  expect(liste.map((x) => x.n)).toEqual([1, 2, 3]);
});
