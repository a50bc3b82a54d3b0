// Demonstration records: lifelike records built in memory from a recipe, dated from
// today, never stored. The catalogue the station offers, and the list operations the
// frame runs: open one, show or hide them all, reset one to its recipe.

import { dictionnaireFr } from '../langues/fr';
import { estObjet } from '../modele/commun';
import { texteMoisDate } from '../modele/dates';
import { identifierDossier } from '../modele/dossier';
import { instant, type Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, Inconnu } from '../modele/types';
import { demoHistorique } from './recettes/demoHistorique';
import { demoP0 } from './recettes/demoP0';
import { demoP1 } from './recettes/demoP1';
import { demoP2 } from './recettes/demoP2';
import { demoP3 } from './recettes/demoP3';

export type RecetteDemo = (env?: Environnement) => Inconnu;

/** The recipes by id; the legacy recipe stands for no id. */
export const recettesDemo: Readonly<Record<string, RecetteDemo>> = { demoP0, demoP1, demoP2, demoP3 };

const INDEX: Readonly<Record<string, number>> = { demoP0: 0, demoP1: 1, demoP2: 2, demoP3: 4 };

const ECRANS_BASE = [
  'dashboard',
  'profil',
  'saisie',
  'net',
  'documents',
  'contrats',
  'calendrier',
  'demarches',
  'courriers',
  'impots',
  'caf',
  'suivi',
  'as',
  'fichier',
] as const;

/** The screens each recipe's curriculum covers. */
export const ecransCurriculum: Readonly<Record<string, readonly string[]>> = {
  demoP0: ECRANS_BASE,
  demoP1: ECRANS_BASE.filter((e) => e !== 'caf'),
  demoP2: ECRANS_BASE,
  demoP3: [...ECRANS_BASE, 'dettes', 'coach'],
};

const textesCurriculum: Readonly<Record<string, string>> = dictionnaireFr.curr;

/** A recipe's curriculum: screen id → its French text. */
function curriculum(recette: string): Record<string, string> {
  const prefixe = recette.replace(/^demoP/, 'p');
  const r: Record<string, string> = {};
  for (const ecran of ecransCurriculum[recette] ?? []) {
    const texte = textesCurriculum[`${prefixe}_${ecran}`];
    if (texte) r[ecran] = texte;
  }
  return r;
}

function construire(recette: unknown, env: Environnement | undefined, id?: string): Dossier {
  const genereLe = texteMoisDate(instant(env));
  let brut: Inconnu;
  if (typeof recette !== 'string') {
    brut = { ...demoHistorique(env), demo: true, __recette: null, demoGenereLe: genereLe };
  } else {
    const fabrique = Object.prototype.hasOwnProperty.call(recettesDemo, recette)
      ? recettesDemo[recette]
      : undefined;
    if (!fabrique) throw new Error(`Recette de démonstration inconnue : ${recette}`);
    brut = {
      ...fabrique(env),
      demo: true,
      __recette: recette,
      id: `d_demo_${recette.replace(/^demoP/, 'p')}`,
      demoIndex: INDEX[recette],
      demoGenereLe: genereLe,
      demoCurriculum: curriculum(recette),
    };
  }
  if (id) brut.id = id;
  return identifierDossier(normaliserDossier(brut, env), env);
}

/** A demonstration record built from its recipe (the legacy one for anything but a text). */
export function construireDemo(recette?: unknown, env?: Environnement): Dossier {
  return construire(recette, env);
}

/** A demonstration record in the sense of these operations: a received consultation share is not one. */
export function estDemo(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.demo === true && dossier.consultation !== true;
}

const recetteDe = (dossier: Dossier): string | null =>
  typeof dossier.__recette === 'string' ? dossier.__recette : null;
const cleRecette = (recette: unknown): string | null => (typeof recette === 'string' ? recette : null);

function positionDe(liste: readonly Dossier[], recette: unknown): number {
  const cle = cleRecette(recette);
  return liste.findIndex((d) => estDemo(d) && recetteDe(d) === cle);
}

export interface OuvertureDemo {
  liste: Dossier[];
  actif: number;
  ajoute: boolean;
}

