import { describe, expect, it } from 'vitest';
import { calculerMois } from './bilan';
import { convertirLigne, convertirPiece, normaliserDossier, reglagesDuDossier } from './normaliser';
import { envAu } from './testOutils';

const env = envAu(2025, 6, 15);

function geler<T>(v: T): T {
  if (v && typeof v === 'object') {
    Object.freeze(v);
    for (const x of Object.values(v)) geler(x);
  }
  return v;
}

/** Records of every older shape the normaliser knows. */
const anciensDossiers: Record<string, unknown> = {
  rien: undefined,
  nul: null,
  vide: {},
  chargesAnciennes: {
    id: 'd_a',
    profil: { prenom: 'Ana', charges: { loyer: '650', alim: '300,50', transport: 0 } },
  },
  courrierAncien: {
    profil: { courriers: [{ id: 'c1', titre: 'Avis' }], courriersRecus: [] },
    schema: 6,
  },
  liensAnciens: {
    journal: [
      { id: 'l1', documentId: 'p1', montant: 1200, net: '950', annee: ' 2024 ', mois: '3 ' },
      { id: 'l2', documentId: 'p1' },
      { id: 'l3', documentId: 'absent' },
      null,
    ],
    coffre: [{ id: 'p1', nom: 'fiche.pdf', type: ' Courriers ' }, null, 'texte'],
  },
  reglagesAnciens: {
    profil: { modeRappelPause: 'x', cartePartage: { nom: false }, carteDest: 'CAF' },
    reglages: { modeSaisie: 'libre', partage: { perso: true }, courriers: {} },
  },
  listesSales: {
    journal: 'pas une liste',
    coffre: 42,
    dettes: [{ id: 'dt', echeancier: [null, { m: 1 }] }, null],
    organismes: [{ type: 'caf', nom: 'CAF' }, null, { type: 'caf', nom: 'CAF' }],
    suiviSocial: [{ id: 'n1', texte: 'a' }, { texte: 'b' }],
    profil: {
      organismes: [{ type: 'caf', nom: 'CAF' }, '', 0],
      suiviSocial: [{ id: 'n1', texte: 'a' }],
      jalons: [null],
      foyer: {
        enfants: [{ id: 'e_1', periodes: [null, { de: '2024-01', a: null }] }, null],
        adulte2: { periodes: 'x' },
        anciens: null,
      },
    },
    depenses: {
      modele: [null, { id: 'chg_loyer', montantDefaut: 500, compte: true }],
      snapshots: { '2024-00': [null], '2024-01': null, '2024-02': 'x' },
    },
  },
  epargneSansMouvement: { profil: {}, epargne: { montant: 120 } },
  epargneNegative: { profil: {}, epargne: { montant: -40 } },
  soeur: { profil: { smc: '812', annee: 0 } },
};

