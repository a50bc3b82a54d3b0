import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { PieceCoffre } from '../modele/types';
import {
  badgeLien,
  comparerDossier,
  emetteursConnus,
  emetteursProposes,
  extensionAcceptee,
  fichiersDeposes,
  filtrerPieces,
  filtresVides,
  formeFiltreSources,
  indexerPieces,
  nomDeChemin,
  nouvelIdPiece,
  optionsTypeFiltre,
  personnesDuFiltre,
  pieceClassee,
  pieceModifiee,
  remettrePiece,
  retirerPiece,
  sourcesDistinctes,
  type ChampsClassement,
} from './documents';
import { categoriesDocuments, emetteursParDefaut } from './vocabulaire';

const piece = (id: string, champs: Partial<PieceCoffre> = {}): PieceCoffre => ({
  id,
  nomFichier: `${id}.pdf`,
  source: 'Autre',
  type: 'Autre',
  ...champs,
});

describe('files of the folder and picked paths', () => {
  it.each([
    ['/home/léa/Documents/Fiche paie.PDF', 'Fiche paie.PDF'],
    ['C:\\Users\\lea\\scan.jpg', 'scan.jpg'],
    ['scan.jpg', 'scan.jpg'],
    ['/home/lea/', '/home/lea/'],
  ])('nomDeChemin(%j) = %j', (chemin, nom) => {
    expect(nomDeChemin(chemin)).toBe(nom);
  });

  it.each([
    ['a.pdf', true],
    ['a.JPEG', true],
    ['a.HeIc', true],
    ['a.webp', true],
    ['archive.zip', false],
    ['/home/lea/Documents', false],
    ['/home/lea/dossier.pdf/notes', false],
    ['pdf', false],
  ])('extensionAcceptee(%j) = %s', (chemin, attendu) => {
    expect(extensionAcceptee(chemin)).toBe(attendu);
  });

  it('keeps only the dropped documents, each with its name and guess', () => {
    const deposes = fichiersDeposes(
      ['/tmp/Mes scans', '/tmp/avis_imposition_2024.pdf', '/tmp/notes.txt'],
      [],
    );
    expect(deposes).toEqual([
      {
        chemin: '/tmp/avis_imposition_2024.pdf',
        nomFichier: 'avis_imposition_2024.pdf',
        devinette: { source: 'Impôts', type: "Avis d'imposition", annee: '2023', mois: '' },
      },
    ]);
    expect(fichiersDeposes(['/tmp/Mes scans'], [])).toEqual([]);
  });

  it('lists as to classify the files no entry names, and as missing the entries the folder lacks', () => {
    const coffre = [piece('a', { nomFichier: 'a.pdf' }), piece('b', { nomFichier: 'perdu.pdf' })];
    const etat = comparerDossier(coffre, ['a.pdf', 'bulletin_paie_03_2024.pdf', 'A.pdf'], ['Employeur']);
    expect(etat.aClasser).toEqual([
      {
        nomFichier: 'bulletin_paie_03_2024.pdf',
        devinette: { source: '', type: 'Fiche de paye', annee: '2024', mois: 'mars' },
        dejaPresent: true,
      },
      { nomFichier: 'A.pdf', devinette: { source: '', type: '', annee: '', mois: '' }, dejaPresent: true },
    ]);
    expect([...etat.manquants]).toEqual(['perdu.pdf']);
  });

  it('finds everything missing when the listing failed (empty)', () => {
    expect([...comparerDossier([piece('a'), piece('b')], [], []).manquants]).toEqual(['a.pdf', 'b.pdf']);
  });
});

