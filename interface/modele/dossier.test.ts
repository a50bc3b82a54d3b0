import { describe, expect, it } from 'vitest';
import {
  identifierDossier,
  libelleParDefaut,
  marquerRevision,
  natureDossierPartage,
  nouveauDossier,
  nouvelIdDossier,
  renommerDossier,
} from './dossier';
import { estProfilEtendu, profilParDefaut } from './profil';
import { lireSchema, tamponSchema, verifierSchema } from './schema';
import { envAu } from './testOutils';

const env = envAu(2025, 6, 15);

describe('profile factory and new records', () => {
  it('gives exactly the factory fields, in order, with fresh lists', () => {
    const a = profilParDefaut(env);
    expect(Object.keys(a)).toEqual([
      'civilite',
      'nom',
      'prenom',
      'refDossier',
      'nss',
      'srcSalaire',
      'srcInterim',
      'srcIndep',
      'srcChomage',
      'annee',
      'activites',
      'organismes',
      'charges',
      'tailleFoyer',
      'courriersRecus',
    ]);
    expect(a.annee).toBe(2025);
    expect(profilParDefaut(env).activites).not.toBe(a.activites);
  });

  it('creates a normalised record without identifier, the record overrides winning', () => {
    const d = nouveauDossier(
      { prenom: 'Ana' },
      { journal: [{ id: 'l1', annee: '2025', mois: '3' }], demo: 1 },
      env,
    );
    expect(d.id).toBeUndefined();
    expect(d.profil.prenom).toBe('Ana');
    expect(d.journal).toEqual([{ id: 'l1', annee: 2025, mois: 3 }]);
    expect(d.demo).toBe(true);
    expect(d.schema).toBe(5);
    expect(d.depenses).toEqual({ modele: [], snapshots: {}, chargesMigrees: true });
  });

  it('makes the workspace record', () => {
    const pro = nouveauDossier({ organismes: [] }, { pro: true, id: 'pro', libelle: 'Mon dossier pro' }, env);
    expect(identifierDossier(pro, env)).toBe(pro);
  });
});

describe('identity', () => {
  it.each([
    ['first name alone', { prenom: 'Lina', nom: '' }, 'Lina'],
    ['both names', { prenom: 'Lina', nom: 'DURAND' }, 'Lina DURAND'],
    ['reference with spaces', { prenom: '', nom: '', refDossier: '  R-12 ' }, 'R-12'],
    ['nothing', { prenom: '', nom: '', refDossier: '' }, 'Mon dossier'],
    ['no profile', undefined, 'Mon dossier'],
  ])('libelleParDefaut, %s', (_, profil, attendu) => {
    expect(libelleParDefaut(profil)).toBe(attendu);
  });

  it('returns the same record when it has an id and a trimmed label', () => {
    const d = { id: 'd_x', libelle: 'Dossier', profil: {} };
    expect(identifierDossier(d, env)).toBe(d);
  });

  it('trims a label with spaces and keeps the id', () => {
    const d = { id: 'd_x', libelle: ' Dossier ', profil: {} };
    const r = identifierDossier(d, env);
    expect(r).not.toBe(d);
    expect(r).toEqual({ id: 'd_x', libelle: 'Dossier', profil: {} });
    expect(d.libelle).toBe(' Dossier ');
  });

  it('makes distinct identifiers of the documented form, even in the same millisecond', () => {
    const d = identifierDossier({ id: '', libelle: '', profil: { prenom: 'Yan' } }, env);
    expect(d.libelle).toBe('Yan');
    const temps = env.maintenant!().getTime().toString(36);
    expect(d.id).toMatch(new RegExp(`^d_${temps}_[0-9a-z]+[0-9a-z]{4}$`));
    const a = nouvelIdDossier(envAu(2025, 6, 15, 12, 7));
    const b = nouvelIdDossier(envAu(2025, 6, 15, 12, 7));
    expect(a).not.toBe(b);
  });
});