describe('normaliserDossier on older shapes', () => {
  it.each(Object.entries(anciensDossiers))(
    '%s: idempotent, argument untouched, always lists',
    (_, ancien) => {
      const copie = JSON.stringify(ancien);
      geler(ancien);
      const une = normaliserDossier(ancien, env);
      const deux = normaliserDossier(une, env);
      expect(JSON.stringify(ancien)).toBe(copie);
      expect(JSON.stringify(deux)).toBe(JSON.stringify(une));
      expect(deux).toBe(une);
      // Through storage (JSON text) as well.
      expect(JSON.stringify(normaliserDossier(JSON.parse(JSON.stringify(une)), env))).toBe(
        JSON.stringify(une),
      );
      expect(Array.isArray(une.journal)).toBe(true);
      expect(Array.isArray(une.coffre)).toBe(true);
      expect(une.schema).toBe(5);
      expect(une).not.toHaveProperty('organismes');
      expect(une).not.toHaveProperty('suiviSocial');
    },
  );

  it('always gives lists for the journal and the documents, even from null', () => {
    const d = normaliserDossier({ profil: {}, journal: null, coffre: null }, env);
    expect(d.journal).toEqual([]);
    expect(d.coffre).toEqual([]);
  });

  it('makes a fresh record of nothing', () => {
    const d = normaliserDossier(undefined, env);
    expect(d.profil.annee).toBe(2025);
    expect(d).toMatchObject({
      journal: [],
      coffre: [],
      proprietaire: null,
      archive: null,
      demo: false,
      schemaAdditif: 0,
    });
    expect(d.reglages).toEqual({
      modeRappelPause: null,
      carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' },
    });
  });

  it('converts legacy charges once, even when that converts nothing', () => {
    const d = normaliserDossier(anciensDossiers.chargesAnciennes, env);
    expect(d.depenses).toEqual({
      modele: [
        { id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 650, compte: true },
        { id: 'chg_alim', libelle: 'Alimentation', montantDefaut: 300.5, compte: false },
      ],
      snapshots: {},
      chargesMigrees: true,
    });
    expect(d.profil.charges).toEqual({ loyer: '650', alim: '300,50', transport: 0 });
    const vide = normaliserDossier({ ...d, depenses: { ...d.depenses, modele: [] } }, env);
    expect(vide.depenses.modele).toEqual([]);
  });

  it('moves legacy mail and the schema 6 stamp', () => {
    const d = normaliserDossier(anciensDossiers.courrierAncien, env);
    expect(d.profil.courriersRecus).toEqual([{ id: 'c1', titre: 'Avis' }]);
    expect(d.profil).not.toHaveProperty('courriers');
    expect([d.schema, d.schemaAdditif]).toEqual([5, 1]);
  });

  it('moves legacy document links: the first line wins, a missing entry keeps its link', () => {
    const d = normaliserDossier(anciensDossiers.liensAnciens, env);
    expect(d.coffre).toEqual([
      { id: 'p1', nom: 'fiche.pdf', nomFichier: 'fiche.pdf', type: 'Courrier', ecritureId: 'l1' },
      'texte',
    ]);
    expect(d.journal).toEqual([
      { id: 'l1', annee: 2024, mois: 3, montantBrut: 1200, montantNet: '950' },
      { id: 'l2' },
      { id: 'l3', documentId: 'absent' },
    ]);
  });

  it('rebuilds the settings from stored and legacy values', () => {
    const d = normaliserDossier(anciensDossiers.reglagesAnciens, env);
    expect(d.reglages).toEqual({
      modeRappelPause: 'x',
      carte: { partage: { nom: false }, dest: 'CAF' },
      courriers: { coordonneesEnTete: true },
    });
    expect(d.profil).not.toHaveProperty('carteDest');
    expect(d.profil).not.toHaveProperty('cartePartage');
    expect(d.profil).not.toHaveProperty('modeRappelPause');
  });

  it.each([
    [
      { partage: { coches: [] }, courriers: {} },
      {},
      {
        modeRappelPause: null,
        carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' },
        courriers: { coordonneesEnTete: true },
      },
    ],
    [
      { modeSaisie: 'rapide', modeRappelPause: null, courriers: { coordonneesEnTete: false } },
      { modeRappelPause: 'y' },
      {
        modeSaisie: 'rapide',
        modeRappelPause: null,
        carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: '' },
        courriers: { coordonneesEnTete: false },
      },
    ],
    [
      undefined,
      { carteDest: 'AS' },
      {
        modeRappelPause: null,
        carte: { partage: { civilite: true, nom: true, prenom: true, tel: true, email: true }, dest: 'AS' },
      },
    ],
  ])('reglagesDuDossier(%j, %j)', (reglages, profil, attendu) => {
    expect(reglagesDuDossier(reglages, profil)).toEqual(attendu);
  });

  it('cleans lists everywhere and merges the older top-level contacts and notes', () => {
    const d = normaliserDossier(anciensDossiers.listesSales, env);
    expect(d.journal).toEqual([]);
    expect(d.coffre).toEqual([]);
    expect(d.dettes).toEqual([{ id: 'dt', echeancier: [{ m: 1 }] }]);
    expect(d.profil.jalons).toEqual([]);
    expect(d.profil.organismes).toEqual([{ type: 'caf', nom: 'CAF', id: 'org_auto_0' }]);
    expect(d.profil.suiviSocial).toEqual([{ id: 'n1', texte: 'a' }, { texte: 'b' }]);
    const foyer = d.profil.foyer as Record<string, unknown>;
    expect(foyer.enfants).toEqual([{ id: 'e_1', periodes: [{ de: '2024-01', a: null }] }]);
    expect(foyer.adulte2).toEqual({ periodes: [] });
    expect(foyer.anciens).toBeNull();
    expect(d.depenses.modele).toEqual([{ id: 'chg_loyer', montantDefaut: 500, compte: true }]);
    expect(d.depenses.snapshots).toEqual({ '2024-00': [], '2024-01': null, '2024-02': [] });
    expect(d.depenses.chargesMigrees).toBe(true);
  });

  it('appends two equal top-level contacts that the profile lacks', () => {
    const d = normaliserDossier(
      {
        organismes: [
          { type: 'as', nom: 'M' },
          { type: 'as', nom: 'M' },
        ],
        profil: {},
      },
      env,
    );
    expect(d.profil.organismes).toEqual([
      { type: 'as', nom: 'M', id: 'org_auto_0' },
      { type: 'as', nom: 'M', id: 'org_auto_1' },
    ]);
  });

  it('gives contacts without an id their id once: a second pass and a shown screen change nothing', () => {
    const d = normaliserDossier(
      {
        profil: { organismes: [{ id: 'org_caf', type: 'caf' }, { type: 'banque' }, { id: '', type: 'eau' }] },
      },
      env,
    );
    expect(d.profil.organismes.map((c) => (c as { id: string }).id)).toEqual([
      'org_caf',
      'org_auto_1',
      'org_auto_2',
    ]);
    expect(normaliserDossier(d, env)).toBe(d);
  });

  it('seeds savings: a stored amount becomes one movement dated today, a negative one stays alone', () => {
    const d = normaliserDossier(anciensDossiers.epargneSansMouvement, env);
    expect(d.epargne?.montant).toBe(120);
    expect(d.epargne?.mouvements).toHaveLength(1);
    expect(d.epargne?.mouvements[0]).toMatchObject({ date: '2025-06-15', montant: 120 });
    expect(d.epargne?.mouvements[0].id).toMatch(/^mvt_[0-9a-z]{7}$/);
    expect(normaliserDossier(anciensDossiers.epargneNegative, env).epargne).toEqual({
      montant: -40,
      mouvements: [],
    });
    expect(normaliserDossier({ epargne: 5 }, env).epargne).toBe(5);
    expect(normaliserDossier({}, env)).not.toHaveProperty('epargne');
  });

  it('keeps the ceilings of a sibling record as one dated entry', () => {
    const d = normaliserDossier(anciensDossiers.soeur, env);
    expect(d.profil.plafonds).toEqual([{ annee: 2025, smc: '812', smab: '' }]);
  });

  it('carries unknown fields and keeps null profile fields', () => {
    const d = normaliserDossier(
      { extraitDe: { dossierId: 'd_1' }, profil: { nom: null }, proprietaire: 'Moi' },
      env,
    );
    expect(d.extraitDe).toEqual({ dossierId: 'd_1' });
    expect(d.profil.nom).toBeNull();
    expect(d.proprietaire).toBe('Moi');
  });

  it('shares unchanged parts with its argument', () => {
    const une = normaliserDossier(anciensDossiers.liensAnciens, env);
    const journal = [...une.journal, { id: 'l4', annee: 2025, mois: '11' }];
    const r = normaliserDossier({ ...une, journal }, env);
    expect(r.profil).toBe(une.profil);
    expect(r.coffre).toBe(une.coffre);
    expect(r.journal[0]).toBe(une.journal[0]);
    expect(r.journal[3]).toEqual({ id: 'l4', annee: 2025, mois: 11 });
  });
});

