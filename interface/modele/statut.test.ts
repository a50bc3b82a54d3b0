import { describe, expect, it } from 'vitest';
import {
  chargesMoyennes,
  couleurCategorie,
  indicateursBudget,
  melangerCouleurs,
  motStatut,
  motsStatut,
  paletteCategories,
  statutMois,
  tauxLogement,
} from './statut';
import { dictionnaireFr } from '../langues/fr';
import { envAu } from './testOutils';
import type { FonctionTraduction } from './types';

const env = envAu(2025, 6, 15);

describe('statutMois', () => {
  it.each([
    [1000, 700, {}, 'ok', 'ça tient', 0.7],
    [1000, 701, {}, 'warn', 'ça tient, marge serrée', 0.701],
    [1000, 850, {}, 'warn', 'ça tient, marge serrée', 0.85],
    [1000, 851, {}, 'bad', 'vos charges absorbent presque tout', 0.851],
    [1000, 1000, {}, 'bad', 'vos charges absorbent presque tout', 1],
    [1000, 1001, {}, 'bad', 'vos revenus ne couvrent pas vos charges fixes', 1.001],
    [1000, 851, { incomplet: true }, 'warn', "mois incomplet : un revenu n'a pas son net", 0.851],
    [1000, 851, { enCours: true }, 'warn', 'mois en cours', 0.851],
    [
      1000,
      851,
      { incomplet: true, enCours: true },
      'warn',
      "mois incomplet : un revenu n'a pas son net",
      0.851,
    ],
    [1000, 800, { incomplet: true, enCours: true }, 'warn', 'ça tient, marge serrée', 0.8],
    [0, 500, {}, 'warn', 'aucun revenu saisi ce mois-ci', null],
    [0, 500, { revenuConnu: true }, 'bad', 'vos revenus ne couvrent pas vos charges fixes', null],
    [
      0,
      500,
      { revenuConnu: true, incomplet: true },
      'warn',
      "mois incomplet : un revenu n'a pas son net",
      null,
    ],
    [0, 0, { revenuConnu: true, enCours: true }, 'warn', 'aucun revenu saisi ce mois-ci', null],
    [-50, 0, {}, 'warn', 'aucun revenu saisi ce mois-ci', null],
  ])('income %d, charges %d, %j → %s «%s»', (r, c, options, cls, mot, part) => {
    const s = statutMois(r, c, options);
    expect(s.cls).toBe(cls);
    expect(s.mot).toBe(mot);
    expect(s.part).toBe(part);
    expect(s.cle.startsWith('cadran.mot')).toBe(true);
  });

  it('shows the translated word, or the French one when the key is missing', () => {
    const t: FonctionTraduction = (cle) => (cle === 'cadran.motTient' ? 'it holds' : cle);
    expect(motStatut(t, statutMois(10, 1))).toBe('it holds');
    expect(motStatut(t, statutMois(10, 8))).toBe('ça tient, marge serrée');
    expect(motStatut(t, { mot: 'libre' })).toBe('libre');
    expect(motStatut(t, null)).toBe('');
  });

  it('keeps its French words equal to the dictionary section', () => {
    for (const [cle, mot] of Object.entries(motsStatut)) {
      expect(dictionnaireFr.cadran[cle.slice('cadran.'.length) as keyof typeof dictionnaireFr.cadran]).toBe(
        mot,
      );
    }
  });
});

describe('indicators', () => {
  const dossier = {
    profil: {},
    journal: [
      { annee: 2025, mois: 4, sourceKey: 'salaire', montantNet: 2000 },
      { annee: 2025, mois: 3, sourceKey: 'salaire', montantBrut: 2000 },
      { annee: 2024, mois: 5, sourceKey: 'prestations', montantBrut: 100 },
      { annee: 2024, mois: 4, sourceKey: 'prestations', montantBrut: 100 },
    ],
    depenses: {
      modele: [
        { id: 'chg_loyer', libelle: 'Loyer', montantDefaut: 500, compte: true },
        { id: 'd_x', libelle: 'Loyer / prêt', montantDefaut: 100, compte: true },
        { id: 'd_y', libelle: 'Loyer / prêt', montantDefaut: 999, compte: false },
        { id: 'chg_telecom', montantDefaut: 400, compte: true },
      ],
      snapshots: { '2024-05': [{ id: 'chg_loyer', libelle: 'Loyer', montant: 200, compte: true }] },
    },
    epargne: { montant: 2000, mouvements: [] },
    objectifs: [
      { cible: 1000, actuel: 500 },
      { cible: 0, actuel: 3 },
      { cible: 'x', actuel: -1 },
    ],
  };

  it('takes counted rent lines by label or id, ignoring uncounted ones', () => {
    expect(tauxLogement(dossier, 2025, 4, undefined, env)).toBe(0.3);
    expect(tauxLogement(dossier, 2025, 3, undefined, env)).toBe(0);
  });

  it('averages charges over every month with journal lines', () => {
    // Three months at 1000, one (June 2024, its snapshot) at 200.
    expect(chargesMoyennes(dossier, 2025, 4)).toBe(800);
    expect(chargesMoyennes({ depenses: dossier.depenses }, 2024, 5)).toBe(200);
  });

  it('gathers the dashboard indicators', () => {
    const i = indicateursBudget(dossier, 2025, 4, env);
    expect(i.rav.ressources).toBe(2000);
    expect(i.tauxLogement).toBe(0.3);
    expect(i.chMoy).toBe(800);
    expect(i.epargne).toBe(2000);
    expect(i.matelas).toBe(2.5);
    // May 2025 and May–June 2024 are within the 12 months ending May 2025; April 2025 has no usable net.
    expect(i.remplis).toBe(2);
    expect(i.completude).toBe(2 / 12);
    expect(i.avancement).toBeCloseTo((0.5 + 1 - 1) / 3, 10);
    expect(indicateursBudget({ profil: {} }, 2025, 4, env)).toMatchObject({
      avancement: null,
      matelas: 0,
      epargne: 0,
      objs: [],
    });
  });
});

describe('colours', () => {
  it.each([
    ['energie', '#B8863A'],
    ['chg_energie', '#B8863A'],
    ['d_loyer', '#55606B'],
    ['budget_caf', '#0E7490'],
    ['inconnu', '#5B6B84'],
    ['chg_inconnu', '#5B6B84'],
    ['constructor', '#5B6B84'],
    [undefined, '#5B6B84'],
  ])('couleurCategorie(%j) = %s', (cle, attendu) => {
    expect(couleurCategorie(cle)).toBe(attendu);
  });

  it('has 38 keys', () => {
    expect(paletteCategories.size).toBe(38);
  });

  it.each([
    ['#000000', '#ffffff', 0.5, '#808080'],
    ['#10b981', '#ffffff', 0.42, '#74d6b6'],
    ['#EF4444', '#1e293b', 0, '#ef4444'],
    ['#ef4444', '#1e293b', 1, '#1e293b'],
  ])('melangerCouleurs(%s, %s, %f) = %s', (a, b, f, attendu) => {
    expect(melangerCouleurs(a, b, f)).toBe(attendu);
  });
});
