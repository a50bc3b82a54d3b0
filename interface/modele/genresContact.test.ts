import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import {
  clesAccompagnants,
  clesOrganismes,
  contactRenseigne,
  contactVide,
  estAccompagnant,
  genreContact,
  libelleTypeOrganisme,
  nomContactTraduit,
  typeNormalise,
  typesLibres,
} from './genresContact';

describe('contact kinds', () => {
  it('lists 15 organisation kinds and 7 accompaniment kinds, each with a French label in the dictionary', () => {
    expect(clesOrganismes).toHaveLength(15);
    expect(clesAccompagnants).toHaveLength(7);
    for (const g of [...clesOrganismes, ...clesAccompagnants]) {
      expect(traduire(`orgLume.org_${g.cle}`)).toBe(g.libelle);
    }
    for (const g of clesAccompagnants)
      expect(traduire(`orgLume.sous_${g.cle}`)).not.toBe(`orgLume.sous_${g.cle}`);
  });

  it.each([
    ['an older social-support type without family', { type: 'Accompagnement social' }, true],
    ['an empty type', { type: '' }, true],
    ['a missing type', {}, true],
    ['an acc_ key', { type: 'acc_tutelle' }, true],
    ['an organisation kind', { type: 'caf' }, false],
    ['a free organisation type', { type: 'Crèche' }, false],
    ['the accompaniment family', { type: 'caf', famille: 'accompagnant' }, true],
    ['another family, even with acc_social', { type: 'acc_social', famille: 'organisme' }, false],
    ['an empty family', { type: 'acc_social', famille: '' }, false],
  ])('estAccompagnant: %s', (_cas, contact, attendu) => {
    expect(estAccompagnant(contact)).toBe(attendu);
  });

  it.each([
    ['  Impôts  ', 'impots'],
    ['CAF', 'caf'],
    ['Médecin', 'medecin'],
    [' Association du quartier ', 'Association du quartier'],
    ['banque', 'banque'],
    [undefined, ''],
  ])('typeNormalise(%j) is %j', (type, attendu) => {
    expect(typeNormalise(type)).toBe(attendu);
  });

  it('draws each type with its kind, accompaniment types without kind as "Autre accompagnant"', () => {
    expect(genreContact('Impôts')).toMatchObject({ cle: 'impots', icone: 'institution' });
    expect(genreContact('acc_social').icone).toBe('poignee');
    expect(genreContact('Accompagnement social').cle).toBe('acc_autre');
    expect(genreContact('').cle).toBe('acc_autre');
    expect(genreContact('Crèche').cle).toBe('autre');
  });

  it('names a contact by its name, else by its kind label; a free type stays as typed', () => {
    expect(nomContactTraduit(traduire, { nom: '', type: 'caf' })).toBe('CAF');
    expect(nomContactTraduit(traduire, { nom: '  CAF du Rhône ', type: 'caf' })).toBe('CAF du Rhône');
    expect(nomContactTraduit(traduire, { type: 'Crèche' })).toBe('Crèche');
    expect(libelleTypeOrganisme(traduire, '')).toBe('');
    expect(libelleTypeOrganisme(traduire, 'acc_aidant')).toBe('Aidant familial');
  });

  it('counts a contact as filled in by any non-blank text field, the type aside', () => {
    expect(contactRenseigne(contactVide())).toBe(false);
    expect(contactRenseigne({ ...contactVide(), type: 'caf', note: '   ' })).toBe(false);
    expect(contactRenseigne({ ...contactVide(), horaires: 'le mardi' })).toBe(true);
    expect(contactVide()).toEqual({
      type: 'autre',
      nom: '',
      interlocuteur: '',
      tel: '',
      portable: '',
      email: '',
      site: '',
      adresse: '',
      refClient: '',
      horaires: '',
      note: '',
    });
  });

  it('offers the kinds nobody uses yet, never the "other" ones', () => {
    const libres = typesLibres([{ type: 'CAF' }, { type: 'banque' }, null]);
    expect(libres.map((g) => g.cle)).toEqual([
      'employeur',
      'impots',
      'maladie',
      'mutuelle',
      'franceTravail',
      'bailleur',
      'energie',
      'eau',
      'telecom',
      'assurance',
      'ecole',
      'medecin',
    ]);
    expect(typesLibres([{ type: 'acc_social' }], clesAccompagnants).map((g) => g.cle)).not.toContain(
      'acc_autre',
    );
    expect(typesLibres([{ type: 'acc_social' }], clesAccompagnants)).toHaveLength(5);
  });
});
