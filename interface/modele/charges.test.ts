import { describe, expect, it } from 'vitest';
import { chargesDuMois } from './bilan';
import {
  ajouterCharge,
  estMoisPasse,
  figerMoisPasses,
  libelleCharge,
  modifierCharge,
  premierMoisDonnees,
  supprimerCharge,
  type ContexteCharges,
} from './charges';
import { indexMois } from './dates';
import { envAu } from './testOutils';
import type { Depenses, FonctionTraduction } from './types';

// Today is June 2025 (0-based month 5).
const env = envAu(2025, 6, 15);
const aujourdhui = env.maintenant!();

function depenses(): Depenses {
  return {
    modele: [
      { id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 600, compte: true, jourPrelevement: 5 },
      { id: 'chg_alim', libelle: 'Alimentation', montantDefaut: 300, compte: false },
    ],
    snapshots: {},
    chargesMigrees: true,
  };
}

const depuis14 = { annee: 2024, mois: 3 }; // April 2024: 14 months back
const courant: ContexteCharges = { annee: 2025, mois: 5, passe: false, depuis: depuis14 };
const passe: ContexteCharges = { annee: 2025, mois: 1, passe: true, depuis: depuis14 };

function montantLoyer(d: Depenses, annee: number, mois: number) {
  return chargesDuMois({ depenses: d }, annee, mois).find((l) => l.id === 'chg_loyer')?.montant;
}

describe('freezing past months', () => {
  it('freezes every past month from the first with data, never the current one', () => {
    const d = depenses();
    const r = figerMoisPasses(d, depuis14, aujourdhui);
    expect(Object.keys(r.snapshots)).toHaveLength(14);
    expect(r.snapshots['2024-03']).toEqual([
      { id: 'chg_loyer', libelle: 'Loyer / prêt', montant: 600, compte: true },
      { id: 'chg_alim', libelle: 'Alimentation', montant: 300, compte: false },
    ]);
    expect(r.snapshots['2025-05']).toBeUndefined();
    expect(r.snapshots['2024-02']).toBeUndefined();
    expect(d.snapshots).toEqual({});
    // Nothing left to freeze: the very same charges.
    expect(figerMoisPasses(r, depuis14, aujourdhui)).toBe(r);
  });

  it('goes back at most 600 months', () => {
    const r = figerMoisPasses(depenses(), { annee: 1966, mois: 5 }, aujourdhui);
    const cles = Object.keys(r.snapshots);
    expect(cles).toHaveLength(600);
    expect(cles[0]).toBe('1975-05');
    expect(indexMois(1975, 5)).toBe(indexMois(2025, 5) - 600);
  });

  it('freezes nothing with an empty model, without a first month, or from the current month', () => {
    const vide = { ...depenses(), modele: [] };
    expect(figerMoisPasses(vide, depuis14, aujourdhui)).toBe(vide);
    const d = depenses();
    expect(figerMoisPasses(d, null, aujourdhui)).toBe(d);
    expect(figerMoisPasses(d, { annee: 2025, mois: 5 }, aujourdhui)).toBe(d);
    expect(figerMoisPasses(undefined, depuis14, aujourdhui)).toBeUndefined();
  });

  it('keeps existing snapshots, an empty one included', () => {
    const d = { ...depenses(), snapshots: { '2025-00': [] } };
    const r = figerMoisPasses(d, depuis14, aujourdhui);
    expect(r.snapshots['2025-00']).toBe(d.snapshots['2025-00']);
  });
});

