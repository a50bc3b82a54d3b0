import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import {
  ajouterReference,
  doublonReference,
  idReference,
  modifierReference,
  normaliserReference,
  poserReferencePrincipale,
  referencesDuDossier,
  retirerReference,
  retirerReferencePrincipale,
} from './references';

describe('record references', () => {
  it('cuts a reference to 30 characters and trims again, an organisation to 80', () => {
    expect(normaliserReference('  ' + 'A'.repeat(29) + ' B' + 'C'.repeat(8))).toBe('A'.repeat(29));
    expect(normaliserReference('x'.repeat(40))).toHaveLength(30);
    const p = ajouterReference({}, { ref: ' R1 ', organisme: ' ' + 'o'.repeat(100) }, 'ref_1');
    expect(p).toEqual({ autresReferences: [{ id: 'ref_1', ref: 'R1', organisme: 'o'.repeat(80) }] });
  });

  it('adds nothing for a blank reference, edits only ref and organisme, removes by id', () => {
    const p0 = { autresReferences: [{ id: 'a', ref: 'X', organisme: '' }] };
    expect(ajouterReference(p0, { ref: '   ', organisme: 'CAF' }, 'b')).toBe(p0);
    expect(modifierReference(p0, 'a', 'ref', ' Y ').autresReferences[0].ref).toBe('Y');
    expect(modifierReference(p0, 'a', 'id', 'z')).toBe(p0);
    expect(modifierReference(p0, 'nope', 'ref', 'Y')).toBe(p0);
    expect(modifierReference(p0, 'a', 'ref', 'X')).toBe(p0);
    expect(retirerReference(p0, 'a')).toEqual({ autresReferences: [] });
    expect(retirerReference(p0, 'nope')).toBe(p0);
  });

  it('lists the main reference first, then the further ones that are not blank', () => {
    const d = {
      profil: {
        refDossier: ' 12 34 ',
        refDossierOrganisme: 'CCAS',
        autresReferences: [
          { id: 'a', ref: '  ', organisme: 'X' },
          { id: 'b', ref: 'AB-9', organisme: '' },
        ],
      },
    };
    expect(referencesDuDossier(d)).toEqual([
      { ref: '12 34', organisme: 'CCAS' },
      { ref: 'AB-9', organisme: null },
    ]);
  });

  it('removing the main reference promotes no further one', () => {
    const p = { refDossier: 'A1', refDossierOrganisme: 'CAF', autresReferences: [{ id: 'b', ref: 'B2' }] };
    const r = retirerReferencePrincipale(p);
    expect(r.refDossier).toBe('');
    expect(r.refDossierOrganisme).toBe('');
    expect(r.autresReferences).toEqual([{ id: 'b', ref: 'B2' }]);
    expect(poserReferencePrincipale(r, '', '')).toBe(r);
  });

  it('finds a duplicate in another real record, the same reference written with spaces and capitals', () => {
    const dossiers = [
      { id: 'moi', profil: { refDossier: 'ab1234' } },
      { id: 'demo', demo: true, profil: { refDossier: 'AB 12 34' } },
      { id: 'autre', libelle: ' Dossier B ', profil: { refDossier: 'Ab 1234', prenom: '', nom: '' } },
      { id: 'nomme', profil: { refDossier: 'AB1234', prenom: 'Léa', nom: 'Roux' } },
    ];
    expect(doublonReference(dossiers, 'moi', 'AB 12 34')).toEqual({ id: 'autre', nom: 'Dossier B' });
    expect(doublonReference(dossiers.slice(0, 2), 'moi', 'ab1234')).toBeNull();
    expect(doublonReference(dossiers, 'moi', '   ')).toBeNull();
    expect(doublonReference([dossiers[3]], 'moi', 'ab 12 34')).toEqual({ id: 'nomme', nom: 'Léa Roux' });
  });

  it('makes ids "ref_" + time in base 36 + 4 random characters', () => {
    expect(idReference(envAu(2025, 6, 15))).toMatch(/^ref_[0-9a-z]+$/);
    expect(idReference(envAu(2025, 6, 15)).length).toBe(
      4 + new Date(2025, 5, 15, 12).getTime().toString(36).length + 4,
    );
  });
});
