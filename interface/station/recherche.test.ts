import { describe, expect, it } from 'vitest';
import type { Dossier } from '../modele/types';
import {
  chercherParReference,
  listesStation,
  preparerRequete,
  rechercher,
  texteRecherche,
  trierResultats,
  trouverDans,
  type Resultat,
} from './recherche';

function d(champs: Record<string, unknown>, profil: Record<string, unknown> = {}): Dossier {
  return { profil: { prenom: '', nom: '', ...profil }, journal: [], ...champs } as unknown as Dossier;
}

describe('listesStation', () => {
  const dossiers = [
    d({ id: 'a', dateModif: '2025-01-01' }),
    d({ id: 'demo1', demo: true }),
    d({ id: 'b', dateModif: '2025-03-01' }),
    d({ id: 'c', archive: { depuis: '2025-01-01', jusqua: '2030-01-01' } }),
    null,
    d({ id: 'd' }),
    d({ id: 'demo2', demo: true, archive: { jusqua: '2020-01-01' } }),
  ];
  const l = listesStation(dossiers as Dossier[]);
  const ids = (liste: { dossier: Dossier }[]) => liste.map((e) => e.dossier.id);

  it.each([
    ['actifs', ['a', 'b', 'd']],
    ['archives', ['c']],
    ['comptes', ['a', 'demo1', 'b', 'd', 'demo2']],
    ['listes', ['b', 'a', 'd', 'demo1', 'demo2']],
  ] as const)('%s', (liste, attendu) => {
    expect(ids(l[liste])).toEqual(attendu);
  });

  it('keeps each record with its position in the frame list', () => {
    expect(l.archives[0]!.index).toBe(3);
    expect(l.listes.map((e) => e.index)).toEqual([2, 0, 5, 1, 6]);
  });
});

describe('chercherParReference', () => {
  const martin = d(
    {},
    {
      prenom: 'Léa',
      nom: 'MARTIN',
      refDossier: ' AB 12 34 ',
      refDossierOrganisme: ' CAF ',
      autresReferences: [
        { ref: '  ', organisme: 'X' },
        { ref: 'ab1234', organisme: 'Pôle' },
        { ref: 'ZZ-9', organisme: '' },
      ],
    },
  );

  it.each([
    ['léa', { par: 'nom' }],
    ['  MART ', { par: 'nom' }],
    ['ab1234', { par: 'ref', ref: 'AB 12 34', organisme: 'CAF', exacte: true }],
    ['AB12', { par: 'ref', ref: 'AB 12 34', organisme: 'CAF', exacte: false }],
    ['zz-9', { par: 'ref', ref: 'ZZ-9', organisme: null, exacte: true }],
    ['   ', null],
    ['inconnu', null],
  ])('"%s" gives %j', (texte, attendu) => {
    expect(chercherParReference(martin, texte)).toEqual(attendu);
  });

  it('reads a changed record anew: the new revision is found by its new name and reference', () => {
    expect(chercherParReference(martin, 'léa')).toEqual({ par: 'nom' });
    const renomme = { ...martin, profil: { ...martin.profil, prenom: 'Inès', refDossier: 'QQ 77' } };
    expect(chercherParReference(renomme, 'léa')).toBeNull();
    expect(chercherParReference(renomme, 'inès')).toEqual({ par: 'nom' });
    expect(chercherParReference(renomme, 'qq77')).toMatchObject({ par: 'ref', ref: 'QQ 77', exacte: true });
    expect(chercherParReference(martin, 'léa')).toEqual({ par: 'nom' });
  });

  it('lets a later exact reference win over an earlier partial one', () => {
    const x = d(
      {},
      { refDossier: 'AB 12 345', autresReferences: [{ ref: 'a b 1 2 3 4', organisme: 'MDPH' }] },
    );
    expect(chercherParReference(x, 'AB1234')).toEqual({
      par: 'ref',
      ref: 'a b 1 2 3 4',
      organisme: 'MDPH',
      exacte: true,
    });
  });

  it('cuts the organisation of the own reference to 80 characters', () => {
    const x = d({}, { refDossier: 'R1', refDossierOrganisme: 'o'.repeat(100) });
    const r = chercherParReference(x, 'r1');
    expect(r?.par === 'ref' && r.organisme?.length).toBe(80);
  });
});

