import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import {
  appliquerChoixPartage,
  construireExtrait,
  reduireCharges,
  refusEmployeur,
  type DestinatairePartage,
} from './extrait';
import { destinatairesPro } from './fichierPartage';
import { dossierPartage, secrets } from './fixturesPartage';
import { droitsDuRole, roleDePartage } from './roles';

const env = envAu(2025, 6, 15);
const dossier = dossierPartage(env);
const dest = (cle: string) => destinatairesPro.find((d) => d.cle === cle)!;
const perso = (employeur: boolean): DestinatairePartage => ({
  cle: 'perso-x',
  nom: 'Un proche',
  role: 'lecteur_referent',
  perso: true,
  employeur,
  trace: false,
});

/** Every line of every kind ticked, as a person who ticks everything would. */
const toutCoche = [
  'src:salaire',
  'src:chomage',
  'src:prestations',
  'src:autre',
  'charges',
  'detailCharges',
  'perso:alim',
  'perso:sorties',
  'enveloppes',
  'foyer',
  'foyerStatut',
  'contrats',
  'courriers',
  'social',
  'doc:Fiches de paye',
  'doc:Santé / mutuelle',
  'doc:Courrier',
  'doc:Banque',
  'doc:Autres',
];

const tout = {
  inclus: Object.fromEntries(
    [
      'cat:foyer',
      'cat:revenus',
      'cat:budget',
      'cat:contrats',
      'cat:social',
      'cat:documents',
      'cat:courriers',
      ...dossier.coffre.map((p) => `doc:${p.id}`),
      'crr:cr1',
    ].map((k) => [k, true]),
  ),
};

describe('roles and rights', () => {
  it.each(['inconnu', '', undefined, 42])('an unknown role key %p falls back to lecteur_referent', (cle) => {
    expect(roleDePartage(cle)).toEqual({ cle: 'lecteur_referent', mode: 'professionnel' });
    expect(droitsDuRole(cle)).toBe(droitsDuRole('lecteur_referent'));
    expect(droitsDuRole(cle).financier).toBe('non');
  });
});

describe('what never leaves', () => {
  const extraits = [
    ['construireExtrait, owner, everything', construireExtrait(dossier, 'personne', tout, env)],
    [
      'construireExtrait, social worker, everything',
      construireExtrait(dossier, 'assistant_social', tout, env),
    ],
    [
      'appliquerChoixPartage, every line ticked',
      appliquerChoixPartage(dossier, dest('assistant_social'), toutCoche, {}, { env }),
    ],
  ] as const;

  it.each(extraits)(
    '%s: no nss, address, document amount or note, folder or letter body',
    (_nom, extrait) => {
      const texte = JSON.stringify(extrait);
      for (const secret of [
        secrets.nss,
        secrets.adresse,
        secrets.noteDoc,
        secrets.lettre,
        String(secrets.montantDoc),
      ])
        expect(texte).not.toContain(secret);
      expect(extrait.profil.nss ?? '').toBe('');
      expect(extrait.profil.adresse ?? '').toBe('');
      expect(extrait.profil.tel).toBeUndefined();
      for (const p of extrait.coffre) {
        expect(Object.keys(p)).not.toEqual(expect.arrayContaining(['montant']));
        expect(p).not.toHaveProperty('note');
        expect(p).not.toHaveProperty('sousDossier');
      }
      for (const c of extrait.courriersEnvoyes ?? []) expect(c).not.toHaveProperty('lettre');
    },
  );

  it('a sent letter keeps every field but its body', () => {
    const extrait = construireExtrait(dossier, 'personne', tout, env);
    expect(extrait.courriersEnvoyes).toEqual([{ id: 'cr1', titre: 'Demande de délai', statut: 'envoye' }]);
  });

  it('a document keeps only its shared fields, in their order', () => {
    const extrait = construireExtrait(dossier, 'personne', tout, env);
    const p1 = extrait.coffre.find((p) => p.id === 'p1')!;
    expect(Object.keys(p1)).toEqual([
      'id',
      'nomFichier',
      'type',
      'source',
      'periode',
      'dateAjout',
      'ecritureIds',
      'personneId',
    ]);
  });
});

