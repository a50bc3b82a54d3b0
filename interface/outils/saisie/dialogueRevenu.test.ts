import { describe, expect, it } from 'vitest';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import {
  aideMontants,
  apercuCompte,
  brutConseille,
  choisirActivite,
  construireLigne,
  documentsDeCourriers,
  etatInitial,
  etatSuivant,
  legendeBrut,
  manqueAvantEnregistrement,
  montantValide,
  peutEnregistrer,
  piecesOffertes,
  rappelMontants,
  sourcesOffertes,
  tauxPourcent,
  type EtatSaisie,
} from './dialogueRevenu';

const maintenant = new Date(2025, 5, 15, 12);
const profil = (plus: Partial<Profil> = {}) =>
  ({
    srcSalaire: false,
    srcInterim: false,
    srcIndep: false,
    srcChomage: false,
    activites: [],
    ...plus,
  }) as Partial<Profil>;
const neuf = (plus: Partial<EtatSaisie> = {}, p = profil()): EtatSaisie => ({
  ...etatInitial(p, [], null, maintenant),
  ...plus,
});

describe('sources offered', () => {
  it('with no switch on: only the free source first, every offered source under "all sources"', () => {
    expect(sourcesOffertes(profil())).toEqual({
      premieres: [],
      autres: [
        'salaire',
        'interim',
        'activite',
        'chomage',
        'fonciers',
        'capital',
        'pension_alim',
        'prestations',
        'logement',
      ],
    });
  });

  it('puts the switched-on sources first, in their fixed order', () => {
    expect(sourcesOffertes(profil({ srcChomage: true, srcSalaire: true }))).toEqual({
      premieres: ['salaire', 'chomage'],
      autres: ['interim', 'activite', 'fonciers', 'capital', 'pension_alim', 'prestations', 'logement'],
    });
  });
});

describe('amount rules', () => {
  it.each([
    ['12', true],
    ['0', true],
    ['1 234,56', true],
    ['12 €', true],
    ['', false],
    ['€', false],
    ['abc', false],
    ['-5', false],
  ])('the amount text %j is valid: %s', (texte, attendu) => {
    expect(montantValide(texte)).toBe(attendu);
  });

  it.each([
    ['no source', { source: null, net: '1200' }, false, 'sai.manqueSource'],
    ['a salary without net', { source: 'salaire', brut: '2000' }, false, 'sai.manqueNet'],
    ['a salary with a net and no gross', { source: 'salaire', net: '1550' }, true, null],
    ['family benefits with the gross alone', { source: 'prestations', brut: '138' }, true, null],
    ['family benefits with only a net', { source: 'prestations', net: '138' }, false, 'sai.manqueMontant'],
    ['the free source needs its net', { source: 'autre', brut: '350' }, false, 'sai.manqueNet'],
    ['a source outside the table needs its net', { source: 'loterie', net: '5' }, true, null],
  ])('%s', (_cas, plus, peut, manque) => {
    const etat = neuf(plus as Partial<EtatSaisie>);
    expect(peutEnregistrer(etat)).toBe(peut);
    expect(manqueAvantEnregistrement(etat)).toBe(manque);
  });

  it.each([
    ['salaire', 'Services (BIC)', 'sai.capBrutSS', 'sai.hintBulletin', true],
    ['interim', 'Services (BIC)', 'sai.capBrutSS', 'sai.hintBulletin', true],
    ['chomage', 'Services (BIC)', 'sai.capBrut', 'sai.hintBrutNet', false],
    ['autre', 'Services (BIC)', 'sai.capBrut', 'sai.hintBrutNet', false],
    ['prestations', 'Services (BIC)', 'sai.capMontant', 'sai.hintUnMontant', false],
    ['activite', 'Services (BIC)', 'sai.capCa', 'sai.hintBrutNet', true],
    ['activite', 'Réel / autre', 'sai.capBenefice', 'sai.hintReel', false],
    ['pension', 'Services (BIC)', 'sai.capBrut', 'sai.hintBrutPension', false],
  ])('%s (%s): caption %s, hint %s, gross advised %s', (source, regime, legende, aide, conseille) => {
    const etat = neuf({ source, regime });
    expect(legendeBrut(etat)).toBe(legende);
    expect(aideMontants(etat)).toBe(aide);
    expect(brutConseille(etat)).toBe(conseille);
  });

  it('reminds of the gross only when the net is there and the advised gross is not', () => {
    expect(rappelMontants(neuf({ source: 'salaire', net: '1550' }))).toEqual(['sai.rappelBrut']);
    expect(rappelMontants(neuf({ source: 'salaire', net: '1550', brut: '2000' }))).toEqual([]);
    expect(rappelMontants(neuf({ source: 'salaire' }))).toEqual([]);
    expect(rappelMontants(neuf({ source: 'activite', net: '800' }))).toEqual([
      'sai.rappelCa',
      'sai.rappelCaTrimestre',
    ]);
    expect(rappelMontants(neuf({ source: 'chomage', net: '800' }))).toEqual([]);
  });

  it('previews what the line counts for, once it can be saved with a gross', () => {
    expect(apercuCompte(neuf({ source: 'salaire', brut: '2000' }))).toBeNull();
    expect(
      apercuCompte(neuf({ source: 'activite', brut: '1000', net: '700', regime: 'Services (BIC)' })),
    ).toMatchObject({
      compte: true,
      comptePourCPAM: 500,
    });
    expect(
      apercuCompte(neuf({ source: 'autre', brut: '350', net: '350', autreLabel: 'Bourse' })),
    ).toMatchObject({
      compte: true,
      comptePourCPAM: 350,
      label: 'Bourse',
    });
    expect(tauxPourcent('Vente (BIC)')).toBe(71);
    expect(tauxPourcent('Réel / autre')).toBe(0);
  });
});

