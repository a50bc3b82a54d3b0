import { describe, expect, it } from 'vitest';
import {
  accueillirPartage,
  aProfilEtendu,
  appliquerRenommes,
  classerFichesSante,
  comparerVersions,
  documentsRetenus,
  estPartageDuProduit,
  estPlusPauvre,
  estZipDeguise,
  resumeVersion,
  retirerIndices,
  richesseDossier,
  validerImport,
} from './importation';

const record = (extra: Record<string, unknown> = {}): Record<string, unknown> => ({
  profil: { prenom: 'Léa' },
  journal: [],
  ...extra,
});

describe('validerImport', () => {
  it.each<[string, unknown, string]>([
    ['null', null, 'format'],
    ['a list', [record()], 'format'],
    ['a share file', { type: 'dossier-partage', dossier: record() }, 'partage'],
    ['a shared extract', record({ partageVue: { role: 'x' } }), 'partage'],
    ['a received share inside a wrapper', { dossier: record({ partageDe: { role: 'x' } }) }, 'partage'],
    ['a portfolio', { type: 'portefeuille', dossiers: [] }, 'portefeuille'],
    [
      'a portfolio known by its schema',
      { schema: 'velaune/portefeuille', dossiers: [record()] },
      'portefeuille',
    ],
    ['a portfolio-like object without its list', { type: 'portefeuille', dossiers: 'x' }, 'format'],
    ['a wrapped record without profile', { dossier: { journal: [] } }, 'format'],
    ['a newer schema', record({ schema: 6, schemaAdditif: 0 }), 'futur'],
    ['a sibling profile key, even null', record({ profil: { prenom: 'Léa', plafonds: null } }), 'sorelle'],
  ])('refuses %s as "%s"', (_cas, candidat, raison) => {
    expect(validerImport(candidat)).toEqual({ ok: false, raison });
  });

  it('accepts a record unchanged, and judges a wrapped one on the record inside', () => {
    const d = record({ schema: 6 });
    expect(validerImport(d)).toEqual({ ok: true, dossier: d });
    expect((validerImport(d) as { dossier: unknown }).dossier).toBe(d);
    expect(validerImport({ type: 'dossier', dossier: d })).toEqual({ ok: true, dossier: d });
  });

  it('accepts a Sorelle record only when not asked to refuse it', () => {
    const d = record({ profil: { smc: 1 } });
    expect(validerImport(d, { refuserSorelle: false })).toEqual({ ok: true, dossier: d });
    expect(aProfilEtendu(d)).toBe(true);
    expect(aProfilEtendu(record())).toBe(false);
  });

  it('turns a workspace record into an ordinary one', () => {
    const pro = record({ id: 'pro', pro: true, drapeaux: { a: 1 }, libelle: 'Mon dossier pro', agenda: [] });
    expect(validerImport(pro)).toEqual({ ok: true, dossier: record({ agenda: [] }) });
    const nomme = validerImport({ ...pro, libelle: 'Équipe Nord' });
    expect(nomme).toEqual({ ok: true, dossier: record({ libelle: 'Équipe Nord', agenda: [] }) });
  });
});