describe('issuers and persons', () => {
  it('knows the organisations then the activities, without blanks or repeats', () => {
    const profil = {
      organismes: [{ nom: 'Crédit Local' }, { nom: '  ' }, null, { nom: 'CAF' }],
      activites: [{ alias: 'Atelier Léa' }, { alias: 'CAF' }, {}],
    };
    const connus = emetteursConnus(profil);
    expect(connus).toEqual(['Crédit Local', 'CAF', 'Atelier Léa']);
    expect(emetteursProposes(connus)).toEqual([...connus, ...emetteursParDefaut.filter((e) => e !== 'CAF')]);
  });

  it('puts the former household members just before the household as a whole', () => {
    const env = envAu(2025, 6);
    const profil = {
      prenom: 'Léa',
      nom: 'Martin',
      foyer: {
        enfants: [
          { id: 'e1', prenom: 'Noé', periodes: [{ de: '2020-01', a: null }] },
          { id: 'e2', prenom: 'Ana', nom: 'Martin', periodes: [{ de: '2020-01', a: '2024-08' }] },
          { id: 'e3', periodes: [{ de: '2020-01', a: '2024-08' }] },
        ],
      },
    };
    expect(personnesDuFiltre(profil, [], env)).toEqual([
      { id: 'adulte1', libelle: 'Léa Martin' },
      { id: 'e1', libelle: 'Noé' },
      { id: 'e2', libelle: 'Ana Martin' },
      { id: 'e3', libelle: 'e3' },
      { id: 'foyer', libelle: 'Foyer' },
    ]);
    const suivis = [{ id: 'd1', libelle: 'Sam Petit', ancien: true }];
    expect(personnesDuFiltre(profil, suivis, env)).toEqual([{ id: 'd1', libelle: 'Sam Petit' }]);
  });
});

describe('filters', () => {
  const personnes = [
    { id: 'adulte1', libelle: 'Léa Martin' },
    { id: 'foyer', libelle: 'Foyer' },
  ];
  const coffre = [
    piece('p1', { nomFichier: 'Relevé_Été.pdf', source: 'Banque', type: 'Banque', personneId: 'adulte1' }),
    piece('p2', { nomFichier: 'loyer.pdf', source: 'Bailleur', type: 'Logement', personneId: 'foyer' }),
    piece('p3', { nomFichier: 'x.pdf', source: 'CAF', type: 'CAF', note: 'À montrer' }),
    piece('p4', { nomFichier: 'y.pdf', source: 'Banque', type: 'Quittances EDF' }),
  ];
  const index = indexerPieces(coffre, personnes);
  const ids = (f: Partial<typeof filtresVides>) =>
    filtrerPieces(index, { ...filtresVides, ...f }).map((p) => p.piece.id);

  it.each<[string, Partial<typeof filtresVides>, string[]]>([
    ['nothing', {}, ['p1', 'p2', 'p3', 'p4']],
    ['a word of a file name typed without accents', { recherche: '  releve_ete ' }, ['p1']],
    ['a person by label', { recherche: 'foyer' }, ['p2']],
    ['a person by label with accents', { recherche: 'LEA' }, ['p1']],
    ['a note', { recherche: 'montrer' }, ['p3']],
    ['an issuer', { recherche: 'banq' }, ['p1', 'p4']],
    ['a person', { personne: 'adulte1' }, ['p1']],
    ['a type', { type: 'Logement' }, ['p2']],
    ['an issuer and a type', { source: 'Banque', type: 'Quittances EDF' }, ['p4']],
  ])('lets through: %s', (_cas, f, attendu) => {
    expect(ids(f)).toEqual(attendu);
  });

  it('offers the categories, the user types and the types found, counted under the other filters', () => {
    const options = optionsTypeFiltre(index, { ...filtresVides, source: 'Banque', type: 'CAF' }, [
      'Quittances EDF',
      'Mes impôts',
    ]);
    expect(options.map((o) => o.valeur)).toEqual([...categoriesDocuments, 'Quittances EDF', 'Mes impôts']);
    expect(options.filter((o) => o.nombre > 0)).toEqual([
      { valeur: 'Banque', nombre: 1 },
      { valeur: 'Quittances EDF', nombre: 1 },
    ]);
  });

  it('lists a document left as "Autre" under the one category "Autres", and filters it there', () => {
    const autres = indexerPieces(
      [
        { id: 'a', nomFichier: 'a.pdf', type: 'Autre' },
        { id: 'b', nomFichier: 'b.pdf', type: 'Autres' },
      ],
      [],
    );
    const options = optionsTypeFiltre(autres, filtresVides, []);
    expect(options.map((o) => o.valeur)).toEqual(categoriesDocuments);
    expect(options.find((o) => o.valeur === 'Autres')?.nombre).toBe(2);
    expect(filtrerPieces(autres, { ...filtresVides, type: 'Autres' }).map((p) => p.piece.id)).toEqual([
      'a',
      'b',
    ]);
  });

  it('orders the issuers by code units and picks chips or a select by their number', () => {
    expect(sourcesDistinctes(index)).toEqual(['Bailleur', 'Banque', 'CAF']);
    expect([0, 1, 2, 8, 9].map(formeFiltreSources)).toEqual(['aucun', 'aucun', 'puces', 'puces', 'liste']);
  });
});