describe('initial state', () => {
  const activites = [
    { alias: 'Atelier', regime: 'Vente (BIC)', couleur: '#f00' },
    { alias: 'Cours', regime: 'BNC (libéral)', couleur: '#0f0' },
  ];

  it('for a new line: the current month and year, the first activity and its regime', () => {
    expect(etatInitial(profil({ activites }), [], null, maintenant)).toMatchObject({
      source: null,
      mois: 5,
      annee: 2025,
      activite: 0,
      regime: 'Vente (BIC)',
      pieces: [],
      etape: 1,
    });
    expect(etatInitial(profil(), [], null, maintenant)).toMatchObject({
      activite: null,
      regime: 'Services (BIC)',
    });
  });

  it('for an edited line: its amounts rewritten, its activity by alias, its linked documents', () => {
    const ligne: LigneJournal = {
      id: 'l1',
      sourceKey: 'activite',
      annee: 2012,
      mois: 1,
      montantBrut: 1234.5,
      montantNet: '980',
      activite: 'Cours',
      regime: 'Réel / autre',
    };
    const coffre = [{ id: 'a', ecritureIds: ['l1'] }, { id: 'b' }, { id: 'c', ecritureId: 'l1' }];
    const etat = etatInitial(profil({ activites }), coffre, ligne, maintenant);
    expect(etat).toMatchObject({
      source: 'activite',
      brut: '1\u202f234,5',
      net: '980',
      annee: 2012,
      mois: 1,
      activite: 1,
      regime: 'Réel / autre',
      pieces: ['a', 'c'],
    });
  });

  it('for an edited line without gross: empty boxes, never "NaN"', () => {
    const etat = etatInitial(profil(), [], { id: 'x', sourceKey: 'salaire', montantNet: null }, maintenant);
    expect(etat.brut).toBe('');
    expect(etat.net).toBe('');
  });

  it('choosing an activity sets its regime', () => {
    const etat = choisirActivite(neuf({}, profil({ activites })), profil({ activites }), 1);
    expect(etat).toMatchObject({ source: 'activite', activite: 1, regime: 'BNC (libéral)' });
  });
});

