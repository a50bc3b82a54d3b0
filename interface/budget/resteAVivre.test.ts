import { describe, expect, it } from 'vitest';
import { chargesDuMois } from '../modele/bilan';
import { envAu } from '../modele/testOutils';
import type { Depenses } from '../modele/types';
import {
  appliquerEdition,
  chiffresResteAVivre,
  contexteEdition,
  estPosteStandard,
  jourSaisi,
  libelleModifiable,
} from './resteAVivre';

const env = envAu(2025, 6, 15);
const depenses = (): Depenses => ({
  modele: [
    {
      id: 'chg_loyer',
      cle: 'loyer',
      libelle: 'Loyer / prêt',
      montantDefaut: 700,
      compte: true,
      jourPrelevement: 5,
    },
    {
      id: 'chg_alim',
      cle: 'alim',
      libelle: 'Alimentation',
      montantDefaut: 300,
      compte: false,
      partageable: true,
    },
    { id: 'chg_energie', cle: 'energie', libelle: 'Énergie, eau', montantDefaut: 100, compte: true },
  ],
  snapshots: {},
});
const dossier = (d = depenses()) => ({
  profil: {},
  journal: [
    { id: 'a', sourceKey: 'chomage', annee: 2025, mois: 3, montantNet: 1000 },
    { id: 'b', sourceKey: 'chomage', annee: 2025, mois: 5, montantNet: 1000 },
  ],
  depenses: d,
});

describe('what is left to live on', () => {
  it('shows counted lines first, then personal ones, with the margin and the absorbed share', () => {
    const c = chiffresResteAVivre(dossier(), 2025, 3, env);
    expect(c.comptees.map((l) => l.id)).toEqual(['chg_loyer', 'chg_energie']);
    expect(c.perso.map((l) => l.id)).toEqual(['chg_alim']);
    expect(c.comptees[0]).toMatchObject({ jourPrelevement: 5, auModele: true });
    expect(c.perso[0].partageable).toBe(true);
    expect(c.bilan.resteAVivre).toBe(200);
    expect(c.totalPerso).toBe(300);
    expect(c.marge).toBe(-100);
    expect(c.pourcentage).toBe(80);
    expect(c.enCours).toBe(false);
  });

  it('has no absorbed share in a month without income', () => {
    const c = chiffresResteAVivre(dossier(), 2025, 4, env);
    expect(c.bilan.ressources).toBe(0);
    expect(c.pourcentage).toBeNull();
  });

  it.each([
    ['31', 28],
    ['0', 1],
    ['-4', 1],
    ['15', 15],
    ['12,6', 13],
    ['abc', 1],
    ['', null],
    ['  ', null],
  ])('a debit day typed %j stores %j', (texte, attendu) => {
    expect(jourSaisi(texte)).toBe(attendu);
  });

  it('writes the debit day to the model, and clears it', () => {
    const ctx = contexteEdition(dossier(), 2025, 5, env);
    const d1 = appliquerEdition(depenses(), ctx, { type: 'jour', id: 'chg_energie', texte: '31' }, env);
    expect(d1.modele[2].jourPrelevement).toBe(28);
    const d2 = appliquerEdition(d1, ctx, { type: 'jour', id: 'chg_energie', texte: '' }, env);
    expect(d2.modele[2].jourPrelevement).toBeNull();
  });

  it('unticking a counted line of a past month moves it to the personal section of that month only', () => {
    const d = dossier();
    const ctx = contexteEdition(d, 2025, 3, env);
    expect(ctx.passe).toBe(true);
    const apres = appliquerEdition(d.depenses, ctx, { type: 'compte', id: 'chg_loyer', valeur: false }, env);
    const d2 = { ...d, depenses: apres };
    expect(chiffresResteAVivre(d2, 2025, 3, env).perso.map((l) => l.id)).toEqual(['chg_loyer', 'chg_alim']);
    expect(chiffresResteAVivre(d2, 2025, 5, env).comptees.map((l) => l.id)).toContain('chg_loyer');
    expect(apres.modele[0].compte).toBe(true);
  });

  it('a typed amount that reads as no number stores 0, never NaN; a French amount reads as typed', () => {
    const ctx = contexteEdition(dossier(), 2025, 5, env);
    const d1 = appliquerEdition(depenses(), ctx, { type: 'montant', id: 'chg_loyer', texte: 'abc' }, env);
    expect(d1.modele[0].montantDefaut).toBe(0);
    const d2 = appliquerEdition(
      depenses(),
      ctx,
      { type: 'montant', id: 'chg_loyer', texte: '1 234,56' },
      env,
    );
    expect(d2.modele[0].montantDefaut).toBe(1234.56);
    expect(JSON.stringify(d1)).not.toContain('null');
  });

  it('editing a current month freezes the past months first, so they keep their charges', () => {
    const d = dossier();
    const ctx = contexteEdition(d, 2025, 5, env);
    const apres = appliquerEdition(d.depenses, ctx, { type: 'montant', id: 'chg_loyer', texte: '900' }, env);
    const d2 = { ...d, depenses: apres };
    expect(chargesDuMois(d2, 2025, 3).find((l) => l.id === 'chg_loyer')?.montant).toBe(700);
    expect(chargesDuMois(d2, 2025, 5).find((l) => l.id === 'chg_loyer')?.montant).toBe(900);
  });

  it('adds an empty counted line and removes one', () => {
    const ctx = contexteEdition(dossier(), 2025, 5, env);
    const d1 = appliquerEdition(depenses(), ctx, { type: 'ajouter', id: 'd_x' }, env);
    expect(d1.modele.at(-1)).toEqual({ id: 'd_x', libelle: '', montantDefaut: 0, compte: true });
    const d2 = appliquerEdition(d1, ctx, { type: 'retirer', id: 'd_x' }, env);
    expect(d2.modele.map((l) => l.id)).toEqual(['chg_loyer', 'chg_alim', 'chg_energie']);
  });

  it('lets the label of a user line or of "Autres" be typed, not that of a standard post', () => {
    expect(estPosteStandard('chg_loyer')).toBe(true);
    expect(estPosteStandard('d_loyer')).toBe(true);
    expect(estPosteStandard('d_lk3j2ab')).toBe(false);
    expect(libelleModifiable({ id: 'd_lk3j2ab', libelle: 'Cantine' })).toBe(true);
    expect(libelleModifiable({ id: 'chg_autres', libelle: 'Autres' })).toBe(true);
    expect(libelleModifiable({ id: 'chg_loyer', libelle: 'Loyer / prêt' })).toBe(false);
  });
});