describe('construireExtrait', () => {
  it.each([
    ['no choice', undefined],
    ['null choice', null],
    ['empty maps', { inclus: {}, exclus: {} }],
  ])('with %s: identity, household of 1, nothing else', (_nom, choix) => {
    const extrait = construireExtrait(dossier, 'assistant_social', choix, env);
    expect(extrait.profil).toMatchObject({
      civilite: 'Mme',
      prenom: 'Léa',
      nom: 'Exemple',
      refDossier: 'REF-42',
      tailleFoyer: 1,
      foyer: null,
      organismes: [],
      suiviSocial: [],
    });
    expect(extrait.journal).toEqual([]);
    expect(extrait.coffre).toEqual([]);
    expect(extrait.courriersEnvoyes).toEqual([]);
    expect(extrait.contrats).toEqual([]);
    expect(extrait.dettes).toEqual([]);
    expect(extrait.depenses.modele).toEqual([]);
    expect(extrait).not.toHaveProperty('epargne');
    expect(extrait.partageVue).toEqual({
      role: 'assistant_social',
      de: 'Léa Exemple',
      date: '2025-06-15',
      grille: 'grille de droits, à faire valider par votre référent données / juridique',
    });
  });

  it('identity can be excluded from nothing: always included, and the stamp names the label when the holder has no name', () => {
    const anonyme = dossierPartage(env, { profil: { ...dossier.profil, prenom: '', nom: ' ' } });
    expect(construireExtrait(anonyme, 'manager', null, env).partageVue).toMatchObject({ de: 'Dossier Léa' });
    const sansRien = dossierPartage(env, { libelle: '', profil: { prenom: '', nom: '' } });
    expect(construireExtrait(sansRien, 'manager', null, env).partageVue).toMatchObject({ de: '—' });
  });

  it.each([
    ['rh_paie', false],
    ['correspondant_handicap', false],
    ['manager', false],
    ['assistant_social', true],
    ['aidant', true],
    ['personne', true],
  ])('the Mutuelle document for %s: included %s even when ticked', (role, attendu) => {
    const extrait = construireExtrait(dossier, role, tout, env);
    expect(extrait.coffre.some((p) => p.id === 'p3')).toBe(attendu);
    expect(extrait.coffre.some((p) => p.id === 'p4')).toBe(attendu);
    expect(extrait.coffre.some((p) => p.id === 'p5')).toBe(true);
  });

  it('keeps the whole journal for the owner, the household lines for others, the holder pay for payroll', () => {
    const ids = (role: string) => construireExtrait(dossier, role, tout, env).journal.map((l) => l.id);
    expect(ids('personne')).toEqual(['l1', 'l2', 'l3', 'l4', 'l5', 'l6']);
    // Tom left in December 2024: his February line is dropped.
    expect(ids('assistant_social')).toEqual(['l1', 'l2', 'l3', 'l4', 'l6']);
    expect(ids('rh_paie')).toEqual(['l1']);
  });

  it('hands contacts and expected incomes only where the financial right is "oui"', () => {
    const social = construireExtrait(dossier, 'assistant_social', tout, env);
    expect(social.profil.organismes).toHaveLength(1);
    expect(social.revModele).toHaveLength(1);
    const medecin = construireExtrait(dossier, 'medecin_travail', tout, env);
    expect(medecin.profil.organismes).toEqual([]);
    expect(medecin.revModele).toEqual([]);
    expect(medecin.profil.suiviSocial).toHaveLength(1);
  });

  it('reduces the household: the departed member anonymous, no notes, no contact details', () => {
    const extrait = construireExtrait(dossier, 'assistant_social', tout, env);
    const foyer = extrait.profil.foyer!;
    expect(foyer.notes ?? '').toBe('');
    expect(foyer.enfants).toEqual([
      { id: 'e_1', prenom: 'Zoé', nom: 'Exemple', naissance: '2015-03-01', garde: 'charge' },
      { id: 'e_2', garde: 'charge', periodes: [{ de: null, a: '2024-12' }] },
    ]);
    expect(extrait.profil.tailleFoyer).toBe(3);
  });

  it('carries the household notes only with foyerStatut and foyer together', () => {
    const avecStatut = construireExtrait(
      dossier,
      'assistant_social',
      { inclus: { 'cat:foyer': true, foyerStatut: true } },
      env,
    );
    expect(avecStatut.profil.foyer!.notes).toBe(secrets.notesFoyer);
    const statutSeul = construireExtrait(dossier, 'assistant_social', { inclus: { foyerStatut: true } }, env);
    expect(statutSeul.profil.foyer).toBeNull();
  });

  it('removes the private charges for anyone but the owner, keeping the shareable ones', () => {
    const modele = (role: string) =>
      construireExtrait(dossier, role, { inclus: { 'cat:budget': true } }, env).depenses.modele.map(
        (l) => l.id,
      );
    expect(modele('personne')).toEqual(['loyer', 'energie', 'bizarre', 'alim', 'sorties']);
    expect(modele('assistant_social')).toEqual(['loyer', 'energie', 'bizarre', 'sorties']);
    const snap = construireExtrait(dossier, 'assistant_social', { inclus: { 'cat:budget': true } }, env)
      .depenses.snapshots['2025-04'];
    expect(snap!.map((l) => l.id)).toEqual(['loyer', 'energie', 'sorties']);
  });

  it('keeps the demonstration mark', () => {
    const demo = dossierPartage(env, { demo: true });
    expect(construireExtrait(demo, 'assistant_social', null, env).demo).toBe(true);
  });
});