describe('the line handed to the save', () => {
  it('builds a new salary line with its proofs', () => {
    const etat = neuf({
      source: 'salaire',
      brut: '2 000',
      net: '1 550,20',
      mois: 2,
      annee: 2025,
      date: '2025-04-02',
      ref: 'Bulletin',
      personne: 'adulte1',
      pieces: ['d1', 'd2'],
    });
    expect(construireLigne(etat, profil(), null)).toEqual({
      sourceKey: 'salaire',
      mois: 2,
      annee: 2025,
      date: '2025-04-02',
      ref: 'Bulletin',
      montantBrut: 2000,
      montantNet: 1550.2,
      personne: 'adulte1',
      _justifDocIds: ['d1', 'd2'],
    });
  });

  it('saves family benefits with the gross alone', () => {
    const ligne = construireLigne(neuf({ source: 'prestations', brut: '138' }), profil(), null);
    expect(ligne.montantBrut).toBe(138);
    expect('montantNet' in ligne).toBe(false);
  });

  it('names the free source "Autre" when the user gave no name', () => {
    expect(construireLigne(neuf({ source: 'autre', net: '50' }), profil(), null).autreLabel).toBe('Autre');
    expect(
      construireLigne(neuf({ source: 'autre', net: '50', autreLabel: 'Bourse' }), profil(), null).autreLabel,
    ).toBe('Bourse');
  });

  it('keeps what the dialog does not show, drops the person for "À préciser", keeps the claim markers', () => {
    const edite: LigneJournal = {
      id: 'l9',
      sourceKey: 'salaire',
      annee: 2019,
      mois: 4,
      montantBrut: 1800,
      montantNet: 1400,
      montant: 1800,
      personne: 'adulte2',
      risqueReclamation: true,
      reclame: '2025-01-01',
      noteInterne: 'garde',
      _justifDocId: 'vieux',
    };
    const etat = { ...etatInitial(profil(), [], edite, maintenant), personne: '', brut: '' };
    const ligne = construireLigne(etat, profil(), edite);
    expect(ligne).toEqual({
      id: 'l9',
      sourceKey: 'salaire',
      annee: 2019,
      mois: 4,
      date: '',
      ref: '',
      montantNet: 1400,
      risqueReclamation: true,
      reclame: '2025-01-01',
      noteInterne: 'garde',
      _justifDocIds: [],
    });
  });

  it("self-employed: the chosen activity, or the edited line's own when the profile has none", () => {
    const activites = [{ alias: 'Atelier', regime: 'Vente (BIC)', couleur: '#f00' }];
    const avec = construireLigne(
      neuf({ source: 'activite', net: '1', activite: 0, regime: 'Vente (BIC)' }),
      profil({ activites }),
      null,
    );
    expect(avec).toMatchObject({ regime: 'Vente (BIC)', activite: 'Atelier', couleur: '#f00' });
    const edite: LigneJournal = {
      id: 'x',
      sourceKey: 'activite',
      activite: 'Ancienne',
      couleur: '#00f',
      regime: 'CIPAV',
    };
    const sans = construireLigne(
      { ...etatInitial(profil(), [], edite, maintenant), net: '3' },
      profil(),
      edite,
    );
    expect(sans).toMatchObject({ regime: 'CIPAV', activite: 'Ancienne', couleur: '#00f' });
    const nouvelle = construireLigne(neuf({ source: 'activite', net: '3' }), profil(), null);
    expect(nouvelle).toMatchObject({ regime: 'Services (BIC)', activite: '' });
    expect('couleur' in nouvelle).toBe(false);
  });

  it('"save and add" keeps source, month, person and names, clears amounts, reference and proofs', () => {
    const etat = neuf({
      source: 'salaire',
      brut: '1',
      net: '2',
      ref: 'r',
      pieces: ['d'],
      personne: 'adulte1',
      mois: 3,
      etape: 4,
    });
    expect(etatSuivant(etat, true)).toMatchObject({
      source: 'salaire',
      brut: '',
      net: '',
      ref: '',
      pieces: [],
      personne: 'adulte1',
      mois: 3,
      etape: 2,
    });
    expect(etatSuivant(etat, false).etape).toBe(4);
  });
});

describe('documents offered', () => {
  const coffre: PieceCoffre[] = [
    { id: 'libre', periode: { annee: '2024', mois: 'mars' } },
    { id: 'autreLigne', ecritureIds: ['l2'] },
    { id: 'cetteLigne', ecritureIds: ['l1', 'l3'], periode: { annee: 2025 } },
    { id: 'duMois', periode: { annee: '2025', mois: 'juin' } },
    { id: 'courrier' },
    { id: 'envoye' },
    { id: 'attache' },
    { id: 'autreMois', periode: { annee: '2025', mois: 'mai' } },
  ];
  const lettres = documentsDeCourriers(
    [{ docId: 'courrier' }, { docId: '' }],
    [{ docId: 'envoye' }],
    undefined,
  );

  it('offers free ones and those of this line, the chosen month (or its year) first', () => {
    expect(piecesOffertes(coffre, 'l1', ['attache'], lettres, 2025, 5).map((d) => d.id)).toEqual([
      'cetteLigne',
      'duMois',
      'libre',
      'autreMois',
    ]);
  });

  it('for a new line, never a document already linked to a line', () => {
    expect(piecesOffertes(coffre, undefined, [], lettres, 2024, 2).map((d) => d.id)).toEqual([
      'libre',
      'duMois',
      'attache',
      'autreMois',
    ]);
  });
});
