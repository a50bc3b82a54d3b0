import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { FonctionTraduction } from '../modele/types';
import {
  abregeMois,
  anneePlausible,
  basculerFait,
  dateIlYA,
  echeancesARenseigner,
  evenementsCalendrier,
  identifierContacts,
  joursEntre,
  libelleOrigine,
  nomContact,
  sousTitreEvenement,
  titreEvenement,
  type EvenementCalendrier,
} from './calendrier';

// "Today" is 15 April 2025: the current month has 30 days, the next one 31.
const env = envAu(2025, 4, 15);
const JOUR = 86_400_000;
const maintenant = env.maintenant!().getTime();

const ids = (evenements: EvenementCalendrier[]) => evenements.map((e) => e.id);
const avecDates = (evenements: EvenementCalendrier[]) => evenements.map((e) => [e.id, e.date]);

function dossierComplet() {
  return {
    id: 'd_1',
    profil: {
      prenom: 'Lina',
      nom: 'Martin',
      foyer: { adulte2: { prenom: 'Sam', nom: 'Martin', periodes: [{ de: '2020-01', a: null }] } },
      organismes: [{ id: 'org_caf', type: 'caf', nom: 'CAF du Rhône' }],
      rdvPerso: [
        {
          id: 'rdv_a',
          titre: 'Point budget',
          type: 'as',
          date: '2025-04-20',
          heure: '10:00',
          lieu: 'CCAS',
          note: 'apporter les payes',
          avecId: 'org_caf',
          personneId: 'adulte2',
          aConfirmer: true,
          tel: '04 00 00 00 00',
        },
        { id: 'rdv_b', type: 'inconnu', date: '2025-04-16', note: 'seulement une note' },
        { id: 'rdv_sans_date', titre: 'Plus tard' },
      ],
      echeances: { 'rdv_b@2025-04-16': { fait: true, le: '2025-04-15', faitLe: maintenant, t: 'Autre' } },
    },
    agenda: [{ id: 'ag_1', date: '2025-04-18' }],
    revModele: [
      { id: 'r1', jourPaye: 31, netAttendu: 1450.5, ref: 'Boulangerie' },
      { id: 'r2', jourPaye: 5, netAttendu: 300 },
    ],
    depenses: {
      modele: [
        { id: 'chg_loyer', libelle: 'Loyer', montantDefaut: 720, compte: true, jourPrelevement: 5 },
        { id: 'chg_tel', libelle: 'Téléphone', montantDefaut: 20, compte: false, jourPrelevement: 10 },
      ],
      snapshots: {},
    },
    dettes: [
      {
        id: 'det_x',
        creancier: 'Trésor public',
        montantInitial: 100,
        echeancier: [
          { date: '2025-03-05', montant: 30, fait: true },
          { date: '2025-04-05', montant: 30, fait: false },
          { date: '2025-05-05', montant: 40, fait: false },
        ],
      },
      { id: 'det_y', creancier: '', montantInitial: 50, echeancier: [{ date: '2025-06-01', montant: 50 }] },
    ],
    courriersEnvoyes: [
      { id: 'c1', suivi: '2025-04-25', statut: 'envoye', destinataireNom: 'Mme Roche', objet: 'Relance CAF' },
      { id: 'c2', suivi: '2025-04-26', statut: 'repondu', destinataire: 'caf' },
      { id: 'c3', statut: 'envoye' },
    ],
    contrats: [
      {
        id: 'ct_1',
        type: 'energie',
        fournisseur: 'Éco Énergie',
        refClient: 'A12',
        echeance: '2025-05-01',
        rappel: true,
      },
      { id: 'ct_2', type: 'auto', echeance: '2025-05-02', rappel: true },
      { id: 'ct_3', type: 'tel', echeance: '2025-05-03', rappel: false },
      { id: 'ct_4', type: 'eau', echeance: '', rappel: true },
    ],
  };
}

