// Rules of the month band "Ma trajectoire": which months it covers (at most 50,
// whatever the journal holds), each month's rest to live on and status, and the
// geometry of the drawing. Months are indexes, year × 12 + 0-based month.

import { calculerMois, moisSaisis } from '../modele/bilan';
import { indexMois, moisDeIndex } from '../modele/dates';
import { figerMaintenant, instant, type Environnement } from '../modele/horloge';
import { couleursStatut, melangerCouleurs, statutMois, type ClasseStatut } from '../modele/statut';
import { borner } from '../outils/saisie/moletteMois';

export const MOIS_BANDE_MAX = 50;
/** Units of the drawing: 10 per month, 62 high. */
export const LARGEUR_MOIS = 10;
export const HAUTEUR_BANDE = 62;
export const LARGEUR_BATON = 7;
/** Pixels of drag per month moved. */
export const PIXELS_PAR_MOIS = 9;

export interface MoisBande {
  index: number;
  annee: number;
  /** 0-based. */
  mois: number;
  rempli: boolean;
  futur: boolean;
  courant: boolean;
  /** Rest to live on, for a month with lines. */
  reste: number | null;
  cls: ClasseStatut | null;
}

export interface Bande {
  premier: number;
  dernier: number;
  disponibles: number;
  fenetre: number;
  /** The offset, kept within bounds. */
  decalage: number;
  decalageMax: number;
  mois: MoisBande[];
}

/** The months with journal lines, as indexes. */
export function moisRemplis(dossier: unknown): Set<number> {
  return new Set(moisSaisis(dossier).map((x) => indexMois(x.a, x.m)));
}

/**
 * The band for an offset (months moved back from the latest position). Null when
 * the journal has no month: the band and the milestones are then not shown.
 */
export function donneesBande(dossier: unknown, decalage: number, env?: Environnement): Bande | null {
  const e = figerMaintenant(env);
  const remplis = moisRemplis(dossier);
  if (remplis.size === 0) return null;
  const maintenant = instant(e);
  const courant = indexMois(maintenant.getFullYear(), maintenant.getMonth());
  let plusAncien = Infinity;
  for (const i of remplis) if (i < plusAncien) plusAncien = i;
  const premier = Math.min(courant - 23, plusAncien);
  const dernier = courant + 2;
  const disponibles = dernier - premier + 1;
  const fenetre = Math.min(MOIS_BANDE_MAX, disponibles);
  const decalageMax = disponibles - fenetre;
  const d = borner(Math.round(decalage) || 0, 0, decalageMax);
  const fin = dernier - d;
  const mois: MoisBande[] = [];
  for (let index = fin - fenetre + 1; index <= fin; index++) {
    const { annee, mois: m } = moisDeIndex(index);
    const rempli = remplis.has(index);
    let reste: number | null = null;
    let cls: ClasseStatut | null = null;
    if (rempli) {
      const b = calculerMois(dossier, annee, m, e);
      reste = b.resteAVivre;
      cls = statutMois(b.ressources, b.chargesComptees, {
        revenuConnu: b.lignesAvecNet > 0,
        incomplet: b.lignesSansNet > 0,
        enCours: index === courant,
      }).cls;
    }
    mois.push({
      index,
      annee,
      mois: m,
      rempli,
      futur: index > courant,
      courant: index === courant,
      reste,
      cls,
    });
  }
  return { premier, dernier, disponibles, fenetre, decalage: d, decalageMax, mois };
}

/** The offset after a wheel event: back in time for a delta at or below 0, forward above it. */
export function decalageMolette(bande: Bande, deltaY: number): number {
  return borner(bande.decalage + (deltaY <= 0 ? 1 : -1), 0, bande.decalageMax);
}

/** The offset during a drag: dragging right shows earlier months. */
export function decalageGlisse(auDepart: number, dx: number, decalageMax: number): number {
  return borner(auDepart + Math.round(dx / PIXELS_PAR_MOIS), 0, decalageMax);
}

export interface Baton {
  index: number;
  x: number;
  y: number;
  hauteur: number;
}

export interface Geometrie {
  largeur: number;
  /** y of the zero line. */
  zero: number;
  batons: Baton[];
}

/** Bars scaled so the largest rest and the largest deficit share the 62 units; at least 5 units each. */
export function geometrieBande(mois: readonly MoisBande[]): Geometrie {
  let excedent = 0;
  let deficit = 0;
  for (const m of mois) {
    if (m.reste === null) continue;
    if (m.reste > excedent) excedent = m.reste;
    if (-m.reste > deficit) deficit = -m.reste;
  }
  const total = excedent + deficit || 1;
  const zero = (HAUTEUR_BANDE * excedent) / total;
  const batons: Baton[] = [];
  mois.forEach((m, position) => {
    if (m.reste === null) return;
    const hauteur = borner((Math.abs(m.reste) / total) * HAUTEUR_BANDE, 5, HAUTEUR_BANDE);
    batons.push({
      index: m.index,
      x: LARGEUR_MOIS * position,
      y: m.reste >= 0 ? zero - hauteur : zero,
      hauteur,
    });
  });
  return { largeur: LARGEUR_MOIS * mois.length, zero, batons };
}

/** The four stops of a bar's vertical gradient for a status class (a missing class counts as "ok"). */
export function degradeStatut(cls: ClasseStatut | null): { offset: string; couleur: string }[] {
  const c = couleursStatut[cls ?? 'ok'];
  return [
    { offset: '0%', couleur: melangerCouleurs(c, '#ffffff', 0.72) },
    { offset: '14%', couleur: melangerCouleurs(c, '#ffffff', 0.28) },
    { offset: '55%', couleur: c },
    { offset: '100%', couleur: melangerCouleurs(c, '#16243C', 0.34) },
  ];
}

/** Positions of the Januaries in the window, and those under which the year is written. */
export function janviers(mois: readonly MoisBande[]): { position: number; annee: number; ecrit: boolean }[] {
  const liste = mois.flatMap((m, position) => (m.mois === 0 ? [{ position, annee: m.annee }] : []));
  const k = Math.max(1, Math.ceil(liste.length / 8));
  return liste.map((j, i) => ({ ...j, ecrit: i % k === 0 }));
}

export interface ResumeBande {
  remplis: number;
  annees: number;
  negatifs: number;
  vides: number;
  mobile: boolean;
}

/** What the title and the information mark say about the window. */
export function resumeBande(bande: Bande): ResumeBande {
  const m = bande.mois;
  return {
    remplis: m.filter((x) => x.rempli).length,
    annees: new Set(m.map((x) => x.annee)).size,
    negatifs: m.filter((x) => x.rempli && !x.courant && (x.reste ?? 0) < 0).length,
    vides: m.filter((x) => !x.rempli && !x.futur).length,
    mobile: bande.disponibles > bande.fenetre,
  };
}

/** Key of the title's count, singular or plural by months and by years. */
export function cleSousTitre(r: ResumeBande): string {
  return `tableauLume.bandeSous${r.remplis > 1 ? 'N' : '1'}${r.annees > 1 ? 'N' : '1'}`;
}

/** Where a milestone bubble is aligned, from its point's place across the band (0 to 1). */
export function alignementBulle(fraction: number): 'gauche' | 'droite' | 'centre' {
  return fraction < 0.2 ? 'gauche' : fraction > 0.8 ? 'droite' : 'centre';
}

/** Centre of a month's bar across the band, as a fraction of its width. */
export function centreMois(position: number, nombre: number): number {
  return (LARGEUR_MOIS * position + LARGEUR_BATON / 2) / (LARGEUR_MOIS * nombre);
}
