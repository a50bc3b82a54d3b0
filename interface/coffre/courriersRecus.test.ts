import { describe, expect, it } from 'vitest';
import {
  champsInitiaux,
  courrierDuDocument,
  courrierEnregistre,
  courriersApresEnregistrement,
  courriersApresSuppression,
  courriersTries,
  dateJourMoisAnnee,
  expediteurSaisi,
  libelleExpediteur,
  optionsExpediteur,
  peutEnregistrer,
  piecesAttachables,
  type CourrierRecu,
} from './courriersRecus';

const courrier = (id: string, champs: Partial<CourrierRecu> = {}): CourrierRecu => ({
  id,
  dateReception: '2024-03-01',
  expediteur: 'caisse',
  titre: id,
  note: '',
  docId: null,
  ...champs,
});

describe('senders', () => {
  it.each([
    ['caisse', 'Organisme'],
    ['mdph', 'Organisme'],
    ['', 'Autre'],
    [undefined, 'Autre'],
    ['Syndic de la résidence', 'Syndic de la résidence'],
  ])('libelleExpediteur(%j) = %j', (expediteur, attendu) => {
    expect(libelleExpediteur({}, expediteur)).toBe(attendu);
  });

  it("looks a kind up under the profile's social regime", () => {
    const vus: unknown[] = [];
    const traduire = (regime: unknown, cle: string) => (vus.push([regime, cle]), cle);
    expect(libelleExpediteur({ regimeSocial: 'msa' }, 'cse', traduire)).toBe('courrierRecu.exp_cse');
    expect(vus).toEqual([['msa', 'courrierRecu.exp_cse']]);
  });

  it('offers each kind once by its text, then the user senders, then the current one on top', () => {
    const options = optionsExpediteur({}, 'mdph', ['Syndic', 'mutuelle', 'Bailleur']);
    expect(options.map((o) => o.valeur)).toEqual([
      'mdph',
      'caisse',
      'employeur',
      'cse',
      'prevoyance',
      'mutuelle',
      'francetravail',
      'autre',
      'Syndic',
      'Bailleur',
    ]);
    expect(options[0].libelle).toBe('Organisme');
    expect(optionsExpediteur({}, 'Syndic', ['Syndic'])[0].valeur).toBe('caisse');
  });

  it.each([
    ['organisme', { valeur: 'caisse', nouveau: false }],
    ['FRANCETRAVAIL', { valeur: 'francetravail', nouveau: false }],
    ['Mon CSE (comité social et économique)', { valeur: 'cse', nouveau: false }],
    ['  Syndic   de la résidence ', { valeur: 'Syndic de la résidence', nouveau: true }],
    ['  ', null],
  ])('expediteurSaisi(%j)', (saisie, attendu) => {
    expect(expediteurSaisi({}, saisie)).toEqual(attendu);
  });
});

describe('attachable documents', () => {
  const coffre = [
    { id: 'libre' },
    { id: 'lie', ecritureIds: ['l1'] },
    { id: 'autre-courrier' },
    { id: 'le-mien' },
    { id: 'le-mien-lie', ecritureId: 'l2' },
  ];
  const courriers = [courrier('c1', { docId: 'autre-courrier' }), courrier('c2', { docId: 'le-mien' }), null];

  it('offers only documents linked to no line and attached to no other letter, the own one included', () => {
    expect(piecesAttachables(coffre, courriers, courriers[1]).map((p) => p.id)).toEqual(['libre', 'le-mien']);
    expect(piecesAttachables(coffre, courriers, null).map((p) => p.id)).toEqual(['libre']);
  });
});

describe('letters', () => {
  it('sorts by reception date, newest first, equal dates in list order', () => {
    const liste = [
      courrier('a', { dateReception: '2024-01-05' }),
      courrier('b', { dateReception: '2024-03-01' }),
      courrier('c', { dateReception: '2024-03-01' }),
      courrier('d', { dateReception: '' }),
    ];
    expect(courriersTries(liste).map((c) => c.id)).toEqual(['b', 'c', 'a', 'd']);
  });

  it('finds the last letter carrying a document', () => {
    const liste = [courrier('a', { docId: 'p' }), courrier('b', { docId: 'p' })];
    expect(courrierDuDocument(liste, 'p')?.id).toBe('b');
    expect(courrierDuDocument(liste, 'q')).toBeNull();
    expect(courrierDuDocument(liste, null)).toBeNull();
  });

  it('writes a date as day/month/year', () => {
    expect([dateJourMoisAnnee('2024-03-05'), dateJourMoisAnnee('hier'), dateJourMoisAnnee(null)]).toEqual([
      '05/03/2024',
      'hier',
      '',
    ]);
  });

  it('starts a new letter today from "caisse", and cannot save it without a real title', () => {
    const champs = champsInitiaux(null, '2025-06-15');
    expect(champs).toEqual({
      dateReception: '2025-06-15',
      expediteur: 'caisse',
      titre: '',
      note: '',
      docId: null,
    });
    expect(peutEnregistrer(champs)).toBe(false);
    expect(peutEnregistrer({ ...champs, titre: '   ' })).toBe(false);
    expect(peutEnregistrer({ ...champs, titre: 'Attestation', dateReception: '' })).toBe(false);
    expect(peutEnregistrer({ ...champs, titre: 'Attestation' })).toBe(true);
  });

  it('keeps the id, place and other fields of a changed letter; appends a new one as "cr" and the time', () => {
    const ancien = courrier('c1', { personneId: 'adulte2', titre: 'Vieux' });
    const liste = [ancien, courrier('c2')];
    const change = courrierEnregistre(ancien, {
      ...champsInitiaux(ancien, ''),
      titre: ' Neuf ',
      note: ' n ',
    });
    expect(change).toEqual({ ...ancien, titre: 'Neuf', note: 'n' });
    expect(courriersApresEnregistrement(liste, change, 99).map((c) => [c.id, c.titre])).toEqual([
      ['c1', 'Neuf'],
      ['c2', 'c2'],
    ]);
    const nouveau = courrierEnregistre(null, { ...champsInitiaux(null, '2025-06-15'), titre: 'Attestation' });
    expect(nouveau.id).toBeUndefined();
    expect(courriersApresEnregistrement(liste, nouveau, 1718000000000).at(-1)?.id).toBe('cr1718000000000');
    expect(courriersApresSuppression(liste, 'c1').map((c) => c.id)).toEqual(['c2']);
  });
});