describe('evenementsCalendrier', () => {
  it('builds every kind of event of a record, sorted by date, the dateless item last', () => {
    const ev = evenementsCalendrier(dossierComplet(), { env });
    expect(avecDates(ev)).toEqual([
      ['det_det_x_0', '2025-03-05'],
      ['paye_r2', '2025-04-05'],
      ['fact_chg_loyer', '2025-04-05'],
      ['det_det_x_1', '2025-04-05'],
      ['rdv_b', '2025-04-16'],
      ['ag_1', '2025-04-18'],
      ['rdv_a', '2025-04-20'],
      ['crr_suivi_c1', '2025-04-25'],
      ['paye_r1', '2025-04-30'],
      ['ctr_ct_1', '2025-05-01'],
      ['ctr_ct_2', '2025-05-02'],
      ['paye_r2', '2025-05-05'],
      ['fact_chg_loyer', '2025-05-05'],
      ['det_det_x_2', '2025-05-05'],
      ['paye_r1', '2025-05-31'],
      ['det_det_y_0', '2025-06-01'],
      ['off_impots', null],
    ]);
  });

  it('fills the French texts, keys and hints of each kind', () => {
    const ev = evenementsCalendrier(dossierComplet(), { env });
    const un = (id: string) => ev.find((e) => e.id === id)!;
    expect(un('rdv_a')).toMatchObject({
      origine: 'perso',
      rdv: true,
      icone: 'poignee',
      titre: 'Point budget',
      sous: 'CAF du Rhône · 10:00 · CCAS · apporter les payes',
      pour: 'Sam Martin',
      aConfirmer: true,
      tel: '04 00 00 00 00',
      email: '',
      fait: false,
    });
    expect(un('rdv_a').cle).toBeUndefined();
    expect(un('rdv_b')).toMatchObject({
      titre: 'Autre',
      icone: 'epingle',
      sous: 'seulement une note',
      pour: '',
      fait: true,
    });
    expect(un('ag_1')).toMatchObject({ titre: 'Échéance', icone: 'epingle', sous: '', fait: false });
    expect(un('ag_1').rdv).toBeUndefined();
    expect(un('paye_r1')).toMatchObject({
      titre: 'Vérifier ma paye · Boulangerie',
      sous: '1\u202f450,50 € attendus habituellement · à vérifier sur votre compte',
      cle: 'calLume.titrePaye',
      vars: { ref: 'Boulangerie' },
      cleRefDefaut: false,
      lien: { vue: 'saisie', l: 'Voir la saisie' },
    });
    expect(un('paye_r2')).toMatchObject({
      titre: 'Vérifier ma paye · salaire',
      vars: { ref: '' },
      cleRefDefaut: true,
    });
    expect(un('fact_chg_loyer')).toMatchObject({
      titre: 'Prélèvement Loyer · 720,00 €',
      sous: 'dérivé du budget (le 5 du mois)',
      icone: 'document',
      lien: { vue: 'net', l: 'Voir Mon net' },
    });
    expect(un('det_det_x_1')).toMatchObject({
      titre: 'Mensualité · Trésor public (30,00 €)',
      sous: 'échéancier convenu · restant dû 70,00 €',
      dette: { id: 'det_x', idx: 1 },
      faitDirect: false,
      fait: false,
      lien: { vue: 'suivi', l: 'Voir la dette' },
    });
    expect(un('det_det_x_0')).toMatchObject({ faitDirect: true, fait: true });
    expect(un('det_det_y_0')).toMatchObject({
      titre: 'Mensualité · dette (50,00 €)',
      cleCreancierDefaut: true,
    });
    expect(un('crr_suivi_c1')).toMatchObject({
      titre: 'Relancer · Mme Roche',
      sous: 'Relance CAF',
      icone: 'courriel',
      lien: { vue: 'courriers', l: 'Voir Courriers' },
    });
    expect(un('ctr_ct_1')).toMatchObject({
      titre: 'Échéance de contrat · Énergie (Éco Énergie)',
      sous: 'réf. A12 · notée par vous dans le coffre à contrats',
      icone: 'eclair',
      cleType: 'energie',
      fournisseur: 'Éco Énergie',
      lien: { vue: 'contrats', l: 'Voir Contrats' },
    });
    expect(un('ctr_ct_2')).toMatchObject({
      titre: 'Échéance de contrat · Assurance auto',
      sous: 'notée par vous dans le coffre à contrats',
      cleSous: null,
    });
    expect(un('off_impots')).toMatchObject({
      nature: 'aRenseigner',
      org: 'impots',
      origine: 'officiel',
      titre: 'Déclaration de revenus · période avril-juin',
    });
  });

  it.each([
    ['31 in April then May', envAu(2025, 4, 15), 31, ['2025-04-30', '2025-05-31']],
    ['31 in January then February', envAu(2025, 1, 10), 31, ['2025-01-31', '2025-02-28']],
    ['31 in a leap February', envAu(2024, 1, 10), 31, ['2024-01-31', '2024-02-29']],
    ['December then January', envAu(2025, 12, 1), 15, ['2025-12-15', '2026-01-15']],
    ['a text that is no number gives the 1st', env, 'vers le 10', ['2025-04-01', '2025-05-01']],
    ['a number as text', env, '12', ['2025-04-12', '2025-05-12']],
    ['0 gives nothing', env, 0, []],
    ['"0" gives nothing', env, '0', []],
    ['empty gives nothing', env, '', []],
    ['absent gives nothing', env, undefined, []],
  ])('puts a payday of the current and next month: %s', (_, e, jourPaye, dates) => {
    const ev = evenementsCalendrier({ revModele: [{ id: 'r', jourPaye }], pro: true }, { env: e });
    expect(ev.map((x) => x.date)).toEqual(dates);
  });

  it('gives a debit only for a counted charge with a debit day', () => {
    const dossier = {
      pro: true,
      depenses: {
        modele: [
          { id: 'a', libelle: 'A', compte: true, jourPrelevement: 3, montantDefaut: 1 },
          { id: 'b', libelle: 'B', compte: false, jourPrelevement: 3, montantDefaut: 1 },
          { id: 'c', libelle: 'C', compte: true, jourPrelevement: null, montantDefaut: 1 },
        ],
      },
    };
    expect(ids(evenementsCalendrier(dossier, { env }))).toEqual(['fact_a', 'fact_a']);
  });

  it('brings back a letter follow-up when its status leaves "repondu"', () => {
    const dossier = (statut: string) => ({
      pro: true,
      courriersEnvoyes: [{ id: 'c', suivi: '2025-05-01', statut }],
    });
    expect(ids(evenementsCalendrier(dossier('repondu'), { env }))).toEqual([]);
    expect(ids(evenementsCalendrier(dossier('prepare'), { env }))).toEqual(['crr_suivi_c']);
  });

  it('has no dateless tax item in the workspace record', () => {
    expect(ids(evenementsCalendrier({ pro: true }, { env }))).toEqual([]);
    expect(ids(evenementsCalendrier({}, { env }))).toEqual(['off_impots']);
  });

  it('keeps the order of the kinds for events of the same day', () => {
    const jour = '2025-04-10';
    const dossier = {
      pro: true,
      profil: { rdvPerso: [{ id: 'rdv', date: jour }] },
      agenda: [{ id: 'ag', date: jour }],
      revModele: [{ id: 'r', jourPaye: 10 }],
      depenses: { modele: [{ id: 'c', libelle: 'C', compte: true, jourPrelevement: 10 }] },
      dettes: [{ id: 'd', echeancier: [{ date: jour, montant: 1 }] }],
      courriersEnvoyes: [{ id: 'l', suivi: jour }],
      contrats: [{ id: 'k', echeance: jour, rappel: true }],
    };
    expect(ids(evenementsCalendrier(dossier, { env, du: jour, au: jour }))).toEqual([
      'rdv',
      'ag',
      'paye_r',
      'fact_c',
      'det_d_0',
      'crr_suivi_l',
      'ctr_k',
    ]);
  });

  it('builds only the range asked for, whatever far years the record holds', () => {
    const dossier = {
      pro: true,
      profil: {
        rdvPerso: [
          { id: 'an1', date: '0001-01-01' },
          { id: 'avril', date: '2025-04-20' },
          { id: 'an9999', date: '9999-12-31' },
        ],
      },
      dettes: [
        {
          id: 'd',
          echeancier: [
            { date: '0001-02-01', montant: 1 },
            { date: '2025-04-02', montant: 1 },
          ],
        },
      ],
    };
    expect(ids(evenementsCalendrier(dossier, { env, du: '2025-04-01', au: '2025-04-30' }))).toEqual([
      'det_d_1',
      'avril',
    ]);
    expect(ids(evenementsCalendrier(dossier, { env }))).toEqual([
      'an1',
      'det_d_0',
      'det_d_1',
      'avril',
      'an9999',
    ]);
    expect(ids(evenementsCalendrier(dossier, { env, au: '2025-04-15' }))).toEqual([
      'an1',
      'det_d_0',
      'det_d_1',
    ]);
  });

  it('marks an event done by its id and date only', () => {
    const dossier = {
      pro: true,
      revModele: [{ id: 'r', jourPaye: 5 }],
      profil: { echeances: { 'paye_r@2025-05-05': { fait: true }, 'paye_r@2025-04-05': { fait: false } } },
    };
    expect(evenementsCalendrier(dossier, { env }).map((e) => [e.date, e.fait])).toEqual([
      ['2025-04-05', false],
      ['2025-05-05', true],
    ]);
  });

  it('reads a record of any shape without raising', () => {
    for (const dossier of [null, 'x', { profil: null, dettes: 'x', contrats: [null, 3], revModele: {} }]) {
      expect(() => evenementsCalendrier(dossier, { env })).not.toThrow();
    }
  });
});

