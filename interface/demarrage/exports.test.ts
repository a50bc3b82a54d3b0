import { describe, expect, it } from 'vitest';
import { slugFichier } from '../modele/textes';
import { contenuExportJson, nomExportJson } from './exports';

describe('the JSON export', () => {
  it.each([
    [
      { profil: { prenom: 'Élise-Anne', nom: "  D'Aubigné  Côté" } },
      'dossier-elise-anne-d-aubigne-cote-2026-03-05-09h07.json',
    ],
    [{ libelle: 'Famille  Nguyễn' }, 'dossier-famille-nguyen-2026-03-05-09h07.json'],
    [{ libelle: '你好 ★' }, 'dossier-dossier-2026-03-05-09h07.json'],
    [{}, 'dossier-dossier-sans-nom-2026-03-05-09h07.json'],
  ])('names %j %s', (dossier, nom) => {
    expect(nomExportJson(dossier, new Date(2026, 2, 5, 9, 7))).toBe(nom);
  });

  it('folds accents and runs of other characters', () => {
    expect(slugFichier('  Ça -- été ')).toBe('ca-ete');
  });

  it('adds the file family and the version, indented by two spaces', () => {
    expect(contenuExportJson({ id: 'd_1' }, '0.16.0')).toBe(
      '{\n  "id": "d_1",\n  "formatFamille": "orv-dossier",\n  "appVersion": "0.16.0"\n}',
    );
  });
});
