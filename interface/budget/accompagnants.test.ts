import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { envAu } from '../modele/testOutils';
import {
  carteOuverteAuDebut,
  confirmerRdv,
  contactsAccompagnement,
  contactsOrganismes,
  initialesContact,
  intentionRendezVous,
  intitulesProposes,
  rendezVousAccompagnant,
  retirerContact,
} from './accompagnants';
import {
  carteCollee,
  contactEnMemoire,
  lignesOrganisme,
  memoriserContact,
  nouvelOrganisme,
  organismeDeMemeNom,
  sousTitreOrganisme,
  typesProposes,
} from './organismes';

const env = envAu(2025, 6, 15);

describe('accompaniment contacts', () => {
  it('splits the profile’s contacts into accompaniment and organisations, each with its index', () => {
    const profil = {
      organismes: [
        { type: 'caf', nom: 'CAF' },
        { type: 'Accompagnement social', nom: 'Mme Roux' },
        { type: 'acc_tutelle', famille: 'accompagnant' },
        null,
      ],
    };
    expect(contactsAccompagnement(profil).map((c) => c.index)).toEqual([1, 2]);
    expect(contactsOrganismes(profil).map((c) => c.index)).toEqual([0]);
  });

  it.each([
    ['Mme Marie-Claire Dupont', 'MC'],
    ['Dr', 'D'],
    ['M. Jean Martin', 'JM'],
    ["Jeanne d'Arc", 'JD'],
    ['madame', 'M'],
    ['', 'AS'],
  ])('initials of %j are %j', (nom, attendu) => {
    expect(initialesContact({ nom, type: 'Accompagnement social' }, 'Accompagnant')).toBe(attendu);
  });

  it('opens at first a card without name, phone, mobile nor e-mail, even with an address', () => {
    expect(carteOuverteAuDebut({ adresse: '3 rue Haute' })).toBe(true);
    expect(carteOuverteAuDebut({ portable: '06' })).toBe(false);
  });

  it('writes the appointment and the letter intent; no time gives an empty time', () => {
    const contact = { id: 'org_as', nom: 'Mme Roux', service: ' CCAS de Pessac ', adresse: 'x' };
    const rdv = rendezVousAccompagnant(
      contact,
      { date: '2025-07-01', heure: '', note: '  dossier CAF  ' },
      env,
    );
    expect(rdv).toMatchObject({
      type: 'as',
      titre: 'Rendez-vous · Mme Roux',
      date: '2025-07-01',
      heure: '',
      lieu: 'CCAS de Pessac',
      avecId: 'org_as',
      aConfirmer: true,
      note: 'dossier CAF',
    });
    expect(rdv.id).toMatch(/^rdv_[0-9a-z]+$/);
    expect(rdv).not.toHaveProperty('personneId');
    expect(rendezVousAccompagnant({}, { date: '2025-07-01', heure: '9:00', note: '' }, env).titre).toBe(
      'Rendez-vous · assistante sociale',
    );
    expect(intentionRendezVous({ date: '2025-07-01', heure: '', note: '' })).toEqual({
      dest: 'as',
      motif: 'rdv',
      dateRdv: '1er juillet 2025',
      heure: '',
    });
  });

  it('offers the current type, the social-support label and the user labels once each', () => {
    expect(intitulesProposes('Tutrice', ['tutrice', 'Médiatrice'])).toEqual([
      'Tutrice',
      'Accompagnement social',
      'Médiatrice',
    ]);
    expect(intitulesProposes('', [])).toEqual(['Accompagnement social']);
  });

  it('removes a contact by index and confirms an appointment', () => {
    const p = { organismes: [{ nom: 'a' }, { nom: 'b' }], rdvPerso: [{ id: 'r', aConfirmer: true }] };
    expect(retirerContact(p, 0).organismes).toEqual([{ nom: 'b' }]);
    expect(retirerContact(p, 5)).toBe(p);
    expect(confirmerRdv(p, 'r').rdvPerso).toEqual([{ id: 'r', aConfirmer: false }]);
    expect(confirmerRdv(confirmerRdv(p, 'r'), 'r').rdvPerso).toEqual([{ id: 'r', aConfirmer: false }]);
  });
});

describe('organisations', () => {
  it('shows the kind as subtitle only when the name differs from it', () => {
    expect(sousTitreOrganisme(traduire, { type: 'caf', nom: 'CAF' })).toBe('');
    expect(sousTitreOrganisme(traduire, { type: 'caf', nom: 'CAF de la Gironde' })).toBe('CAF');
    expect(sousTitreOrganisme(traduire, { type: 'caf', nom: '' })).toBe('');
  });

  it('offers the 15 kinds, a free type first', () => {
    expect(typesProposes(traduire, 'caf')).toHaveLength(15);
    expect(typesProposes(traduire, 'Crèche')[0]).toEqual({ valeur: 'Crèche', libelle: 'Crèche' });
  });

  it('makes new cards with an "org_" id and 7 random characters', () => {
    expect(nouvelOrganisme(undefined, env)).toMatchObject({ type: 'autre', nom: '', refClient: '' });
    expect(nouvelOrganisme('banque', env).id).toMatch(/^org_[0-9a-z]{7}$/);
  });

  it('copies a card without its personal reference and pastes it with a new id', () => {
    memoriserContact({ id: 'org_1', type: '', nom: 'CAF de la Gironde', refClient: '1234567', tel: '3230' });
    const fiche = contactEnMemoire()!;
    expect(fiche).not.toHaveProperty('refClient');
    expect(fiche.type).toBe('autre');
    const collee = carteCollee(fiche, env);
    expect(collee).toMatchObject({ nom: 'CAF de la Gironde', tel: '3230', refClient: '' });
    expect(collee.id).not.toBe('org_1');
    expect(organismeDeMemeNom(traduire, [{ type: 'caf', nom: ' caf de la gironde ' }], fiche)).not.toBeNull();
    expect(organismeDeMemeNom(traduire, [{ type: 'caf', nom: 'CAF' }], fiche)).toBeNull();
  });

  it('lists a card’s lines in order, blank ones left out, each value calling, writing or only shown', () => {
    const lignes = lignesOrganisme({
      note: 'Dossier suivi',
      email: ' caf@caf.fr ',
      portable: '   ',
      tel: ' 3230 ',
      site: 'caf.fr',
      refClient: '1234567',
    });
    expect(lignes).toEqual([
      { cle: 'orgLume.lblRef', valeur: '1234567', geste: null },
      { cle: 'orgLume.lblTel', valeur: '3230', geste: 'appeler' },
      { cle: 'orgLume.lblCourriel', valeur: 'caf@caf.fr', geste: 'ecrire' },
      { cle: 'orgLume.lblSite', valeur: 'caf.fr', geste: null },
      { cle: 'orgLume.lblNote', valeur: 'Dossier suivi', geste: null },
    ]);
  });

  it.each([
    ['a number without a digit', { tel: 'voir le courrier' }, 'orgLume.lblTel', null],
    ['an address without "@"', { email: 'pas-une-adresse' }, 'orgLume.lblCourriel', null],
    ['a mobile number', { portable: '06 12 34 56 78' }, 'orgLume.lblPortable', 'appeler'],
  ] as const)('%s', (_cas, contact, cle, geste) => {
    expect(lignesOrganisme(contact)).toEqual([{ cle, valeur: Object.values(contact)[0], geste }]);
  });
});
