import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import {
  basculerStatut,
  changerSuivi,
  dateCourte,
  entreeJournal,
  journalTrie,
  lettreDeEntree,
  nomDestinataireLettre,
  retirerCourrier,
  statutAffiche,
  statutSuivant,
} from './journalCourriers';
import { lettreVide } from './lettreEnCours';
import { dossierLettres } from './testLettres';

const env = envAu(2026, 5, 12, 9);
const profil = dossierLettres().profil;
const entete = {
  expediteur: 'Madame Léa Martin',
  adresse: '12 rue des Lilas',
  telmail: '',
  orgNom: 'CAF du Rhône',
  interlocuteur: '',
  orgAdresse: '',
  dateJour: '12 mai 2026',
  ref: '',
};

describe('recipient names in the log', () => {
  it.each([
    ['a free recipient with a name', { dest: 'libre', libreNom: ' Mairie ' }, 'Mairie'],
    ['a free recipient without a name', { dest: 'libre', libreNom: '  ' }, 'Autre organisme'],
    ['a contact', { dest: 'caf', libreNom: '' }, 'CAF du Rhône'],
    ['no contact: the French label', { dest: 'banque', libreNom: '' }, 'Banque'],
    ['an unknown kind: its key', { dest: 'mairie', libreNom: '' }, 'mairie'],
  ])('%s', (_, lettre, attendu) => {
    expect(nomDestinataireLettre(profil, lettre)).toBe(attendu);
  });
});

describe('recording a letter', () => {
  it('keeps the whole letter and its head, prepared, dated today', () => {
    const lettre = {
      ...lettreVide('caf'),
      motif: 'attestation',
      objet: '  Attestation  ',
      corps: 'Madame,',
      options: { chiffres: true, foyer: false, pj: ['RIB'] },
      consigne: true,
    };
    const e = entreeJournal(profil, lettre, entete, env);
    expect(e).toMatchObject({
      date: '2026-05-12',
      destinataire: 'caf',
      destinataireNom: 'CAF du Rhône',
      motif: 'attestation',
      objet: 'Attestation',
      chiffresJoints: true,
      statut: 'prepare',
    });
    expect(e.id).toMatch(/^crr_/);
    expect(e.lettre).not.toHaveProperty('consigne');
    expect(e.lettre).not.toHaveProperty('ctxPaye');
    expect(lettreDeEntree(e)).toEqual(e.lettre);
    lettre.options.pj.push('autre');
    expect(e.lettre?.options.pj).toEqual(['RIB']);
  });

  it('reads no letter from an older entry', () => {
    expect(lettreDeEntree({ id: 'x', objet: 'vieux' })).toBeNull();
  });
});

describe('status and follow-up', () => {
  it.each([
    ['prepare', 'prepare', 'envoye'],
    ['envoye', 'envoye', 'repondu'],
    ['repondu', 'repondu', 'prepare'],
    [undefined, 'prepare', 'envoye'],
    ['perdu', 'prepare', 'envoye'],
  ])('%s shows %s and moves to %s', (statut, affiche, suivant) => {
    expect(statutAffiche(statut)).toBe(affiche);
    expect(statutSuivant(statut)).toBe(suivant);
  });

  const liste = [
    { id: 'a', date: '2026-01-02', statut: 'prepare' },
    { id: 'b', date: '2026-03-01', suivi: '2026-04-01' },
  ];

  it('changes only the entry clicked, and nothing for an unknown id', () => {
    expect(basculerStatut(liste, 'b')[1].statut).toBe('envoye');
    expect(basculerStatut(liste, 'b')[0]).toBe(liste[0]);
    expect(basculerStatut(liste, 'zz')).toBe(liste);
  });

  it('sets and clears the follow-up date', () => {
    expect(changerSuivi(liste, 'a', '2026-02-01')[0]).toMatchObject({ suivi: '2026-02-01' });
    expect(changerSuivi(liste, 'b', '')[1]).not.toHaveProperty('suivi');
    expect(changerSuivi(liste, 'a', '')).toBe(liste);
  });

  it('removes an entry', () => {
    expect(retirerCourrier(liste, 'a')).toEqual([liste[1]]);
    expect(retirerCourrier(liste, 'zz')).toBe(liste);
  });
});

describe('the log order', () => {
  it('puts the newest date first and keeps the order of a day', () => {
    const liste = [
      { id: '1', date: '2026-01-05' },
      { id: '2', date: '2026-03-01' },
      { id: '3', date: '2026-01-05' },
      'pas une entrée',
      { id: '4' },
    ];
    expect(journalTrie(liste).map((e) => e.id)).toEqual(['2', '1', '3', '4']);
  });

  it('writes a day as day/month/year', () => {
    expect(dateCourte('2026-03-09')).toBe('09/03/2026');
    expect(dateCourte('hier')).toBe('hier');
  });
});