describe('link badge', () => {
  const journal = [
    { id: 'l1', annee: 2024, mois: 2 },
    { id: 'l2', annee: 2024, mois: 0 },
    { id: 'l3', annee: 2023, mois: 11 },
    { id: 'l4', mois: 5 },
  ];
  const nommer = (annee: number, mois: number) => `${mois + 1}/${annee}`;

  it.each<[string, string[], unknown]>([
    ['no link', [], null],
    ['links to lines gone from the journal', ['zz'], { genre: 'simple' }],
    ['one line', ['l2'], { genre: 'mois', mois: ['1/2024'] }],
    ['two lines, newest first', ['l3', 'l1'], { genre: 'mois', mois: ['3/2024', '12/2023'] }],
    [
      'a line without a year counts as this year',
      ['l4', 'l1'],
      { genre: 'mois', mois: ['6/2025', '3/2024'] },
    ],
    ['three lines', ['l2', 'l3', 'l1'], { genre: 'plage', n: 3, du: '12/2023', au: '3/2024' }],
  ])('%s', (_cas, ecritureIds, attendu) => {
    expect(badgeLien(piece('p', { ecritureIds }), journal, 2025, nommer)).toEqual(attendu);
  });
});

describe('entries', () => {
  const env = { maintenant: () => new Date(Date.UTC(2024, 2, 5, 9, 30)), aleatoire: () => 0.123456789 };
  const champs: ChampsClassement = {
    source: 'CAF',
    type: 'Attestation',
    periode: { annee: '2024', mois: 'juin' },
    montant: '1 240 €',
    note: 'Pour le dossier',
    personneId: null,
    ecritureIds: ['l2', 'l1'],
    ecritureId: 'l2',
  };

  it('names a new entry "doc_", the time in base 36 and four random digits', () => {
    expect(nouvelIdPiece(env)).toBe(`doc_${Date.UTC(2024, 2, 5, 9, 30).toString(36)}4fzz`);
    expect(nouvelIdPiece({ ...env, aleatoire: () => 0.5 })).toBe(
      `doc_${Date.UTC(2024, 2, 5, 9, 30).toString(36)}i`,
    );
  });

  it('writes a classified entry with its fields in order', () => {
    const p = pieceClassee('attestation_1.pdf', 'Léa Martin__d_1', champs, env);
    expect(Object.keys(p)).toEqual([
      'id',
      'nomFichier',
      'sousDossier',
      'source',
      'type',
      'periode',
      'montant',
      'note',
      'personneId',
      'ecritureIds',
      'ecritureId',
      'dateAjout',
    ]);
    expect(p).toMatchObject({
      nomFichier: 'attestation_1.pdf',
      personneId: null,
      dateAjout: '2024-03-05T09:30:00.000Z',
    });
  });

  it('changes the classification of an entry, never its file or identity', () => {
    const ancienne = piece('p', { sousDossier: 'ancien', dateAjout: 'hier', ecritureIds: ['x'], extra: 1 });
    expect(pieceModifiee(ancienne, champs)).toEqual({
      ...ancienne,
      ...champs,
      periode: { annee: '2024', mois: 'juin' },
    });
  });

  it('removes an entry and puts it back at the end once', () => {
    const coffre = [piece('a'), piece('b'), piece('c')];
    const sans = retirerPiece(coffre, 'a');
    expect(sans.map((p) => p.id)).toEqual(['b', 'c']);
    const remis = remettrePiece(sans, coffre[0]);
    expect(remis.map((p) => p.id)).toEqual(['b', 'c', 'a']);
    expect(remettrePiece(remis, coffre[0])).toBe(remis);
  });
});
