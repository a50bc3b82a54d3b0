import { describe, expect, it } from 'vitest';
import {
  avecLiens,
  bilanExtraction,
  delierLigne,
  documentLieA,
  documentsDeLigne,
  extrairePersonne,
  lierDocument,
  lignesLiees,
  piecesDuMembre,
  premierDocumentDeLigne,
  relierLigne,
  sansLien,
} from './liensPieces';

describe('links of a document', () => {
  it.each<[string, Record<string, unknown>, unknown[]]>([
    [
      'empty values and repeats dropped, first seen kept',
      { ecritureIds: ['', 'l1', null, 'l2', 'l1', 3, '3'] },
      ['l1', 'l2', 3],
    ],
    ['an empty list falls back to the old single link', { ecritureIds: [], ecritureId: 'l9' }, ['l9']],
    ['nothing at all', { ecritureIds: [], ecritureId: '' }, []],
  ])('%s', (_cas, doc, ids) => {
    expect(lignesLiees(doc)).toEqual(ids);
    expect(sansLien(doc)).toBe(ids.length === 0);
  });

  it('matches a line id given as a number with the same digits stored as text, and conversely', () => {
    expect(documentLieA({ ecritureIds: ['12'] }, 12)).toBe(true);
    expect(documentLieA({ ecritureId: 12 }, '12')).toBe(true);
    expect(documentLieA({ ecritureIds: ['12'] }, '')).toBe(false);
    expect(documentLieA(null, '12')).toBe(false);
  });

  const coffre = [
    { id: 'a', ecritureIds: ['l1', 'l2'], ecritureId: 'l1' },
    { id: 'b', ecritureId: 'l2' },
    { id: 'c' },
    null,
  ];

  it('finds the documents of a line in order', () => {
    expect(documentsDeLigne(coffre, 'l2').map((d) => (d as { id: string }).id)).toEqual(['a', 'b']);
    expect(premierDocumentDeLigne(coffre, 'l3')).toBeNull();
    expect(documentsDeLigne('x', 'l1')).toEqual([]);
  });

  it('sets links through a copy, leaving the other entries the very same objects', () => {
    expect(avecLiens({ id: 'c', n: 1 }, ['l3', '', 'l3'])).toEqual({
      id: 'c',
      n: 1,
      ecritureIds: ['l3'],
      ecritureId: 'l3',
    });
    const lie = lierDocument(coffre, 'c', ['l3']);
    expect(lie[2]).toEqual({ id: 'c', ecritureIds: ['l3'], ecritureId: 'l3' });
    expect(lie[0]).toBe(coffre[0]);
    expect(lierDocument(coffre, 'zz', ['l1']).every((d, i) => d === coffre[i])).toBe(true);
  });

  it('unlinks a line everywhere; an old single link ends empty', () => {
    const delie = delierLigne(coffre, 'l2');
    expect(delie[0]).toEqual({ id: 'a', ecritureIds: ['l1'], ecritureId: 'l1' });
    expect(delie[1]).toEqual({ id: 'b', ecritureIds: [], ecritureId: null });
    expect(delie[2]).toBe(coffre[2]);
    expect(delierLigne(coffre, 'l9').every((d, i) => d === coffre[i])).toBe(true);
  });

  it('relinks a saved line to the documents chosen in its entry dialog, and strips the proof fields', () => {
    const { coffre: apres, ligne } = relierLigne(
      coffre,
      { id: 'l2', _justifDocIds: ['c', 'absent'], montantNet: 5 },
      () => 'neuf',
    );
    expect(ligne).toEqual({ id: 'l2', montantNet: 5 });
    expect(apres.map((d) => (d ? lignesLiees(d) : null))).toEqual([['l1'], [], ['l2'], null]);
    // An empty choice removes the line from every document.
    const vide = relierLigne(coffre, { id: 'l1', _justifDocIds: [] }, () => 'neuf');
    expect(vide.coffre.map((d) => (d ? lignesLiees(d) : null))).toEqual([['l2'], ['l2'], [], null]);
    // A new line gets an id; the single-document field works the same.
    const neuve = relierLigne(coffre, { _justifDocId: 'b' }, () => 'l7');
    expect(neuve.ligne).toEqual({ id: 'l7' });
    expect(lignesLiees(neuve.coffre[1])).toEqual(['l2', 'l7']);
    // Without either field nothing changes.
    const rien = relierLigne(coffre, { id: 'l1' }, () => 'x');
    expect(rien.coffre).toBe(coffre);
  });
});