describe('reduireCharges', () => {
  const depenses = dossier.depenses;
  const options = { retenues: true, detail: false, perso: new Set(['sorties']), libelle: 'Charges retenues' };

  it('turns counted charges into one total line, model and snapshots alike, then the chosen personal lines', () => {
    const r = reduireCharges(depenses, options);
    // 400.10 + 220.25, the unreadable amount counting 0.
    expect(r.modele).toEqual([
      { id: '__total', libelle: 'Charges retenues', compte: true, montantDefaut: 620.35 },
      { id: 'sorties', libelle: 'Sorties', montantDefaut: 80, compte: false, partageable: true },
    ]);
    expect(r.snapshots['2025-04']).toEqual([
      { id: '__total', libelle: 'Charges retenues', compte: true, montant: 600 },
      { id: 'sorties', libelle: 'Sorties', montant: 60, compte: false },
    ]);
  });

  it('keeps the counted lines with the detail, none when they are not retained', () => {
    expect(reduireCharges(depenses, { ...options, detail: true }).modele.map((l) => l.id)).toEqual([
      'loyer',
      'energie',
      'bizarre',
      'sorties',
    ]);
    expect(
      reduireCharges(depenses, { ...options, retenues: false, detail: true }).modele.map((l) => l.id),
    ).toEqual(['sorties']);
  });

  it('takes a missing charges model as empty', () => {
    expect(reduireCharges(undefined, options)).toEqual({ modele: [], snapshots: {} });
  });
});

describe('refusEmployeur', () => {
  const paie = dest('rh_paie');
  const correspondant = dest('correspondant_handicap');
  const employeurPerso = perso(true);
  it.each([
    ['foyer', 'foyer', 'foyer', 'foyer'],
    ['foyerStatut', 'foyer', 'foyer', 'foyer'],
    ['doc:Santé / mutuelle', 'sante', 'sante', 'sante'],
    ['src:salaire', null, 'revenus', null],
    ['src:interim', null, 'revenus', null],
    ['src:chomage', 'pasEmployeur', 'revenus', null],
    ['charges', 'budget', 'budget', null],
    ['detailCharges', 'budget', 'budget', null],
    ['perso:alim', 'budget', 'budget', null],
    ['enveloppes', 'budget', 'budget', null],
    ['contrats', 'rien', 'rien', null],
    ['courriers', 'rien', 'rien', null],
    ['social', 'rien', 'rien', null],
    ['doc:Fiches de paye', null, 'budget', null],
    ['doc: Fiche de paye ', null, 'budget', null],
    ['doc:Banque', 'seulesFiches', 'budget', null],
    ['doc:Courriers', 'seulesFiches', null, null],
    ['doc:Courrier', 'seulesFiches', null, null],
    ['doc:Autres', 'seulesFiches', null, null],
    ['doc:Autre', 'seulesFiches', null, null],
    ['doc:Attestation', 'seulesFiches', 'budget', null],
    ['inconnu', null, null, null],
  ])('%s → payroll %s, correspondent %s, other employer-side %s', (ligne, rPaie, rCorr, rAutre) => {
    expect(refusEmployeur(paie, ligne)).toBe(rPaie);
    expect(refusEmployeur(correspondant, ligne)).toBe(rCorr);
    expect(refusEmployeur(employeurPerso, ligne)).toBe(rAutre);
    expect(refusEmployeur(dest('assistant_social'), ligne)).toBeNull();
  });
});

