import { describe, expect, it } from 'vitest';
import { indexMois } from '../modele/dates';
import { envAu, hasardFixe } from '../modele/testOutils';
import {
  alignementBulle,
  centreMois,
  cleSousTitre,
  decalageGlisse,
  decalageMolette,
  degradeStatut,
  donneesBande,
  geometrieBande,
  janviers,
  resumeBande,
  type MoisBande,
} from './bandeMois';
import { ajouterJalon, couperTexte, jalonsParMois, retirerJalon } from './jalons';

const env = envAu(2025, 6, 15); // June 2025
const courant = indexMois(2025, 5);
const comparer = (a: string, b: string) => a.localeCompare(b, 'fr-FR');

function ligneIlYA(n: number, net = 100) {
  const i = courant - n;
  return { sourceKey: 'salaire', annee: Math.floor(i / 12), mois: i % 12, montantNet: net };
}

const dossier = (journal: unknown[], profil: Record<string, unknown> = {}) => ({
  profil,
  journal,
  coffre: [],
  depenses: {
    modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 500, compte: true }],
    snapshots: {},
  },
});

describe('donneesBande', () => {
  it('is not shown without a journal month', () => {
    expect(donneesBande(dossier([]), 0, env)).toBeNull();
  });

  it('a single month 30 months ago: 33 months, all in the window, that cannot move', () => {
    const b = donneesBande(dossier([ligneIlYA(30)]), 0, env)!;
    expect(b).toMatchObject({
      premier: courant - 30,
      dernier: courant + 2,
      disponibles: 33,
      fenetre: 33,
      decalageMax: 0,
    });
    expect(b.mois).toHaveLength(33);
    expect(donneesBande(dossier([ligneIlYA(30)]), 5, env)!.decalage).toBe(0);
    expect(resumeBande(b)).toMatchObject({ remplis: 1, mobile: false });
  });

  it('an earliest line 59 months back: 62 months available, 50 drawn, moving between bounds', () => {
    const b = donneesBande(dossier([ligneIlYA(59), ligneIlYA(1)]), 0, env)!;
    expect(b).toMatchObject({ disponibles: 62, fenetre: 50, decalageMax: 12 });
    expect(b.mois[0].index).toBe(courant - 47);
    expect(b.mois.at(-1)).toMatchObject({ index: courant + 2, futur: true, rempli: false });
    expect(resumeBande(b).mobile).toBe(true);
    const recule = donneesBande(dossier([ligneIlYA(59)]), 99, env)!;
    expect(recule.decalage).toBe(12);
    expect(recule.mois[0].index).toBe(courant - 59);
  });

  it('draws 50 months whatever stray year an imported line carries', () => {
    const b = donneesBande(
      dossier([
        { sourceKey: 'salaire', annee: 1, mois: 0, montantNet: 5 },
        { annee: 9999, mois: 11 },
      ]),
      0,
      env,
    )!;
    expect(b.mois).toHaveLength(50);
    expect(b.disponibles).toBe(courant + 2 - 12 + 1);
  });

  it('gives filled months their rest and status, the current one softened', () => {
    const b = donneesBande(dossier([ligneIlYA(2, 1000), ligneIlYA(1, 300), ligneIlYA(0, 300)]), 0, env)!;
    const parIndex = new Map(b.mois.map((m) => [m.index, m]));
    expect(parIndex.get(courant - 2)).toMatchObject({ reste: 500, cls: 'ok' });
    expect(parIndex.get(courant - 1)).toMatchObject({ reste: -200, cls: 'bad' });
    expect(parIndex.get(courant)).toMatchObject({ reste: -200, cls: 'warn', courant: true });
    expect(resumeBande(b)).toMatchObject({ remplis: 3, negatifs: 1, vides: 21 });
  });

  it('moves one month per wheel event and 9 px of drag, within bounds', () => {
    const b = donneesBande(dossier([ligneIlYA(59)]), 3, env)!;
    expect(decalageMolette(b, 0)).toBe(4);
    expect(decalageMolette(b, -3)).toBe(4);
    expect(decalageMolette(b, 3)).toBe(2);
    expect(decalageGlisse(3, 45, 12)).toBe(8);
    expect(decalageGlisse(3, -45, 12)).toBe(0);
    expect(decalageGlisse(3, 900, 12)).toBe(12);
  });
});

