import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { LigneJournal } from '../modele/types';
import { contextePistes, pistesDroits } from './pistesDroits';
import { sitesOfficiels } from '../modele/sitesOfficiels';

const env = envAu(2025, 6, 15); // June 2025; the hint month below is March 2025

interface Options {
  journal?: LigneJournal[];
  charges?: { id: string; libelle?: string; montantDefaut: number; compte: boolean }[];
  enfants?: unknown[];
  logement?: string;
}

function dossier({ journal = [], charges = [], enfants, logement }: Options) {
  return {
    profil: {
      logement,
      foyer: enfants
        ? {
            situation: null,
            adulte2: null,
            enfants,
            autresPersonnes: [],
            anciens: [],
            tailleManuelle: null,
            notes: '',
          }
        : undefined,
    },
    journal,
    coffre: [],
    depenses: { modele: charges.map((c) => ({ libelle: '', ...c })), snapshots: {} },
  };
}

const salaire = (net: number, mois = 2): LigneJournal => ({
  sourceKey: 'salaire',
  annee: 2025,
  mois,
  montantNet: net,
});
const loyer = (montant: number, compte = true) => ({
  id: 'chg_loyer',
  libelle: 'Loyer / prêt',
  montantDefaut: montant,
  compte,
});
const enfant = (garde: string) => ({ id: 'e_1', prenom: 'Lou', garde, periodes: [{ de: null, a: null }] });

const ids = (o: Options, ecartees?: Set<string>) =>
  pistesDroits(contextePistes(dossier(o), 2025, 2, env), ecartees).map((p) => p.id);

describe('contextePistes', () => {
  it('reads the facts of the month', () => {
    const c = contextePistes(
      dossier({
        journal: [salaire(1000), { sourceKey: 'logement', annee: 2025, mois: 0, montantBrut: 200 }],
        charges: [loyer(400), { id: 'chg_energie', montantDefaut: 90, compte: true }],
        enfants: [enfant('charge'), { ...enfant('droit_visite'), id: 'e_2' }],
      }),
      2025,
      2,
      env,
    );
    expect(c).toMatchObject({
      tauxLogement: 0.4,
      enfantsComptes: 1,
      revenusActivite: true,
      chargesEnergie: 90,
      revenuConnu: true,
      serre: false,
      sousZero: false,
      proprietaire: false,
    });
    expect(c.partEnergie).toBeCloseTo(0.09, 10);
    expect([...c.recusRecemment].sort()).toEqual(['logement', 'salaire']);
  });
});

describe('pistesDroits', () => {
  it('shows no hint for a month with no resources and no line with a net', () => {
    expect(ids({ charges: [loyer(700), { id: 'chg_energie', montantDefaut: 200, compte: true }] })).toEqual(
      [],
    );
    expect(
      ids({
        journal: [{ sourceKey: 'salaire', annee: 2025, mois: 2, montantBrut: 2000 }],
        charges: [loyer(700)],
      }),
    ).toEqual([]);
  });

  it.each([
    ['charges at exactly 70 % are not tight', 700, []],
    ['at 70.1 % they are', 701, ['famille', 'activite']],
  ])('%s', (_cas, charges, attendu) => {
    // Rent 300 stays under a third of 1000; the rest of the charges is "autres".
    const o: Options = {
      journal: [salaire(1000)],
      charges: [loyer(300), { id: 'chg_autres', montantDefaut: charges - 300, compte: true }],
      enfants: [enfant('charge')],
    };
    expect(ids(o)).toEqual(attendu);
  });

  it.each([
    ['a "prestations" line two months before silences "famille"', 0, []],
    ['one three months before does not', 11, ['famille']],
  ])('%s', (_cas, moisPrestation, attendu) => {
    const annee = moisPrestation === 11 ? 2024 : 2025;
    const o: Options = {
      journal: [
        { sourceKey: 'chomage', annee: 2025, mois: 2, montantNet: 1000 },
        { sourceKey: 'prestations', annee, mois: moisPrestation, montantBrut: 100 },
      ],
      charges: [{ id: 'chg_autres', montantDefaut: 900, compte: true }],
      enfants: [enfant('charge')],
    };
    expect(ids(o)).toEqual(attendu);
  });

  it.each([
    ['droit_visite', []],
    ['alternee', ['famille']],
    ['charge', ['famille']],
  ])('a child in "%s" custody', (garde, attendu) => {
    const o: Options = {
      journal: [{ sourceKey: 'chomage', annee: 2025, mois: 2, montantNet: 1000 }],
      charges: [{ id: 'chg_autres', montantDefaut: 800, compte: true }],
      enfants: [enfant(garde)],
    };
    expect(ids(o)).toEqual(attendu);
  });

  it('suggests housing help above a third of the resources, never to an owner nor after housing help', () => {
    const base: Options = {
      journal: [{ sourceKey: 'chomage', annee: 2025, mois: 2, montantNet: 1000 }],
      charges: [loyer(340)],
    };
    const [piste] = pistesDroits(contextePistes(dossier(base), 2025, 2, env));
    expect(piste).toMatchObject({
      id: 'logement',
      icone: 'logement_aide',
      lien: sitesOfficiels.caf,
      vars: { pct: 34 },
    });
    expect(ids({ ...base, logement: 'proprietaire' })).toEqual([]);
    expect(ids({ ...base, charges: [loyer(330)] })).toEqual([]);
    expect(ids({ ...base, charges: [loyer(340, false)] })).toEqual([]);
    expect(
      ids({
        ...base,
        journal: [...base.journal!, { sourceKey: 'logement', annee: 2025, mois: 1, montantBrut: 150 }],
      }),
    ).toEqual([]);
  });

  it('counts the energy post only when it is ticked in that month', () => {
    const avec: Options = {
      journal: [{ sourceKey: 'chomage', annee: 2025, mois: 2, montantNet: 1000 }],
      charges: [{ id: 'chg_energie', montantDefaut: 90, compte: true }],
    };
    expect(ids(avec)).toEqual(['energie']);
    expect(ids({ ...avec, charges: [{ id: 'chg_energie', montantDefaut: 90, compte: false }] })).toEqual([]);
    expect(ids({ ...avec, charges: [{ id: 'chg_energie', montantDefaut: 80, compte: true }] })).toEqual([]);
    const [energie] = pistesDroits(contextePistes(dossier(avec), 2025, 2, env));
    expect(energie).toMatchObject({ lien: sitesOfficiels.servicePublic, vars: { pct: 9 } });
  });

  it('suggests the overall review when charges exceed a known income, and dismissed hints go', () => {
    const o: Options = {
      journal: [salaire(1000)],
      charges: [{ id: 'chg_autres', montantDefaut: 1200, compte: true }],
      enfants: [enfant('charge')],
    };
    expect(ids(o)).toEqual(['famille', 'activite', 'horizon']);
    expect(ids(o, new Set(['famille', 'horizon']))).toEqual(['activite']);
    const horizon = pistesDroits(contextePistes(dossier(o), 2025, 2, env)).at(-1);
    expect(horizon).toMatchObject({ icone: null, lien: sitesOfficiels.simulateurDroits });
  });

  it('names the family site in the family hint', () => {
    const o: Options = {
      journal: [salaire(1000)],
      charges: [{ id: 'chg_autres', montantDefaut: 800, compte: true }],
      enfants: [enfant('charge')],
    };
    expect(pistesDroits(contextePistes(dossier(o), 2025, 2, env))[0].vars).toEqual({
      site: sitesOfficiels.caf.nom,
    });
  });
});