describe('searching a French caseload', () => {
  const elodie = d(
    {},
    { prenom: 'Élodie', nom: 'DUPONT', refDossier: 'AS-2026-107', refDossierOrganisme: 'CCAS' },
  );
  const awa = d(
    {},
    { prenom: 'Awa', nom: 'TRAORÉ', autresReferences: [{ ref: '1.84.07.75', organisme: 'CPAM' }] },
  );
  const nadia = d({}, { prenom: 'Nadia', nom: 'MARTIN' });
  const parRef = (ref: string, organisme: string | null, exacte: boolean) => ({
    par: 'ref',
    ref,
    organisme,
    exacte,
  });

  it.each([
    ['elodie', elodie, { par: 'nom' }],
    ['ÉLODIE dupont', elodie, { par: 'nom' }],
    ['traore', awa, { par: 'nom' }],
    ['martin nadia', nadia, { par: 'nom' }],
    ['  nad   MART ', nadia, { par: 'nom' }],
    ['AS 2026 107', elodie, parRef('AS-2026-107', 'CCAS', true)],
    ['as.2026', elodie, parRef('AS-2026-107', 'CCAS', false)],
    ['as2026107', elodie, parRef('AS-2026-107', 'CCAS', true)],
    ['18407', awa, parRef('1.84.07.75', 'CPAM', false)],
    // Words split between the name and a reference.
    ['dupont 107', elodie, parRef('AS-2026-107', 'CCAS', false)],
    ['nadia dupont', nadia, null],
    ['martin 107', nadia, null],
    ['elodie', nadia, null],
    [' - . ', elodie, null],
  ] as const)('"%s"', (texte, dossier, attendu) => {
    expect(chercherParReference(dossier, texte)).toEqual(attendu);
  });

  it('reads a prepared search against a text computed once per record', () => {
    const texte = texteRecherche(elodie);
    expect(texte).toEqual({
      nom: 'elodie dupont',
      references: [{ ref: 'AS-2026-107', organisme: 'CCAS', compacte: 'as2026107' }],
    });
    expect(trouverDans(texte, preparerRequete('Dupont Élodie'))).toEqual({ par: 'nom' });
  });
});

describe('trierResultats and rechercher', () => {
  it('orders exact real, other real, exact demonstration, other demonstration; ties in list order', () => {
    const r = (id: string, demo: boolean, exacte: boolean | null): Resultat => ({
      dossier: d({ id, demo }),
      index: 0,
      trouve: exacte === null ? { par: 'nom' } : { par: 'ref', ref: id, organisme: null, exacte },
    });
    const liste = [
      r('dN', true, null),
      r('rN', false, null),
      r('dE', true, true),
      r('rP', false, false),
      r('rE', false, true),
    ];
    expect(trierResultats(liste).map((x) => x.dossier.id)).toEqual(['rE', 'rN', 'rP', 'dE', 'dN']);
  });

  it('lists an exact reference before a name match', () => {
    const entrees = [
      { dossier: d({ id: 'nom' }, { prenom: 'Ab1234', nom: 'X' }), index: 0 },
      { dossier: d({ id: 'ref' }, { prenom: 'Yves', refDossier: 'AB 12 34' }), index: 1 },
    ];
    expect(rechercher(entrees, 'ab1234').map((x) => x.dossier.id)).toEqual(['ref', 'nom']);
    expect(rechercher(entrees, ' ').map((x) => x.dossier.id)).toEqual(['nom', 'ref']);
  });
});