describe('translated texts', () => {
  const dictionnaire: Record<string, string> = {
    'calLume.titreContrat': 'Contract deadline · {type}',
    'contrats.typeEnergie': 'Energy',
    'calLume.titrePaye': 'Check my pay · {ref}',
    'calLume.refPayeDefaut': 'salary',
    'calLume.origPaye': 'pay',
  };
  const t: FonctionTraduction = (cle, valeurs) =>
    cle in dictionnaire
      ? dictionnaire[cle].replace(/\{(\w+)\}/g, (_, n: string) => String(valeurs?.[n] ?? `{${n}}`))
      : cle;
  const ev = evenementsCalendrier(dossierComplet(), { env });
  const un = (id: string) => ev.find((e) => e.id === id)!;

  it.each([
    ['a contract type and its supplier', 'ctr_ct_1', 'Contract deadline · Energy (Éco Énergie)'],
    ['a type without translation keeps its French label', 'ctr_ct_2', 'Contract deadline · Assurance auto'],
    ['the default pay reference', 'paye_r2', 'Check my pay · salary'],
    [
      'a key without translation gives the French title',
      'det_det_x_1',
      'Mensualité · Trésor public (30,00 €)',
    ],
    ['an appointment has no key', 'rdv_a', 'Point budget'],
  ])('titreEvenement: %s', (_, id, titre) => {
    expect(titreEvenement(t, un(id))).toBe(titre);
  });

  it('subtitles and origins fall back to French', () => {
    expect(sousTitreEvenement(t, un('fact_chg_loyer'))).toBe('dérivé du budget (le 5 du mois)');
    expect(libelleOrigine(t, 'paye')).toBe('pay');
    expect(libelleOrigine(t, 'dette')).toBe('échéancier');
  });

  it.each([
    [1, 'janv'],
    [8, 'août'],
    [12, 'déc'],
    ['3', 'mars'],
    [undefined, 'janv'],
    ['x', 'janv'],
    [13, 'janv'],
  ])('abregeMois(%s) = %s', (mois, abr) => {
    expect(abregeMois(undefined, mois)).toBe(abr);
  });
});