describe('marquerRevision', () => {
  const base = nouveauDossier({ prenom: 'Ana' }, { id: 'd_1', libelle: 'Ana' }, env);
  const apres = envAu(2025, 7, 1, 9);

  it('returns the new record itself when only dateModif differs', () => {
    const nouveau = { ...base, dateModif: '2030-01-01T00:00:00.000Z' };
    expect(marquerRevision(base, nouveau, apres)).toBe(nouveau);
  });

  it('returns the new record itself when only the revision differs', () => {
    const ancien = { ...base, revision: 3 };
    expect(marquerRevision(ancien, base, apres)).toBe(base);
  });

  it('stamps any other difference, from no revision to 1', () => {
    const nouveau = { ...base, profil: { ...base.profil, nom: 'X' } };
    const r = marquerRevision(base, nouveau, apres);
    expect(r.revision).toBe(1);
    expect(r.dateModif).toBe(apres.maintenant!().toISOString());
    expect(r.dateModif).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(nouveau).not.toHaveProperty('revision');
  });

  it('counts a key order change as a change, like the JSON text does', () => {
    const { libelle, ...reste } = base;
    const reordonne = { libelle, ...reste };
    expect(marquerRevision(base, reordonne, apres).revision).toBe(1);
  });

  it('stamps without a previous record, or when the comparison fails', () => {
    expect(marquerRevision(null, base, apres).revision).toBe(1);
    // A value JSON cannot write makes the comparison fail.
    const avecBigint = { ...base, bizarre: BigInt(1) };
    expect(marquerRevision(avecBigint, { ...base, bizarre: BigInt(2), revision: 'x' }, apres).revision).toBe(
      1,
    );
    expect(marquerRevision(undefined, { ...base, revision: 4 }, apres).revision).toBe(5);
  });

  it('compares the normalised previous record: a legacy previous form is not a change', () => {
    const ancien = { ...base, journal: [{ id: 'l', montant: 10, annee: '2025', mois: 2 }] };
    const nouveau = { ...base, journal: [{ id: 'l', annee: 2025, mois: 2, montantBrut: 10 }] };
    expect(marquerRevision(ancien, nouveau, apres)).toBe(nouveau);
  });
});

describe('renommerDossier', () => {
  it('labels from the profile when the name is blank and always raises the revision', () => {
    const d = { id: 'd_1', libelle: 'Lina', revision: 2, profil: { prenom: 'Lina' } };
    const r = renommerDossier(d, '   ', env);
    expect(r.libelle).toBe('Lina');
    expect(r.revision).toBe(3);
    expect(r.dateModif).toBe(env.maintenant!().toISOString());
    expect(renommerDossier(d, ' Famille L ', env).libelle).toBe('Famille L');
  });
});

describe('schema', () => {
  it.each([
    [
      'schema 6 without additive reads 5.1',
      { profil: {}, schema: 6 },
      { ok: true },
      { schema: 5, schemaAdditif: 1 },
    ],
    [
      'schema 6 with additive 0 is from the future',
      { profil: {}, schema: 6, schemaAdditif: 0 },
      { ok: false, raison: 'futur' },
      null,
    ],
    [
      'a text schema with a profile passes',
      { profil: {}, schema: 'cinq' },
      { ok: true },
      { schema: 5, schemaAdditif: 0 },
    ],
    [
      'schema 5.3',
      { profil: {}, schema: 5, schemaAdditif: 3 },
      { ok: true },
      { schema: 5, schemaAdditif: 3 },
    ],
    [
      'negative additive',
      { profil: {}, schema: 4, schemaAdditif: -2 },
      { ok: true },
      { schema: 5, schemaAdditif: 0 },
    ],
    ['no profile', { schema: 5 }, { ok: false, raison: 'format' }, null],
    ['a list', [], { ok: false, raison: 'format' }, null],
    ['a text', 'dossier', { ok: false, raison: 'format' }, null],
  ])('%s', (_, valeur, verdict, tampon) => {
    expect(verifierSchema(valeur)).toEqual(verdict);
    if (tampon) expect(tamponSchema(valeur)).toEqual(tampon);
  });

  it('reads a missing major as null', () => {
    expect(lireSchema({ profil: {} })).toEqual({ majeur: null, additif: 0 });
  });
});

describe('share kind and sibling records', () => {
  it.each([
    [{ partageVue: {} }, 'extrait'],
    [{ partageDe: 'Marie' }, 'recu'],
    [{ role: 'as' }, 'recu'],
    [{ role: 'personne' }, null],
    [{}, null],
    ['texte', null],
    [null, null],
  ])('natureDossierPartage(%j) = %j', (valeur, attendu) => {
    expect(natureDossierPartage(valeur)).toBe(attendu);
  });

  it('recognises a profile made by the sibling product', () => {
    expect(estProfilEtendu({ plafonds: [] })).toBe(true);
    expect(estProfilEtendu({ smc: null })).toBe(true);
    expect(estProfilEtendu({ smc: undefined, nom: 'x' })).toBe(false);
    expect(estProfilEtendu(profilParDefaut(env))).toBe(false);
  });
});