describe('charge edits', () => {
  it('an amount changed in the current month keeps the old one in the past', () => {
    const r = modifierCharge(depenses(), courant, 'chg_loyer', 'montantDefaut', 650, env);
    expect(Object.keys(r.snapshots)).toHaveLength(14);
    expect(montantLoyer(r, 2025, 5)).toBe(650);
    expect(montantLoyer(r, 2025, 8)).toBe(650);
    expect(montantLoyer(r, 2025, 4)).toBe(600);
    expect(montantLoyer(r, 2024, 3)).toBe(600);
  });

  it('an amount changed in a past month changes that month only', () => {
    const d = depenses();
    const r = modifierCharge(d, passe, 'chg_loyer', 'montantDefaut', 580, env);
    expect(Object.keys(r.snapshots)).toEqual(['2025-01']);
    expect(montantLoyer(r, 2025, 1)).toBe(580);
    expect(montantLoyer(r, 2025, 0)).toBe(600);
    expect(montantLoyer(r, 2025, 5)).toBe(600);
    expect(r.modele).toBe(d.modele);
    const encore = modifierCharge(r, passe, 'chg_loyer', 'compte', false, env);
    expect(encore.snapshots['2025-01']!.find((l) => l.id === 'chg_loyer')).toEqual({
      id: 'chg_loyer',
      libelle: 'Loyer / prêt',
      montant: 580,
      compte: false,
    });
  });

  it('a debit day changes the model only, whatever month is shown', () => {
    const r = modifierCharge(depenses(), passe, 'chg_loyer', 'jourPrelevement', 10, env);
    expect(r.snapshots).toEqual({});
    expect(r.modele[0].jourPrelevement).toBe(10);
  });

  it('returns the same charges when nothing changes', () => {
    const d = depenses();
    expect(modifierCharge(d, courant, 'chg_loyer', 'montantDefaut', 600, env)).toBe(d);
    expect(modifierCharge(d, courant, 'absent', 'montantDefaut', 1, env)).toBe(d);
    expect(modifierCharge(d, passe, 'chg_loyer', 'montantDefaut', 600, env)).toBe(d);
    expect(supprimerCharge(d, courant, 'absent', env)).toBe(d);
  });

  it('adds a line to a past month only, or to the model after freezing', () => {
    const d = depenses();
    const r = ajouterCharge(d, passe, 'd_n', env);
    expect(r.modele).toBe(d.modele);
    expect(r.snapshots['2025-01']!.at(-1)).toEqual({ id: 'd_n', libelle: '', montant: 0, compte: true });
    const m = ajouterCharge(d, courant, 'd_n', env);
    expect(m.modele.at(-1)).toEqual({ id: 'd_n', libelle: '', montantDefaut: 0, compte: true });
    expect(Object.keys(m.snapshots)).toHaveLength(14);
    expect(chargesDuMois({ depenses: m }, 2025, 4).map((l) => l.id)).toEqual(['chg_loyer', 'chg_alim']);
  });

  it('removes a line from a past month only, or from the model after freezing', () => {
    const r = supprimerCharge(depenses(), passe, 'chg_alim', env);
    expect(r.snapshots['2025-01']!.map((l) => l.id)).toEqual(['chg_loyer']);
    expect(r.modele).toHaveLength(2);
    const m = supprimerCharge(depenses(), courant, 'chg_alim', env);
    expect(m.modele.map((l) => l.id)).toEqual(['chg_loyer']);
    expect(chargesDuMois({ depenses: m }, 2025, 4).map((l) => l.id)).toEqual(['chg_loyer', 'chg_alim']);
  });
});

describe('charge helpers', () => {
  it('finds the first month with data among lines and snapshot keys', () => {
    expect(
      premierMoisDonnees({
        journal: [
          { annee: 2024, mois: 5 },
          { annee: '2020', mois: 0 },
          { annee: 2023, mois: 12 },
        ],
        depenses: { snapshots: { '2024-02': [], 'x-01': [] } },
      }),
    ).toEqual({ annee: 2024, mois: 2 });
    expect(premierMoisDonnees({ journal: [] })).toBeNull();
  });

  it('compares months with the date', () => {
    expect(estMoisPasse(2025, 4, aujourdhui)).toBe(true);
    expect(estMoisPasse(2025, 5, aujourdhui)).toBe(false);
    expect(estMoisPasse(2024, 11, new Date(2025, 0, 1))).toBe(true);
  });

  it('translates post names only while the label is still the French one', () => {
    const t: FonctionTraduction = (cle) => ({ 'poste.loyer': 'Rent', 'poste.autres': 'Other' })[cle] ?? cle;
    expect(libelleCharge(t, { id: 'chg_loyer', libelle: ' Loyer / prêt ' })).toBe('Rent');
    expect(libelleCharge(t, { id: 'd_loyer', libelle: 'Loyer / prêt' })).toBe('Rent');
    expect(libelleCharge(t, { id: 'chg_loyer', libelle: 'Mon loyer' })).toBe('Mon loyer');
    expect(libelleCharge(t, { id: 'chg_autres', libelle: 'Autres' })).toBe('Autres');
    expect(libelleCharge(undefined, { id: 'chg_alim', libelle: 'Alimentation' })).toBe('Alimentation');
  });
});