describe('appliquerChoixPartage', () => {
  it('for payroll: the holder salary only, unemployment refused, the payslips of the holder only', () => {
    const extrait = appliquerChoixPartage(dossier, dest('rh_paie'), toutCoche, {}, { env });
    expect(extrait.journal.map((l) => l.id)).toEqual(['l1']);
    expect(extrait.coffre.map((p) => p.id)).toEqual(['p1']);
    expect(extrait.depenses).toEqual({ modele: [], snapshots: {} });
    expect(extrait.profil.foyer).toBeNull();
    expect(extrait.partageVue).toMatchObject({ role: 'rh_paie' });
  });

  it('for the disability correspondent: letters and other documents only, never a medical letter', () => {
    const extrait = appliquerChoixPartage(dossier, dest('correspondant_handicap'), toutCoche, {}, { env });
    expect(extrait.journal).toEqual([]);
    // p4 is the health insurer's letter filed as a letter; p7 has no type and goes with "Autres".
    expect(extrait.coffre.map((p) => p.id)).toEqual(['p5', 'p7']);
    expect(extrait.courriersEnvoyes).toEqual([]);
  });

  it('for a personal recipient flagged as employer: no household, no health document, the holder lines only', () => {
    const extrait = appliquerChoixPartage(dossier, perso(true), toutCoche, {}, { env });
    expect(extrait.profil.foyer).toBeNull();
    expect(extrait.journal.map((l) => l.id)).toEqual(['l1', 'l3', 'l6']);
    // Unattributed documents are the holder's; p4 is medical whatever its filed type.
    expect(extrait.coffre.map((p) => p.id)).toEqual(['p1', 'p5', 'p6', 'p7']);
    expect(extrait.depenses.modele[0]).toMatchObject({ id: 'loyer' });
    expect(extrait.partageVue).toMatchObject({ role: 'lecteur_referent' });
  });

  it('for the social worker: everything ticked reaches the extract, the detail and the chosen personal charges', () => {
    const extrait = appliquerChoixPartage(
      dossier,
      dest('assistant_social'),
      toutCoche.filter((id) => id !== 'perso:alim'),
      { 'doc:Fiches de paye': ['p2'] },
      { env },
    );
    expect(extrait.journal.map((l) => l.id)).toEqual(['l1', 'l2', 'l3', 'l4', 'l6']);
    expect(extrait.coffre.map((p) => p.id)).toEqual(['p1', 'p3', 'p4', 'p5', 'p6', 'p7']);
    expect(extrait.depenses.modele.map((l) => l.id)).toEqual(['loyer', 'energie', 'bizarre', 'sorties']);
    expect(extrait.courriersEnvoyes!.map((c) => c.id)).toEqual(['cr1']);
    expect(extrait.profil.organismes).toEqual([]);
    expect(extrait.revModele).toEqual([]);
    expect(extrait.profil.foyer!.notes).toBe(secrets.notesFoyer);
    expect(extrait.epargne).toBeDefined();
    expect(extrait.objectifs).toHaveLength(1);
  });

  it('without "enveloppes": no savings key and no goals, even with the charges', () => {
    const extrait = appliquerChoixPartage(dossier, dest('assistant_social'), ['charges'], {}, { env });
    expect(extrait).not.toHaveProperty('epargne');
    expect(extrait.objectifs).toEqual([]);
    expect(extrait.depenses.modele).toEqual([
      { id: '__total', libelle: 'Charges retenues', compte: true, montantDefaut: 620.35 },
    ]);
  });

  it('"detailCharges" without "charges" keeps no counted line', () => {
    const extrait = appliquerChoixPartage(
      dossier,
      dest('assistant_social'),
      ['detailCharges', 'perso:sorties'],
      {},
      { env },
    );
    expect(extrait.depenses.modele.map((l) => l.id)).toEqual(['sorties']);
  });

  it('uses the given total label', () => {
    const extrait = appliquerChoixPartage(
      dossier,
      dest('assistant_social'),
      ['charges'],
      {},
      {
        env,
        libelleTotalCharges: 'Retained charges',
      },
    );
    expect(extrait.depenses.modele[0].libelle).toBe('Retained charges');
  });
});
