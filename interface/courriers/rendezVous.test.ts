import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import { evenementsCalendrier, type EvenementCalendrier } from './calendrier';
import {
  champsRendezVous,
  choisirAvecQui,
  confirmerRendezVous,
  contactsProposes,
  ecarterEcheance,
  echeancesEcartees,
  enregistrerRendezVous,
  formulaireDepuisRdv,
  formulairePourEcheance,
  formulaireRdvVide,
  rdvVersPro,
  refusRendezVous,
  remettreEcheances,
  retirerRendezVous,
  sectionsCalendrier,
  valeurAvecQui,
} from './rendezVous';

const env = envAu(2025, 4, 15);
const AUJ = '2025-04-15';

function ev(id: string, date: string | null, fait = false): EvenementCalendrier {
  return { id, date, fait, origine: 'perso', titre: id, sous: '', icone: 'epingle' };
}

describe('sectionsCalendrier', () => {
  it('sorts events into overdue, the next 90 days and the history', () => {
    const s = sectionsCalendrier(
      [
        ev('vieux-fait', '2025-01-02', true),
        ev('oublie', '2025-03-01'),
        ev('hier-fait', '2025-04-14', true),
        ev('aujourdhui', AUJ),
        ev('demain-fait', '2025-04-16', true),
        ev('j90', '2025-07-14'),
        ev('j91', '2025-07-15'),
        ev('sans-date', null),
      ],
      AUJ,
      env,
    );
    expect(s.retard.map((e) => e.id)).toEqual(['oublie']);
    expect(s.avenir.map((e) => e.id)).toEqual(['aujourdhui', 'demain-fait', 'j90']);
    expect(s.historique.map((e) => e.id)).toEqual(['hier-fait', 'vieux-fait']);
  });

  it('keeps only the 30 most recent done past events, whatever their age', () => {
    const passes = Array.from({ length: 40 }, (_, i) =>
      ev(`p${i}`, `2024-${String(1 + Math.floor(i / 4)).padStart(2, '0')}-0${1 + (i % 4)}`, true),
    );
    const h = sectionsCalendrier(passes, AUJ, env).historique;
    expect(h).toHaveLength(30);
    expect(h[0].id).toBe('p39');
    expect(h[29].id).toBe('p10');
  });

  it('lists the origins of the overdue and coming events in the legend order', () => {
    const e = (id: string, date: string, origine: EvenementCalendrier['origine']) => ({
      ...ev(id, date),
      origine,
    });
    const s = sectionsCalendrier(
      [e('a', '2025-04-20', 'contrat'), e('b', '2025-04-01', 'paye'), e('c', '2025-04-21', 'paye')],
      AUJ,
      env,
    );
    expect(s.origines.map((o) => o.cle)).toEqual(['paye', 'contrat']);
  });
});

describe('the appointment form', () => {
  const plein = { ...formulaireRdvVide(), titre: 'rdv  banque', date: '2025-05-02' };

  it.each([
    ['no title', { ...plein, titre: '  ' }, { cle: 'calLume.avertTitreDate' }],
    ['no date', { ...plein, date: '' }, { cle: 'calLume.avertTitreDate' }],
    [
      'a date 4 years ahead',
      { ...plein, date: '2029-01-01' },
      { cle: 'calLume.avertDateLoin', valeurs: { date: '2029-01-01', min: 2022, max: 2028 } },
    ],
    [
      'the year 1',
      { ...plein, date: '0001-01-01' },
      { cle: 'calLume.avertDateLoin', valeurs: { date: '0001-01-01', min: 2022, max: 2028 } },
    ],
    ['a date 3 years back', { ...plein, date: '2022-01-01' }, null],
  ])('refuses %s', (_, form, refus) => {
    expect(refusRendezVous(form, env)).toEqual(refus);
  });

  it('cleans the fields as they are stored', () => {
    expect(
      champsRendezVous({
        ...formulaireRdvVide(),
        titre: '  rdv   à la  caf ',
        type: '',
        date: '2025-05-02',
        heure: '09:30',
        lieu: ' mairie  annexe ',
        note: 'apporter   le RIB',
        adresse: ' 2 rue Haute ',
        tel: '0612345678',
        email: ' a@b.fr ',
        personneId: 'foyer',
      }),
    ).toEqual({
      titre: 'Rdv à la caf',
      type: 'autre',
      date: '2025-05-02',
      heure: '09:30',
      lieu: 'Mairie annexe',
      note: 'Apporter le RIB',
      adresse: '2 rue Haute',
      email: 'a@b.fr',
      tel: '06 12 34 56 78',
      personneId: null,
      avecId: null,
      aConfirmer: false,
      echeanceId: null,
      depuisRdvId: null,
    });
  });

  it('opens an appointment over the defaults', () => {
    expect(
      formulaireDepuisRdv({ id: 'r', titre: 'X', date: '2025-05-02', personneId: null, aConfirmer: true }),
    ).toEqual({
      ...formulaireRdvVide(),
      titre: 'X',
      date: '2025-05-02',
      aConfirmer: true,
    });
  });
});

