import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { FonctionTraduction } from '../modele/types';
import {
  basculerRappel,
  enregistrerContrat,
  ficheContrat,
  intentionEcrire,
  libelleContrat,
  libelleTypeContrat,
  nouvelIdContrat,
  personneContrat,
  retirerContrat,
  typesContrat,
} from './contrats';

describe('typesContrat', () => {
  it('lists the nine types in the order of the selector', () => {
    expect(typesContrat.map((t) => t.cle)).toEqual([
      'auto',
      'habitation',
      'sante',
      'tel',
      'internet',
      'energie',
      'eau',
      'abonnement',
      'autre',
    ]);
  });

  const t: FonctionTraduction = (cle) => (cle === 'contrats.typeEau' ? 'Water' : cle);

  it.each([
    ['a translated type', 'eau', 'Water'],
    ['an untranslated type of the table', 'sante', 'Mutuelle / santé'],
    ['a type outside the table shows its key', 'velo', 'velo'],
    ['no type', undefined, 'Autre contrat'],
  ])('libelleTypeContrat: %s', (_, type, libelle) => {
    expect(libelleTypeContrat(t, type)).toBe(libelle);
  });

  it('labels a contract with its supplier', () => {
    expect(libelleContrat(undefined, { type: 'energie', fournisseur: ' Éco Énergie ' })).toBe(
      'Énergie (Éco Énergie)',
    );
    expect(libelleContrat(undefined, { type: 'auto', fournisseur: '' })).toBe('Assurance auto');
  });
});

describe('ficheContrat', () => {
  it('trims every text and reads the household as no person', () => {
    expect(
      ficheContrat({
        type: 'tel',
        fournisseur: '  Opérateur ',
        refClient: ' 12 ',
        echeance: '2025-09-01',
        rappel: true,
        ouFactures: ' espace client ',
        personneId: 'foyer',
        note: ' ',
      }),
    ).toEqual({
      fiche: {
        type: 'tel',
        fournisseur: 'Opérateur',
        refClient: '12',
        ouFactures: 'espace client',
        note: '',
        echeance: '2025-09-01',
        rappel: true,
        personneId: null,
      },
      vide: false,
    });
  });

  it.each([
    ['only a type and the reminder', { type: 'auto', rappel: true, personneId: 'adulte1' }, true],
    ['blank texts', { type: 'auto', fournisseur: '  ', note: '\n' }, true],
    ['a date alone', { echeance: '2025-01-01' }, false],
    ['a note alone', { note: 'à résilier' }, false],
  ])('is empty with %s: %s', (_, form, vide) => {
    expect(ficheContrat(form).vide).toBe(vide);
  });

  it('defaults the type to "autre"', () => {
    expect(ficheContrat({ fournisseur: 'X' }).fiche.type).toBe('autre');
  });
});

describe('the list of contracts', () => {
  const liste = [
    { id: 'ct_1', type: 'auto', fournisseur: 'A', rappel: false, ajoutParAilleurs: 1 },
    { id: 'ct_2', type: 'eau', fournisseur: 'B', rappel: true },
  ];
  const fiche = ficheContrat({ type: 'habitation', fournisseur: 'C' }).fiche;

  it('saves over the contract being edited, keeping its other fields', () => {
    const r = enregistrerContrat(liste, 'ct_1', fiche, 'inutile');
    expect(r[0]).toEqual({ id: 'ct_1', ajoutParAilleurs: 1, ...fiche });
    expect(r[1]).toBe(liste[1]);
  });

  it('appends a new contract under its new id', () => {
    const id = nouvelIdContrat(envAu(2025, 4, 15));
    expect(id).toMatch(/^ct_[0-9a-z]{8}[0-9a-z]{6}$/);
    const r = enregistrerContrat(liste, null, fiche, id);
    expect(r).toHaveLength(3);
    expect(r[2]).toEqual({ id, ...fiche });
  });

  it('turns a reminder on or off and removes a contract', () => {
    expect(basculerRappel(liste, 'ct_1', true)[0].rappel).toBe(true);
    const inchange = basculerRappel(liste, 'ct_2', true);
    expect(inchange[1]).toBe(liste[1]);
    expect(retirerContrat(liste, 'ct_1').map((c) => c.id)).toEqual(['ct_2']);
  });

  it('addresses a letter to the supplier, or to the type when there is none', () => {
    expect(intentionEcrire({ type: 'auto', fournisseur: ' ', refClient: ' AZ-1 ' })).toEqual({
      dest: 'libre',
      libreNom: 'Assurance auto',
      libreRef: 'AZ-1',
    });
    expect(intentionEcrire({ type: 'eau', fournisseur: 'Eaux du Nord' }).libreNom).toBe('Eaux du Nord');
  });
});

describe('personneContrat', () => {
  const profil = {
    prenom: 'Lina',
    nom: 'Martin',
    foyer: { adulte2: null, enfants: [], autresPersonnes: [], anciens: [] },
  };
  it.each([
    ['the holder', 'adulte1', 'Lina Martin'],
    ['the household', 'foyer', 'Foyer'],
    ['no one', null, 'Foyer'],
    ['a second adult no longer there', 'adulte2', 'Ancien 2e adulte'],
    ['anyone else no longer there', 'e_9', 'Ancienne personne du foyer'],
  ])('%s', (_, id, libelle) => {
    expect(personneContrat(undefined, profil, id)).toBe(libelle);
  });
});
