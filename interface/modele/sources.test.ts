import { describe, expect, it } from 'vitest';
import {
  champMontantPrincipal,
  champsConserves,
  montantCompte,
  notesSaisie,
  sourceAutorisee,
  sourceDistingueBrutNet,
  sourcesAutorisees,
  sourcesRevenus,
  texteNote,
} from './sources';
import type { FonctionTraduction } from './types';

describe('income sources', () => {
  it('keeps the 19 sources in order and offers the nine not related to disability', () => {
    expect(Object.keys(sourcesRevenus)).toHaveLength(19);
    expect(sourcesAutorisees()).toEqual([
      'salaire',
      'interim',
      'activite',
      'chomage',
      'fonciers',
      'capital',
      'pension_alim',
      'prestations',
      'logement',
    ]);
    expect(Object.values(sourcesRevenus).filter((s) => s.invalidite)).toHaveLength(10);
  });

  it.each([
    ['ijss', false],
    ['salaire', true],
    ['autre', true],
    ['toString', true],
  ])('sourceAutorisee(%s) = %j', (cle, attendu) => {
    expect(sourceAutorisee(cle)).toBe(attendu);
  });

  it.each([
    ['an activity in services', { sourceKey: 'activite', montantBrut: 1000, regime: 'Services (BIC)' }, 500],
    ['an activity in sales', { sourceKey: 'activite', montantBrut: 1000, regime: 'Vente (BIC)' }, 290],
    ['an activity in BNC', { sourceKey: 'activite', montantBrut: 1000, regime: 'BNC (libéral)' }, 660],
    ['an activity at real cost', { sourceKey: 'activite', montantBrut: 1000, regime: 'Réel / autre' }, 1000],
    ['an activity of an unknown regime', { sourceKey: 'activite', montantBrut: 1000, regime: 'X' }, 1000],
    ['a salary', { sourceKey: 'salaire', montantBrut: '1 800' }, 1800],
    ['a salary without gross', { sourceKey: 'salaire' }, 0],
    ['a legacy amount', { sourceKey: 'chomage', montant: 950 }, 950],
  ])('montantCompte, %s', (_, ligne, attendu) => {
    expect(montantCompte(ligne).comptePourCPAM).toBeCloseTo(attendu, 10);
    expect(montantCompte(ligne).compte).toBe(true);
  });

  it('counts disability sources 0 and labels the free source', () => {
    expect(montantCompte({ sourceKey: 'pension', montantBrut: 900 })).toEqual({
      compte: false,
      comptePourCPAM: 0,
      label: 'Pension Sorelle',
      icon: '🏛️',
    });
    expect(montantCompte({ sourceKey: 'autre', montantBrut: 350, autreLabel: 'Vente de meubles' })).toEqual({
      compte: true,
      comptePourCPAM: 350,
      label: 'Vente de meubles',
      icon: '➕',
    });
    expect(montantCompte({ sourceKey: 'autre' }).label).toBe('Autre');
    expect(montantCompte(null)).toEqual({ compte: false, comptePourCPAM: 0, label: '', icon: '' });
  });

  it('tells which sources split gross and net', () => {
    expect([
      sourceDistingueBrutNet('salaire'),
      sourceDistingueBrutNet('prestations'),
      sourceDistingueBrutNet('autre'),
    ]).toEqual([true, false, true]);
    expect([champMontantPrincipal(true), champMontantPrincipal(false)]).toEqual(['net', 'montant']);
  });
});

describe('champsConserves', () => {
  const ligne = {
    id: 'l1',
    sourceKey: 'chomage',
    annee: 2025,
    mois: 3,
    montantBrut: 1,
    montantNet: 1,
    montant: 2,
    personne: 'adulte2',
    autreCompte: true,
    reclame: true,
    risqueReclamation: 'x',
    chomagePostInvalidite: 'oui',
    ijssVersement: 'v',
    _justifDocIds: ['p'],
  };

  it('keeps the id, the claim markers and the answers under the same source, dropping the person', () => {
    expect(champsConserves(ligne, { src: 'chomage' })).toEqual({
      id: 'l1',
      autreCompte: true,
      reclame: true,
      risqueReclamation: 'x',
      chomagePostInvalidite: 'oui',
      ijssVersement: 'v',
    });
  });

  it('drops the other-account answer and the sub-choices when the source changes', () => {
    expect(champsConserves(ligne, { src: 'salaire' })).toEqual({
      id: 'l1',
      reclame: true,
      risqueReclamation: 'x',
    });
  });

  it('follows the questions asked', () => {
    const questions = { sousChoixR341: true, autreCpam: true, personneFoyer: false };
    expect(champsConserves(ligne, { src: 'chomage', questions, estIeg: false })).toEqual({
      id: 'l1',
      personne: 'adulte2',
      reclame: true,
      risqueReclamation: 'x',
    });
    expect(champsConserves(ligne, { src: 'chomage', questions, estIeg: true })).toMatchObject({
      ijssVersement: 'v',
    });
    expect(champsConserves('x', { src: 'chomage' })).toEqual({});
  });
});

describe('entry notes', () => {
  it('translates a note, or writes the French text with bold markers', () => {
    const t: FonctionTraduction = (cle) =>
      cle === 'sai.notePied' ? 'Payments live in the **journal**.' : cle;
    expect(texteNote(t, notesSaisie.notePied)).toBe('Payments live in the **journal**.');
    expect(texteNote(t, notesSaisie.notePiece)).toBe(
      "Joignez la pièce si vous l'avez : c'est elle qui permet de **retrouver et vérifier ce montant plus tard**, sans tout rechercher. Vous pouvez aussi le faire après : la ligne restera modifiable.",
    );
    expect(texteNote(undefined, notesSaisie.noteMontants)).toBe(
      "Recopiez les deux montants de votre bulletin ou du relevé de l'organisme. **En cas de doute sur le brut, prenez celui que vous avez sous les yeux** : votre assistante sociale saura vous dire lequel retenir, et la ligne reste modifiable.",
    );
  });
});