describe('drawing', () => {
  const m = (reste: number | null, mois = 1): MoisBande => ({
    index: 0,
    annee: 2025,
    mois,
    rempli: reste !== null,
    futur: false,
    courant: false,
    reste,
    cls: reste === null ? null : 'ok',
  });

  it('shares the height between the largest rest and the largest deficit', () => {
    const g = geometrieBande([m(300), m(null), m(-100), m(0)]);
    expect(g.largeur).toBe(40);
    expect(g.zero).toBe(46.5);
    expect(g.batons).toEqual([
      { index: 0, x: 0, y: 0, hauteur: 46.5 },
      { index: 0, x: 20, y: 46.5, hauteur: 15.5 },
      { index: 0, x: 30, y: 41.5, hauteur: 5 },
    ]);
  });

  it('draws a zero rest as a bar of 5 above the zero line', () => {
    expect(geometrieBande([m(0)]).batons[0]).toMatchObject({ y: -5, hauteur: 5 });
  });

  it('colours bars by status, a missing class as "ok"', () => {
    expect(degradeStatut(null)).toEqual(degradeStatut('ok'));
    expect(degradeStatut('bad').map((s) => s.offset)).toEqual(['0%', '14%', '55%', '100%']);
    expect(degradeStatut('bad')[2].couleur).toBe('#ef4444');
  });

  it('writes the year under every k-th January, k keeping at most eight', () => {
    const mois = Array.from({ length: 50 }, (_, i) => m(0, i % 12));
    expect(janviers(mois).map((j) => j.ecrit)).toEqual([true, true, true, true, true]);
    const long = Array.from({ length: 12 * 9 }, (_, i) => m(0, i % 12));
    expect(janviers(long).filter((j) => j.ecrit)).toHaveLength(5);
  });

  it('places bubbles and points', () => {
    expect(centreMois(0, 50)).toBeCloseTo(0.007, 10);
    expect(alignementBulle(0.1)).toBe('gauche');
    expect(alignementBulle(0.5)).toBe('centre');
    expect(alignementBulle(0.9)).toBe('droite');
  });

  it.each([
    [1, 1, 'tableauLume.bandeSous11'],
    [2, 1, 'tableauLume.bandeSousN1'],
    [1, 2, 'tableauLume.bandeSous1N'],
    [5, 3, 'tableauLume.bandeSousNN'],
  ])('%i months over %i years: %s', (remplis, annees, cle) => {
    expect(cleSousTitre({ remplis, annees, negatifs: 0, vides: 0, mobile: false })).toBe(cle);
  });
});

describe('milestones', () => {
  const profil = {
    foyer: {
      situation: null,
      adulte2: null,
      enfants: [{ id: 'e_1', prenom: 'Lou', periodes: [{ de: '2025-03', a: '2025-06' }] }],
      autresPersonnes: [{ id: 'p_1', prenom: 'Jo', periodes: [{ de: 'n importe', a: '2024-12' }] }],
      anciens: [],
      tailleManuelle: null,
      notes: '',
    },
    jalons: [
      { id: 'jal_b', mois: '2025-03', nature: 'foyer', texte: 'Lou arrive' },
      { id: 'jal_a', mois: '2025-03', nature: 'travail', texte: '' },
      { id: 'jal_x', mois: '2025-13', nature: 'travail', texte: 'mois 13' },
      { id: 'jal_y', mois: '2025-03', nature: 'vacances', texte: 'hors table' },
    ],
  };

  it('derives household milestones at a period start and in the month after its end', () => {
    const parMois = jalonsParMois(profil, comparer);
    expect(parMois.get(indexMois(2025, 6))).toEqual([
      { id: null, mois: '2025-07', nature: 'foyer', texte: '', auto: true },
    ]);
    expect(parMois.get(indexMois(2025, 0))).toMatchObject([{ auto: true }]);
    expect(parMois.get(indexMois(2025, 2))!.map((j) => j.id)).toEqual(['jal_a', null, 'jal_b']);
  });

  it('never shows an invalid milestone and drops it at the next addition or removal', () => {
    const tous = [...jalonsParMois(profil, comparer).values()].flat();
    expect(tous.some((j) => j.id === 'jal_x' || j.id === 'jal_y')).toBe(false);
    const ajoute = ajouterJalon(
      profil,
      { mois: '2025-04', nature: 'sante', texte: 'Hôpital' },
      { aleatoire: hasardFixe(3) },
    );
    expect(ajoute.jalons.map((j) => j.id)).toEqual([
      'jal_b',
      'jal_a',
      expect.stringMatching(/^jal_[0-9a-z]{7}$/),
    ]);
    expect(ajoute.jalons[2]).toMatchObject({ mois: '2025-04', nature: 'sante', texte: 'Hôpital' });
    expect(retirerJalon(profil, 'jal_a').jalons.map((j) => j.id)).toEqual(['jal_b']);
  });

  it('cuts a text to 240 characters without splitting one', () => {
    expect(couperTexte('é'.repeat(300))).toHaveLength(240);
    const emojis = couperTexte('😀'.repeat(241));
    expect(Array.from(emojis)).toHaveLength(240);
    expect(couperTexte('court')).toBe('court');
  });
});