describe('dates', () => {
  it.each([
    [60, '2025-02-14'],
    [0, '2025-04-15'],
    [-90, '2025-07-14'],
  ])('dateIlYA(%i) = %s', (n, date) => {
    expect(dateIlYA(n, env)).toBe(date);
  });

  it.each([
    ['2022-01-01', true],
    ['2028-12-31', true],
    ['2021-12-31', false],
    ['2029-01-01', false],
    ['0001-01-01', false],
    ['pas une date', false],
    ['', false],
  ])('anneePlausible(%s) = %s', (date, attendu) => {
    expect(anneePlausible(date, env)).toBe(attendu);
  });

  it('counts whole days between two dates, across a change of hour', () => {
    expect(joursEntre('2025-03-01', '2025-04-01')).toBe(31);
    expect(joursEntre('2025-04-01', '2025-03-01')).toBe(-31);
    expect(joursEntre('x', '2025-03-01')).toBeNaN();
  });
});

describe('contacts', () => {
  it('names a contact by its name, else its type', () => {
    expect([
      nomContact({ nom: '  CAF 69 ', type: 'caf' }),
      nomContact({ nom: ' ', type: 'caf' }),
      nomContact(null),
    ]).toEqual(['CAF 69', 'caf', '']);
  });

  it('gives ids to contacts without one, and the same list when none lacks one', () => {
    const complets = [{ id: 'a' }, { id: 'b' }];
    expect(identifierContacts(complets)).toBe(complets);
    expect(identifierContacts([{ nom: 'x' }, { id: 'org_auto_0' }, { id: '' }]).map((c) => c.id)).toEqual([
      'org_auto_0_2',
      'org_auto_0',
      'org_auto_2',
    ]);
  });
});

describe('echeancesARenseigner', () => {
  const ev = evenementsCalendrier({}, { env });

  it.each([
    ['nothing yet', {}, ['off_impots']],
    ['dismissed', { echeances: { off_impots: { ecarte: true } } }, []],
    ['put back', { echeances: { off_impots: { ecarte: false } } }, ['off_impots']],
    [
      'dated by an appointment',
      { rdvPerso: [{ id: 'r', date: '2025-05-20', echeanceId: 'off_impots' }] },
      [],
    ],
  ])('%s', (_, profil, attendu) => {
    expect(ids(echeancesARenseigner(profil, ev))).toEqual(attendu);
  });
});