describe('shares', () => {
  const extrait = record({
    id: 'd_1',
    role: 'x',
    lectureSeule: true,
    partageVue: { role: 'assistante', de: 'Léa', date: '2025-01-02' },
  });
  const options = { idNeuf: 'recu-abc', dateISO: '2025-03-10T12:00:00.000Z' };

  it('takes a bare extract as a kept copy, its stamp giving role, holder and date', () => {
    const { partageVue: _v, role: _r, lectureSeule: _l, id: _i, ...reste } = extrait;
    expect(accueillirPartage(extrait, options)).toEqual({
      ok: true,
      dossier: {
        ...reste,
        id: 'recu-abc',
        demo: false,
        consultation: false,
        lectureSeule: false,
        role: 'assistante',
        partageDe: { role: 'assistante', titulaireLibelle: 'Léa', date: '2025-01-02', perimetre: null },
      },
    });
  });

  it('prefers the share file fields, and defaults the role and date', () => {
    const fichier = {
      type: 'dossier-partage',
      app: 'ORV LUMESSE 0.16',
      consultation: true,
      dossier: record(),
    };
    expect(accueillirPartage(fichier, options)).toMatchObject({
      ok: true,
      dossier: {
        demo: true,
        consultation: true,
        lectureSeule: true,
        role: 'lecteur_referent',
        partageDe: { role: 'lecteur_referent', titulaireLibelle: '', date: options.dateISO, perimetre: null },
      },
    });
  });

  it.each<[string, unknown, string]>([
    ['a plain record', record(), 'format'],
    [
      'a share file of another product',
      { type: 'dossier-partage', app: 'ORV Sorelle', dossier: record() },
      'sorelle',
    ],
    ['a share file with no profile', { type: 'dossier-partage', app: 'lumesse', dossier: {} }, 'format'],
    [
      'a share of a newer schema',
      { type: 'dossier-partage', app: 'lumesse', dossier: record({ schema: 9 }) },
      'futur',
    ],
  ])('refuses %s', (_cas, valeur, raison) => {
    expect(accueillirPartage(valeur, options)).toEqual({ ok: false, raison });
  });

  it('never makes the workspace record of a received share, whatever its record says', () => {
    const fichier = {
      type: 'dossier-partage',
      app: 'ORV Lumesse',
      dossier: record({ pro: true, drapeaux: { d_1: 2 }, libelle: 'Mon dossier pro' }),
    };
    const verdict = accueillirPartage(fichier, options);
    expect(verdict.ok && [verdict.dossier.pro, verdict.dossier.drapeaux, verdict.dossier.id]).toEqual([
      undefined,
      undefined,
      'recu-abc',
    ]);
  });

  it('knows the product by the stamp or by the file', () => {
    expect(estPartageDuProduit({ type: 'dossier-partage', dossier: extrait })).toBe(true);
    expect(estPartageDuProduit({ type: 'dossier-partage', app: 'orv-lumesse' })).toBe(true);
    expect(estPartageDuProduit({ app: 'lumesse' })).toBe(false);
  });

  it('recognises an archive under a JSON name', () => {
    expect([estZipDeguise('PK\u0003\u0004…'), estZipDeguise('{"PK":1}'), estZipDeguise(null)]).toEqual([
      true,
      false,
      false,
    ]);
  });
});

describe('comparerVersions', () => {
  const v = (dateModif?: string, revision?: number) => ({ dateModif, revision });
  it.each<[string, unknown, unknown, string]>([
    ['a missing date', v(), v('2025-01-01T00:00:00Z'), 'inconnu'],
    ['an unreadable date', v('hier'), v('2025-01-01T00:00:00Z'), 'inconnu'],
    ['a later file', v('2025-01-02T00:00:00Z'), v('2025-01-01T00:00:00Z'), 'fichier-plus-recent'],
    ['an earlier file', v('2025-01-01T00:00:00Z'), v('2025-01-02T00:00:00Z'), 'cible-plus-recente'],
    [
      'the same instant written otherwise, higher revision',
      v('2025-01-01T01:00:00+01:00', 3),
      v('2025-01-01T00:00:00.000Z', 2),
      'fichier-plus-recent',
    ],
    [
      'the same instant, lower revision',
      v('2025-01-01T00:00:00Z', 1),
      v('2025-01-01T00:00:00Z', 2),
      'cible-plus-recente',
    ],
    [
      'same instant and revision (missing counts 0)',
      v('2025-01-01T00:00:00Z'),
      v('2025-01-01T00:00:00Z', 0),
      'egal',
    ],
  ])('%s', (_cas, fichier, cible, attendu) => {
    expect(comparerVersions(fichier, cible)).toBe(attendu);
  });
});