describe('saving an appointment', () => {
  const form = { ...formulaireRdvVide(), titre: 'Banque', date: '2025-05-02' };

  it('appends a new one under a new id', () => {
    const p = enregistrerRendezVous({ rdvPerso: [{ id: 'a' }] }, null, form, env);
    expect(p.rdvPerso).toHaveLength(2);
    expect((p.rdvPerso as { id: string }[])[1].id).toMatch(/^rdv_[0-9a-z]+$/);
  });

  it('updates the one being edited, keeps its other fields, and drops its mark under the old date', () => {
    const profil = {
      rdvPerso: [{ id: 'r', titre: 'Ancien', date: '2025-04-20', recurrence: 'mensuelle' }],
      echeances: { 'r@2025-04-20': { fait: true }, 'x@2025-01-01': { fait: true } },
    };
    const p = enregistrerRendezVous(profil, 'r', form, env) as typeof profil;
    expect(p.rdvPerso[0]).toMatchObject({
      id: 'r',
      titre: 'Banque',
      date: '2025-05-02',
      recurrence: 'mensuelle',
    });
    expect(Object.keys(p.echeances)).toEqual(['x@2025-01-01']);
    const memeDate = enregistrerRendezVous(
      profil,
      'r',
      { ...form, date: '2025-04-20' },
      env,
    ) as typeof profil;
    expect(memeDate.echeances).toBe(profil.echeances);
  });

  it('saves an appointment removed meanwhile as a new one', () => {
    const p = enregistrerRendezVous({ rdvPerso: [] }, 'disparu', form, env);
    expect(p.rdvPerso).toHaveLength(1);
  });

  it('gives the contact met the id the editor offered it under', () => {
    const profil = {
      organismes: [
        { type: 'caf', nom: 'CAF' },
        { id: 'org_b', type: 'banque', nom: 'Banque' },
      ],
    };
    const contacts = contactsProposes(profil);
    expect(contacts.map((c) => c.id)).toEqual(['org_auto_0', 'org_b']);
    const choisi = choisirAvecQui(
      form,
      valeurAvecQui({ ...form, avecId: 'org_auto_0' }),
      contacts,
      'Rendez-vous · ',
    );
    const p = enregistrerRendezVous(profil, null, choisi, env) as typeof profil & {
      rdvPerso: { avecId: string }[];
    };
    expect(p.organismes[0]).toEqual({ type: 'caf', nom: 'CAF', id: 'org_auto_0' });
    expect(p.rdvPerso[0].avecId).toBe('org_auto_0');
    expect(enregistrerRendezVous(profil, null, form, env).organismes).toBe(profil.organismes);
  });

  it('removes and confirms an appointment, and gives the same profile when nothing changes', () => {
    const profil = { rdvPerso: [{ id: 'r', aConfirmer: true }] };
    expect(retirerRendezVous(profil, 'r').rdvPerso).toEqual([]);
    expect(retirerRendezVous(profil, 'autre')).toBe(profil);
    expect(confirmerRendezVous(profil, 'r').rdvPerso).toEqual([{ id: 'r', aConfirmer: false }]);
    expect(confirmerRendezVous(profil, 'autre')).toBe(profil);
  });
});

describe('with whom', () => {
  const contacts = [{ id: 'org_1', nom: 'CAF du Rhône', type: 'caf' }];
  const vide = formulaireRdvVide();

  it('a contact gives its kind and a title when there is none', () => {
    const f = choisirAvecQui(vide, 'org:org_1', contacts, 'Rendez-vous · ');
    expect(f).toMatchObject({ avecId: 'org_1', type: 'caf', titre: 'Rendez-vous · CAF du Rhône' });
    expect(valeurAvecQui(f)).toBe('org:org_1');
    expect(choisirAvecQui({ ...vide, titre: 'Mon titre' }, 'org:org_1', contacts, 'x').titre).toBe(
      'Mon titre',
    );
  });

  it('a kind clears the contact', () => {
    const f = choisirAvecQui({ ...vide, avecId: 'org_1', type: 'caf' }, 'acc_social', contacts, 'x');
    expect(f).toMatchObject({ avecId: '', type: 'acc_social' });
    expect(valeurAvecQui(f)).toBe('acc_social');
  });

  it('dating the tax return picks the first tax-office contact', () => {
    const impots = evenementsCalendrier({}, { env }).find((e) => e.id === 'off_impots')!;
    expect(
      formulairePourEcheance(impots, 'Déclaration', [
        ...contacts,
        { id: 'org_2', nom: 'SIP', type: 'impots' },
      ]),
    ).toMatchObject({
      titre: 'Déclaration',
      avecId: 'org_2',
      type: 'impots',
      echeanceId: 'off_impots',
    });
    expect(formulairePourEcheance(impots, 'D', contacts)).toMatchObject({ avecId: '', type: 'impots' });
  });
});

describe('dismissing the dateless items', () => {
  const evenements = evenementsCalendrier({}, { env });

  it("dismisses and puts back, keeping the entry's other fields", () => {
    const p1 = ecarterEcheance({ echeances: { off_impots: { note: 'x' } } }, 'off_impots');
    expect(p1.echeances).toEqual({ off_impots: { note: 'x', ecarte: true } });
    expect(echeancesEcartees(p1, evenements).map((e) => e.id)).toEqual(['off_impots']);
    const p2 = remettreEcheances(p1, ['off_impots']);
    expect(p2.echeances).toEqual({ off_impots: { note: 'x' } });
    expect(echeancesEcartees(p2, evenements)).toEqual([]);
    expect(remettreEcheances(p2, ['off_impots'])).toBe(p2);
  });
});

it('hands the workspace the appointment fields and where it came from', () => {
  expect(
    rdvVersPro({
      id: 'rdv_1',
      titre: 'CAF',
      date: '2025-05-02',
      heure: '',
      recurrence: 'x',
      personneId: 'adulte1',
    }),
  ).toEqual({
    titre: 'CAF',
    type: 'autre',
    date: '2025-05-02',
    heure: '',
    lieu: '',
    note: '',
    adresse: '',
    tel: '',
    email: '',
    aConfirmer: false,
    depuisRdvId: 'rdv_1',
  });
});
