import { describe, expect, it } from 'vitest';
import type { PieceCoffre, Profil } from '../modele/types';
import { nomAfficheLettre, piecesLibres, titreAtelier } from './atelierCourrier';
import { lettreVide } from './lettreEnCours';

const profil = { organismes: [{ type: 'caf', nom: 'CAF du Rhône' }] } as unknown as Profil;

describe('the letter workshop', () => {
  it.each([
    ['a free recipient with a name', { dest: 'libre', libreNom: ' Mairie ' }, 'Mairie'],
    ['a free recipient without one', { dest: 'libre', libreNom: '  ' }, 'Libellé'],
    ['a recipient with a contact', { dest: 'caf' }, 'CAF du Rhône'],
    ['a recipient without a contact', { dest: 'banque' }, 'Libellé'],
  ])('names %s', (_cas, champs, attendu) => {
    const lettre = { ...lettreVide(champs.dest), ...champs };
    expect(nomAfficheLettre(profil, lettre, 'Libellé')).toBe(attendu);
  });

  it.each([
    ['an own template by its name', 'perso:m1', { nom: 'Mon modèle' }, 'Mon modèle'],
    ['a template gone as "my templates"', 'perso:m2', undefined, 'Mes modèles'],
    ['a motif by its label', 'attestation', undefined, 'Attestation'],
  ])('titles %s', (_cas, motif, perso, attendu) => {
    const lettre = { ...lettreVide('caf'), motif };
    expect(titreAtelier(lettre, perso, 'Mes modèles', 'Attestation')).toBe(attendu);
  });

  it('keeps as free attachments only the names of no vault document', () => {
    const lettre = lettreVide('caf');
    lettre.options = { ...lettre.options, pj: ['Avis.pdf', 'Bulletin de mars'] };
    const coffre = [{ id: 'p1', nom: 'Avis.pdf' }] as unknown as PieceCoffre[];
    expect(piecesLibres(lettre, coffre)).toEqual(['Bulletin de mars']);
  });
});