describe('a member extract', () => {
  const dossier = {
    id: 'd_1',
    libelle: 'Famille Martin',
    profil: {
      prenom: 'Léa',
      nom: 'Martin',
      foyer: {
        adulte2: { id: 'x-autre', prenom: 'Sam', nom: 'Martin' },
        enfants: [{ id: 'e1', prenom: 'Noé' }],
        anciens: [{ id: 'p1', prenom: 'Jo', nom: 'Ancien' }],
      },
    },
    journal: [
      { id: 'm1', personne: 'adulte2' },
      { id: 'o1', personne: 'adulte1' },
      { id: 'f1', personne: 'foyer' },
      { id: 's1' },
      { id: 'm2', personne: 'adulte2', _justifDocIds: ['nomme'] },
    ],
    revModele: [{ personne: 'adulte2', montant: 900 }, { personne: 'adulte1' }],
    coffre: [
      { id: 'attribue', personneId: 'adulte2', type: 'Banque' },
      { id: 'mixte', ecritureIds: ['m1', 'o1'] },
      { id: 'autre', ecritureIds: ['o1'] },
      { id: 'foyer', ecritureIds: ['f1'], type: 'CAF', montant: 12, sousDossier: 'x' },
      { id: 'libre' },
      { id: 'nomme' },
      { id: 'ailleurs', personneId: 'adulte1', ecritureIds: ['m1'] },
    ],
  };

  it('sorts the documents: by default, to settle, and neither', () => {
    const r = piecesDuMembre(dossier, 'adulte2', ['libre']);
    expect(r.dOffice.map((p) => p.id)).toEqual(['attribue', 'mixte', 'nomme']);
    expect(r.aPreciser.map((p) => p.id)).toEqual(['foyer', 'libre']);
    expect(r.coffre.map((p) => p.id)).toEqual(['attribue', 'mixte', 'nomme', 'libre']);
    expect(r.journal.map((l) => l.id)).toEqual(['m1', 'm2']);
    expect(r.revModele).toEqual([{ personne: 'adulte2', montant: 900 }]);
    expect(r.sansPersonne).toBe(1);
  });

  it('builds a record in the member name with only the chosen documents, types mapped', () => {
    const e = extrairePersonne(dossier, 'adulte2', { aujourdhui: '2025-03-05', enPlus: ['foyer'] });
    expect(e.profil).toMatchObject({ prenom: 'Sam', nom: 'Martin' });
    expect(e.libelle).toBe('Sam Martin');
    expect(e.id).toMatch(/^d_/);
    expect([e.journal, e.revModele, e.depenses.modele, e.depenses.snapshots]).toEqual([[], [], [], {}]);
    expect(e.coffre).toEqual([
      { id: 'attribue', type: 'Relevé / décompte', personneId: 'adulte1', typeOrigineLumesse: 'Banque' },
      { id: 'mixte', personneId: 'adulte1', typeOrigineLumesse: undefined, type: 'Autre' },
      { id: 'nomme', personneId: 'adulte1', typeOrigineLumesse: undefined, type: 'Autre' },
      { id: 'foyer', type: 'Notification / décision', personneId: 'adulte1', typeOrigineLumesse: 'CAF' },
    ]);
    expect(e.extraitDe).toEqual({
      dossierId: 'd_1',
      dossierLibelle: 'Famille Martin',
      personneId: 'adulte2',
      le: '2025-03-05',
    });
  });

  it('takes the holder name for "adulte1", and empty names for a member not in the household', () => {
    expect(extrairePersonne(dossier, 'adulte1').profil).toMatchObject({ prenom: 'Léa', nom: 'Martin' });
    expect(extrairePersonne(dossier, 'p1').profil).toMatchObject({ prenom: 'Jo', nom: 'Ancien' });
    const inconnu = extrairePersonne({ ...dossier, id: undefined }, 'zz');
    expect(inconnu.profil).toMatchObject({ prenom: '', nom: '' });
    expect(inconnu.libelle).toBe('Mon dossier');
    expect((inconnu.extraitDe as { dossierId: unknown }).dossierId).toBeNull();
  });
});

describe('bilanExtraction', () => {
  it.each<[string, unknown, object]>([
    ['no result', null, { ton: 'warn', cle: 'fichierLume.msgExportEchec' }],
    ['a failure', { ok: false }, { ton: 'warn', cle: 'fichierLume.msgExportEchec' }],
    [
      'a browser download, whatever its documents',
      { ok: true, web: true, nbDocuments: 3 },
      { ton: 'warn', cle: 'fichierLume.passerFaitWeb' },
    ],
    [
      'a saved file with documents',
      { ok: true, nbDocuments: 2, manquants: [] },
      { ton: 'ok', cle: 'fichierLume.passerFait', n: 2 },
    ],
    [
      'a saved file with some missing',
      { ok: true, nbDocuments: 2, manquants: ['a'] },
      { ton: 'warn', cle: 'fichierLume.passerFait', n: 2 },
    ],
    [
      'a saved file with no document',
      { ok: true, nbDocuments: 0 },
      { ton: 'warn', cle: 'fichierLume.passerFaitVide', n: 0 },
    ],
  ])('%s', (_cas, resultat, attendu) => {
    expect(bilanExtraction(resultat)).toEqual(attendu);
  });
});
