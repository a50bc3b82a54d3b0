import { describe, expect, it } from 'vitest';
import {
  anneesDuDialogue,
  basculerCoche,
  categorieSaisie,
  champsClassement,
  cocherAussi,
  etatInitial,
  lignesDuMois,
  lignesProposees,
  optionsSource,
  optionsTypeClassement,
} from './classement';
import { fichiersChoisis } from './documents';
import {
  categoriesDocuments,
  emetteursParDefaut,
  libelleSourceDocument,
  libelleTypeDocument,
} from './vocabulaire';

describe('first values of the dialog', () => {
  it('starts a new file from its own guess, the current year standing in for a missing one', () => {
    const [avis, photo] = fichiersChoisis(['/t/avis_imposition_2024.pdf', '/t/photo.png'], []);
    expect(etatInitial(avis, false, 2025)).toEqual({
      source: 'Impôts',
      type: "Avis d'imposition",
      annee: '2023',
      mois: '',
      montant: '',
      note: '',
      personneId: null,
      coches: [],
    });
    expect(etatInitial(photo, false, 2025)).toMatchObject({ source: '', type: '', annee: '2025', mois: '' });
  });

  it('starts an edition from the entry, with its linked lines ticked and the current year for an empty one', () => {
    const piece = {
      id: 'p',
      source: 'CAF',
      periode: { annee: '', mois: null },
      montant: '12',
      personneId: 'adulte2',
      ecritureId: 'l9',
    };
    expect(etatInitial(piece, true, 2025)).toEqual({
      source: 'CAF',
      type: '',
      annee: '2025',
      mois: '',
      montant: '12',
      note: '',
      personneId: 'adulte2',
      coches: ['l9'],
    });
  });

  it('returns "Autre" for an issuer or type left empty, trimmed texts, and the first tick as the link', () => {
    const etat = { ...etatInitial(fichiersChoisis(['/photo.png'], [])[0], false, 2025), montant: ' 5 € ' };
    expect(champsClassement({ ...etat, coches: ['b', 'a'], note: ' vu ' })).toEqual({
      source: 'Autre',
      type: 'Autre',
      periode: { annee: '2025', mois: '' },
      montant: '5 €',
      note: 'vu',
      personneId: null,
      ecritureIds: ['b', 'a'],
      ecritureId: 'b',
    });
    expect(champsClassement(etat).ecritureId).toBeNull();
  });

  it('offers the current year and the ten before, and keeps a year outside them', () => {
    expect(anneesDuDialogue(2025, '2025')).toEqual([
      '2025',
      '2024',
      '2023',
      '2022',
      '2021',
      '2020',
      '2019',
      '2018',
      '2017',
      '2016',
      '2015',
    ]);
    expect(anneesDuDialogue(2025, '2009')[0]).toBe('2009');
  });
});

describe('selects', () => {
  it('offers the issuers, then the user sources not offered, then the current issuer', () => {
    const [groupe] = optionsSource(
      ['Crédit Local', ...emetteursParDefaut],
      ['CAF', 'Syndic'],
      'Ancien bailleur',
    );
    expect(groupe.groupe).toBeNull();
    expect(groupe.options.slice(-3)).toEqual([
      { valeur: 'Autre', libelle: 'Autre' },
      { valeur: 'Syndic', libelle: 'Syndic' },
      { valeur: 'Ancien bailleur', libelle: 'Ancien bailleur' },
    ]);
    expect(groupe.options).toHaveLength(12);
  });

  it('groups the issuers and the open followed records in workspace mode', () => {
    const groupes = optionsSource(['CAF'], [], '', [{ id: 'd1', libelle: 'Sam Petit' }]);
    expect(groupes).toEqual([
      { groupe: 'proLume.docGrpOrganismes', options: [{ valeur: 'CAF', libelle: 'CAF' }] },
      { groupe: 'proLume.docGrpDossiers', options: [{ valeur: '__dossier__d1', libelle: 'Sam Petit' }] },
      { groupe: null, options: [] },
    ]);
  });

  it('offers the categories, the user types, then a guessed type', () => {
    const options = optionsTypeClassement(['Quittances', 'Banque'], 'Fiche de paye');
    expect(options.map((o) => o.valeur)).toEqual([...categoriesDocuments, 'Quittances', 'Fiche de paye']);
    expect(options[0].libelle).toBe('Fiches de paie');
  });

  it('reopens a document left as "Autre" on the category "Autres", offered once', () => {
    const etat = etatInitial({ id: 'p', type: 'Autre' }, true, 2025);
    expect(etat.type).toBe('Autres');
    expect(optionsTypeClassement([], etat.type).map((o) => o.valeur)).toEqual(categoriesDocuments);
  });

  it.each<[string, string, readonly string[], { valeur: string; nouveau: boolean } | null]>([
    [
      'a category by its label',
      'Fiches de paie',
      categoriesDocuments,
      { valeur: 'Fiches de paye', nouveau: false },
    ],
    ['a category in other case', '  banque ', categoriesDocuments, { valeur: 'Banque', nouveau: false }],
    [
      'a new type, cleaned',
      '  Quittances   EDF ',
      categoriesDocuments,
      { valeur: 'Quittances EDF', nouveau: true },
    ],
    [
      'the plural of letters among issuers',
      'COURRIERS',
      emetteursParDefaut,
      { valeur: 'Courrier', nouveau: false },
    ],
    ['an issuer by its label', 'impôts', emetteursParDefaut, { valeur: 'Impôts', nouveau: false }],
    ['nothing', '   ', categoriesDocuments, null],
  ])('categorieSaisie: %s', (_cas, saisie, liste, attendu) => {
    const libelle = liste === categoriesDocuments ? libelleTypeDocument : libelleSourceDocument;
    expect(categorieSaisie(saisie, liste, (v) => libelle(v))).toEqual(attendu);
  });
});

describe('income lines', () => {
  const journal = [
    { id: 'a', annee: 2024, mois: 2, ref: 'Paie B' },
    { id: 'b', annee: 2024, mois: 2, ref: 'Paie A' },
    { id: 'c', annee: 2024, mois: 5 },
    { id: 'd', annee: 2023, mois: 11 },
    { annee: 2024, mois: 1 },
    { id: 'e', mois: 0 },
  ];

  it('lists the lines of the chosen year, newest first then by reference', () => {
    expect(lignesProposees(journal, '2024', false, 2025).map((l) => l.id)).toEqual(['c', 'b', 'a']);
    expect(lignesProposees(journal, '2025', false, 2025).map((l) => l.id)).toEqual(['e']);
    expect(lignesProposees(journal, '2024', true, 2025).map((l) => l.id)).toEqual(['e', 'c', 'b', 'a', 'd']);
  });

  it('ticks in order, a whole month on top of what is ticked, and unticks', () => {
    const lignes = lignesProposees(journal, '2024', false, 2025);
    const duMois = lignesDuMois(lignes, '2024', 'mars').map((l) => l.id);
    expect(duMois).toEqual(['b', 'a']);
    expect(cocherAussi(['d', 'a'], duMois)).toEqual(['d', 'a', 'b']);
    expect(basculerCoche(basculerCoche(['d'], 'c'), 'd')).toEqual(['c']);
    expect(lignesDuMois(lignes, '2024', '')).toEqual([]);
  });
});