/** The list with that recipe's demonstration record (built and appended when missing) and its index. */
export function ouvrirDemo(liste: readonly Dossier[], recette: unknown, env?: Environnement): OuvertureDemo {
  const i = positionDe(liste, recette);
  if (i >= 0) return { liste: liste as Dossier[], actif: i, ajoute: false };
  const suivante = [...liste, construire(recette, env)];
  return { liste: suivante, actif: suivante.length - 1, ajoute: true };
}

/** The list without its demonstration records, then, when `on`, one per recipe in order (kept when present). */
export function basculerDemos(
  liste: readonly Dossier[],
  on: boolean,
  recettes: readonly unknown[],
  env?: Environnement,
): Dossier[] {
  const reels = liste.filter((d) => !estDemo(d));
  if (!on) return reels;
  return [
    ...reels,
    ...recettes.map((recette) => {
      const i = positionDe(liste, recette);
      return i >= 0 ? liste[i] : construire(recette, env);
    }),
  ];
}

/**
 * The record at that index rebuilt from its recipe, same id, when it is a
 * demonstration record; a consultation share or an ordinary record is left alone.
 */
export function reinitialiserDemo(
  liste: readonly Dossier[],
  index: number | null,
  env?: Environnement,
): { liste: Dossier[]; change: boolean } {
  const d = index === null ? undefined : liste[index];
  if (!d || !estDemo(d)) return { liste: liste as Dossier[], change: false };
  const neuf = construire(recetteDe(d), env, typeof d.id === 'string' && d.id !== '' ? d.id : undefined);
  return { liste: liste.map((x, i) => (i === index ? neuf : x)), change: true };
}

export function contientDemos(liste: readonly Dossier[]): boolean {
  return liste.some(estDemo);
}

/** True when the recipe list is not empty and each recipe has its record in the list. */
export function demosToutesPresentes(liste: readonly Dossier[], recettes: readonly unknown[]): boolean {
  return recettes.length > 0 && recettes.every((r) => positionDe(liste, r) >= 0);
}

export interface EntreeCatalogueDemo {
  cle: string;
  /** Key prefix in the dictionary section `demos`. */
  i18n: string;
  ico: string;
  titre: string;
  dispo: boolean;
  recette?: string;
  sous: string;
  app: string;
}

const fr = dictionnaireFr.demos;

/** The demonstrations offered, in this order. */
export const catalogueDemos: readonly EntreeCatalogueDemo[] = [
  {
    cle: 'p0',
    i18n: 'demos.p0',
    ico: 'maison',
    titre: fr.p0Titre,
    dispo: true,
    recette: 'demoP0',
    sous: fr.p0Sous,
    app: fr.p0App,
  },
  {
    cle: 'p1',
    i18n: 'demos.p1',
    ico: 'poignee',
    titre: fr.p1Titre,
    dispo: true,
    recette: 'demoP1',
    sous: fr.p1Sous,
    app: fr.p1App,
  },
  {
    cle: 'p3',
    i18n: 'demos.p3',
    ico: 'maison',
    titre: fr.p3Titre,
    dispo: true,
    recette: 'demoP3',
    sous: fr.p3Sous,
    app: fr.p3App,
  },
  {
    cle: 'p2',
    i18n: 'demos.p2',
    ico: 'feuille',
    titre: fr.p2Titre,
    dispo: true,
    recette: 'demoP2',
    sous: fr.p2Sous,
    app: fr.p2App,
  },
];

/** The original single demonstration. */
export const entreeDemoHistorique: EntreeCatalogueDemo = {
  cle: 'historique',
  i18n: 'demos.historique',
  ico: 'profil',
  titre: fr.historiqueTitre,
  dispo: true,
  sous: fr.historiqueSous,
  app: fr.historiqueApp,
};

/** The recipes the frame hands these operations: the legacy one, then the catalogue's. */
export const recettesDuCadre: readonly (string | null)[] = [
  null,
  ...catalogueDemos.map((e) => e.recette ?? null),
];

type ChampCatalogue = 'titre' | 'sous' | 'app';

/** A catalogue text in the interface language, the entry's own French text when none. */
export function texteDemoCatalogue(
  t: (cle: string) => unknown,
  entree: EntreeCatalogueDemo,
  champ: ChampCatalogue,
): string {
  if (entree.i18n) {
    const cle = entree.i18n + champ.charAt(0).toUpperCase() + champ.slice(1);
    const texte = t(cle);
    if (typeof texte === 'string' && texte !== '' && texte !== cle) return texte;
  }
  return entree[champ];
}