describe('what a file may hold that storage would not give back', () => {
  // A record as read from a file: JSON.parse makes "__proto__" an ordinary key.
  const lu = (texte: string) => JSON.parse(texte) as unknown;
  const relu = (d: unknown) => normaliserDossier(JSON.parse(JSON.stringify(d)), env);
  const couple = '{"situation":"marie","adulte2":{"prenom":"Sam","periodes":[{"de":"2020-01","a":null}]}}';

  it('never lets a "__proto__" key become a prototype: no household appears that is not stored', () => {
    const d = normaliserDossier(lu(`{"profil":{"prenom":"Ana","__proto__":{"foyer":${couple}}}}`), env);
    expect(Object.getPrototypeOf(d.profil)).toBe(Object.prototype);
    expect(d.profil.foyer).toBeUndefined();
    expect(calculerMois(d, 2025, 5, env).uc).toBeNull();
    expect(calculerMois(relu(d), 2025, 5, env).uc).toBeNull();
  });

  it.each([
    ['the profile', '{"profil":{"__proto__":{"x":1},"constructor":1,"prototype":2,"prenom":"Ana"}}'],
    ['a household member', `{"profil":{"foyer":{"adulte2":{"__proto__":{"prenom":"Sam"}}}}}`],
    ['a month of charges', '{"profil":{},"depenses":{"snapshots":{"__proto__":[null],"2025-00":[null]}}}'],
  ])('leaves the prototype keys of %s out of the normal form', (_, texte) => {
    const d = normaliserDossier(lu(texte), env);
    const ecrit = JSON.stringify(d);
    expect(ecrit).not.toMatch(/__proto__|constructor|prototype/);
    expect(JSON.stringify(normaliserDossier(d, env))).toBe(ecrit);
  });

  it.each([
    ['an empty item of legacy mail', '{"profil":{"courriers":[null,{"id":"c"}]}}'],
    [
      'a number past the double range',
      '{"profil":{"tailleFoyer":1e309,"suiviSocial":[-1e309,{"id":"n"}]},"x":[1e309]}',
    ],
  ])('gives the normal form in one pass, which storage gives back unchanged: %s', (_, texte) => {
    const une = normaliserDossier(lu(texte), env);
    const ecrit = JSON.stringify(une);
    expect(JSON.stringify(normaliserDossier(une, env))).toBe(ecrit);
    expect(JSON.stringify(relu(une))).toBe(ecrit);
  });

  it('shares a record that needs no cleaning', () => {
    const une = normaliserDossier(anciensDossiers.liensAnciens, env);
    expect(normaliserDossier(une, env)).toBe(une);
  });
});

describe('line and document conversion', () => {
  it.each([
    [
      { mois: '3 ', annee: '2025' },
      { mois: 3, annee: 2025 },
    ],
    [{ montant: 1200, montantBrut: 1100 }, { montantBrut: 1100 }],
    [{ net: 0, montantNet: null }, { montantNet: 0 }],
    [
      { mois: 'mars', annee: '25' },
      { mois: 'mars', annee: '25' },
    ],
  ])('convertirLigne(%j) = %j', (ligne, attendu) => {
    expect(convertirLigne(ligne)).toEqual(attendu);
  });

  it('returns the same line or entry when nothing needs converting', () => {
    const l = { id: 'x', mois: 3, annee: 2025, montantBrut: 1 };
    const p = { id: 'p', nomFichier: 'a.pdf', type: 'Courrier' };
    expect(convertirLigne(l)).toBe(l);
    expect(convertirPiece(p)).toBe(p);
    expect(convertirPiece({ nomFichier: '', nom: 'b.pdf' })).toEqual({ nomFichier: 'b.pdf', nom: 'b.pdf' });
    expect(convertirPiece('x')).toBe('x');
  });
});