describe('richness', () => {
  it('counts the twenty contents, presences trimmed', () => {
    const d = {
      journal: [{}, {}],
      coffre: [{}],
      profil: { suiviSocial: [{}], smc: ' ', nss: '1 85', email: 'a@b.fr', tel: null, contacts: 'x' },
      depenses: { modele: [{}], snapshots: { '2025-00': [], '2025-01': null } },
      epargne: { mouvements: [{}, {}, {}] },
      archive: { jusqua: '2030-01-01' },
    };
    expect(richesseDossier(d)).toEqual({
      saisies: 2,
      documents: 1,
      notes: 1,
      organismes: 0,
      activites: 0,
      periodes: 0,
      tropPercus: 0,
      plafonds: 0,
      courriersRecus: 0,
      contacts: 0,
      depenses: 1,
      budgetsMensuels: 2,
      dettes: 0,
      contrats: 0,
      objectifs: 0,
      mouvementsEpargne: 3,
      courriersEnvoyes: 0,
      modelesCourriers: 0,
      archive: 1,
      champsCles: 2,
    });
    expect(resumeVersion(d)).toEqual({ nb: 2, nbDocs: 1, dateModif: null });
  });

  it('calls poorer a version with more lines but fewer documents', () => {
    const local = { journal: [{}], coffre: [{}, {}] };
    const entrant = { journal: [{}, {}, {}], coffre: [{}] };
    expect(estPlusPauvre(entrant, local)).toBe(true);
    expect(estPlusPauvre(local, local)).toBe(false);
  });
});

describe('health triage', () => {
  const coffre = [
    { id: 'a', nomFichier: 'a.pdf', source: ' cpam ' },
    null,
    { id: 'b', nomFichier: 'b.pdf', source: 'Employeur' },
    { id: 'c', nomFichier: 'a.pdf', source: 'Prévoyance' },
    { id: 'd', nomFichier: 'd.pdf', source: 'prévoyance' },
  ];

  it('tells health documents by their issuer, ignoring case and spaces', () => {
    const tri = classerFichesSante(coffre);
    expect(tri.fiches.map((f) => [f.i, f.sante, f.garder])).toEqual([
      [0, true, false],
      [2, false, true],
      [3, true, false],
      [4, true, false],
    ]);
    expect(tri.nbSante).toBe(3);
    expect(classerFichesSante('x')).toEqual({ fiches: [], nbSante: 0 });
  });

  it('drops an archive file only when every entry naming it was left out', () => {
    const fichiers = ['a.pdf', 'b.pdf', 'd.pdf', 'libre.pdf'].map((nom) => ({
      nom,
      data: new Uint8Array(1),
    }));
    expect(documentsRetenus(fichiers, coffre, new Set([0])).map((f) => f.nom)).toEqual([
      'a.pdf',
      'b.pdf',
      'd.pdf',
      'libre.pdf',
    ]);
    expect(documentsRetenus(fichiers, coffre, new Set([0, 3, 4])).map((f) => f.nom)).toEqual([
      'b.pdf',
      'libre.pdf',
    ]);
  });

  it('removes positions, returning a non-list unchanged', () => {
    expect(retirerIndices(['a', 'b', 'c'], new Set([0, 2]))).toEqual(['b']);
    const liste = ['a'];
    expect(retirerIndices(liste, new Set())).toBe(liste);
    expect(retirerIndices('x', new Set([0]))).toBe('x');
  });
});

it('appliquerRenommes points entries at the new names and shares what it does not change', () => {
  const coffre = [
    { id: 'a', nomFichier: 'a.pdf' },
    { id: 'b', nomFichier: 'b.pdf' },
    { id: 'c', nomFichier: 'a.pdf' },
  ];
  const r = appliquerRenommes(coffre, [
    { avant: 'a.pdf', apres: 'a_1.pdf' },
    { avant: 'a_1.pdf', apres: 'a_2.pdf' },
  ]);
  expect(r.map((p) => p.nomFichier)).toEqual(['a_1.pdf', 'b.pdf', 'a_1.pdf']);
  expect(r[1]).toBe(coffre[1]);
  expect(appliquerRenommes(coffre, [{ avant: 'z', apres: 'y' }])).toBe(coffre);
});