describe('basculerFait', () => {
  const ilYA = (jours: number) => maintenant - jours * JOUR;

  it('sets a mark with the day, the moment and the French title, and takes it off again', () => {
    const p1 = basculerFait({ prenom: 'L' }, 'paye_r', '2025-04-05', 'Vérifier ma paye · salaire', env);
    expect(p1.echeances).toEqual({
      'paye_r@2025-04-05': {
        fait: true,
        le: '2025-04-15',
        faitLe: maintenant,
        t: 'Vérifier ma paye · salaire',
      },
    });
    const p2 = basculerFait(p1, 'paye_r', '2025-04-05', 'x', env);
    expect(p2.echeances).toEqual({});
    expect(p2.prenom).toBe('L');
  });

  it.each([
    ['by faitLe, 61 days ago', { fait: true, faitLe: ilYA(61) }, 'a@2025-04-01', false],
    ['by faitLe, 60 days ago', { fait: true, faitLe: ilYA(60) }, 'a@2025-01-01', true],
    ['by le, 61 days ago', { fait: true, le: '2025-02-13' }, 'a@2025-04-01', false],
    ['by le, 60 days ago', { fait: true, le: '2025-02-14' }, 'a@2025-01-01', true],
    ['by the date in its key, 61 days ago', { fait: true }, 'a@2025-02-13', false],
    ['by the date in its key, 60 days ago', { fait: true }, 'a@2025-02-14', true],
    ['faitLe before le', { fait: true, faitLe: ilYA(1), le: '2020-01-01' }, 'a@2020-01-01', true],
    ['a short le falls to the key', { fait: true, le: '2020' }, 'a@2025-04-01', true],
    ['a contract mark from last year', { fait: true, faitLe: ilYA(400) }, 'ctr_ct_1@2024-03-01', true],
    ['a letter follow-up mark', { fait: true, faitLe: ilYA(400) }, 'crr_suivi_c@2024-03-01', true],
    ['a recurring appointment mark', { fait: true, faitLe: ilYA(400) }, 'rdv_rec@2024-03-01', true],
    ['a dismissal', { ecarte: true, le: '2020-01-01' }, 'off_impots', true],
  ])('ages a mark %s (kept: %s)', (_, marque, cle, garde) => {
    const profil = {
      rdvPerso: [{ id: 'rdv_rec', date: '2024-03-01', recurrence: 'mensuelle' }],
      echeances: { [cle]: marque },
    };
    const p = basculerFait(profil, 'autre', '2025-04-15', 'Autre', env);
    expect(Object.hasOwn(p.echeances, cle)).toBe(garde);
  });

  it('removes a one-off appointment done 61 days ago with its mark, and keeps the recurring one', () => {
    const profil = {
      rdvPerso: [
        { id: 'rdv_1', date: '2025-02-10' },
        { id: 'rdv_2', date: '2025-02-10', recurrence: 'hebdo' },
        { id: 'rdv_3', date: '2025-02-10', recurrence: 'aucune' },
        { id: 'rdv_4', date: '2025-04-01' },
      ],
      echeances: {
        'rdv_1@2025-02-10': { fait: true, faitLe: ilYA(61) },
        'rdv_2@2025-02-10': { fait: true, faitLe: ilYA(61) },
        'rdv_3@2025-02-10': { fait: true, faitLe: ilYA(61) },
      },
    };
    const p = basculerFait(profil, 'rdv_4', '2025-04-01', 'RDV', env);
    expect(p.rdvPerso.map((r) => r.id)).toEqual(['rdv_2', 'rdv_4']);
    expect(Object.keys(p.echeances)).toEqual(['rdv_2@2025-02-10', 'rdv_4@2025-04-01']);
  });

  it('keeps the very same appointment list when nothing is removed from it', () => {
    const profil = {
      rdvPerso: [{ id: 'r', date: '2025-04-01' }],
      echeances: { 'x@2020-01-01': { fait: true } },
    };
    const p = basculerFait(profil, 'y', '2025-04-02', 'Y', env);
    expect(p.rdvPerso).toBe(profil.rdvPerso);
    expect(Object.keys(p.echeances)).toEqual(['y@2025-04-02']);
    expect(profil.echeances).toEqual({ 'x@2020-01-01': { fait: true } });
  });
});
