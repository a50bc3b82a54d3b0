// The rules of the household screen: the summary a social worker reads at a
// glance (size, rest to live on per person and per consumption unit), the
// warning when the stored size no longer matches the composition, the suggestions,
// new members and self-employed activities. Every household change goes through
// the model's dated edits, so months already entered keep their figures.

import { calculerMois, type BilanMois } from '../modele/bilan';
import { enNombre, estObjet } from '../modele/commun';
import { ageEnAnnees, aujourdhui, texteMoisDate } from '../modele/dates';
import { periodeDepuis } from '../modele/editionsFoyer';
import { presentMaintenant, tailleFoyerActuelle } from '../modele/foyer';
import { idCourt, instant, type Environnement } from '../modele/horloge';
import { tauxAbattement } from '../modele/sources';
import type { Foyer, Inconnu, MembreFoyer, Profil } from '../modele/types';
import { montantTape } from '../budget/saisieMontant';

/** The current month as YYYY-MM (01 to 12): what a departure or a custody change is dated with. */
export function moisCourantTexte(env?: Environnement): string {
  return texteMoisDate(instant(env));
}

export interface ResumeFoyer {
  /** Size computed from the composition now. */
  calculee: number;
  /** Size shown: the computed one plus the persons counted outside the structure, else the stored one. */
  affichee: number;
  /** The size was adjusted by hand. */
  manuelle: boolean;
  /** The stored size and the composition disagree (neither adjusted by hand nor outside-structure persons). */
  desaccord: boolean;
  /** Part of the size comes from alternating custody. */
  avecAlternee: boolean;
  bilan: BilanMois;
}

/** The household summary of the selected month. */
export function resumeFoyer(dossier: unknown, annee: number, mois: number, env?: Environnement): ResumeFoyer {
  const profil = estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
  const foyer = estObjet(profil.foyer) ? profil.foyer : null;
  const calculee = tailleFoyerActuelle(foyer, env);
  const hors = foyer && typeof foyer.horsStructure === 'number' ? foyer.horsStructure : null;
  const affichee =
    hors !== null ? Math.max(1, calculee + hors) : Math.max(1, enNombre(profil.tailleFoyer) || 1);
  const manuelle = !!foyer && foyer.tailleManuelle != null;
  return {
    calculee,
    affichee,
    manuelle,
    desaccord: !manuelle && hors === null && Math.abs(affichee - calculee) > 1e-9,
    avecAlternee: !Number.isInteger(calculee),
    bilan: calculerMois(dossier, annee, mois, env),
  };
}

/** The size a typed manual size stores: at least 1, and 1 for a text that reads as no number. */
export function tailleSaisie(texte: unknown): number {
  return Math.max(1, montantTape(texte) ?? 1);
}

export type Suggestion = 'conjoint' | 'alternee' | 'a2Restant';

/** The banners the family situation calls for. */
export function suggestionsFoyer(foyer: Partial<Foyer>, env?: Environnement): Suggestion[] {
  const s = typeof foyer.situation === 'string' ? foyer.situation : '';
  const a2Present = estObjet(foyer.adulte2) && presentMaintenant(foyer.adulte2, env);
  const r: Suggestion[] = [];
  if (s.startsWith('couple') && !a2Present) r.push('conjoint');
  if (
    (s === 'divorce' || s === 'separe') &&
    (foyer.enfants ?? []).some((e) => estObjet(e) && e.garde === 'charge')
  )
    r.push('alternee');
  if ((s === 'celibataire' || s === 'veuf') && a2Present) r.push('a2Restant');
  return r;
}

/** A dependent child of 18 or more: the screen asks whether it is still dependent. */
export function alerte18Ans(enfant: MembreFoyer, env?: Environnement): boolean {
  if (!enfant.naissance) return false;
  const age = ageEnAnnees(enfant.naissance, env);
  return age !== null && age >= 18 && enfant.garde === 'charge';
}

/** A new child arriving that month (or always there). */
export function nouvelEnfant(arrivee: string | null, env?: Environnement): MembreFoyer {
  return { id: `e_${idCourt(env)}`, prenom: '', naissance: null, garde: 'charge', ...periodeDepuis(arrivee) };
}

/** A new other person arriving that month (or always there). */
export function nouvellePersonne(arrivee: string | null, env?: Environnement): MembreFoyer {
  return {
    id: `p_${idCourt(env)}`,
    prenom: '',
    lien: '',
    naissance: null,
    aCharge: true,
    ...periodeDepuis(arrivee),
  };
}

/**
 * The household with one field of a member (the second adult by "adulte2", else the
 * child or other person with that id) set; the same household when nothing changes.
 */
export function modifierMembre<F extends Partial<Foyer>>(
  foyer: F,
  id: string,
  champ: string,
  valeur: unknown,
): F {
  if (id === 'adulte2') {
    const a2 = foyer.adulte2;
    if (!estObjet(a2) || a2[champ] === valeur) return foyer;
    return { ...foyer, adulte2: { ...a2, [champ]: valeur } };
  }
  for (const liste of ['enfants', 'autresPersonnes'] as const) {
    const membres = foyer[liste];
    if (!Array.isArray(membres)) continue;
    const i = membres.findIndex((m) => estObjet(m) && m.id === id);
    if (i < 0) continue;
    if (membres[i][champ] === valeur) return foyer;
    const copie = membres.slice();
    copie[i] = { ...membres[i], [champ]: valeur };
    return { ...foyer, [liste]: copie };
  }
  return foyer;
}

// ---------------------------------------------------------------------------
// Self-employed activities

/** The 7 marker colours, a new activity taking the next one in turn. */
export const couleursActivite = [
  '#0071e3',
  '#34c759',
  '#ff9500',
  '#af52de',
  '#ff2d55',
  '#5ac8fa',
  '#8e8e93',
] as const;

export interface Activite extends Inconnu {
  id: string;
  alias: string;
  personneId: string;
  regime: string;
  couleur: string;
  dateOuverture: string;
  dateFermeture: string;
}

/** A new activity of the household, in the next colour. */
export function nouvelleActivite(activites: readonly unknown[], env?: Environnement): Activite {
  return {
    id: `act_${idCourt(env)}`,
    alias: '',
    personneId: 'foyer',
    regime: Object.keys(tauxAbattement)[0],
    couleur: couleursActivite[activites.length % couleursActivite.length],
    dateOuverture: '',
    dateFermeture: '',
  };
}

export type StatutActivite = 'pasCommencee' | 'fermee' | 'enCours';

/** Not started yet, closed, or running, comparing the dates with today's. */
export function statutActivite(activite: Inconnu, env?: Environnement): StatutActivite {
  const auj = aujourdhui(env);
  const ouv = typeof activite.dateOuverture === 'string' ? activite.dateOuverture : '';
  const ferm = typeof activite.dateFermeture === 'string' ? activite.dateFermeture : '';
  if (ouv && ouv > auj) return 'pasCommencee';
  if (ferm && ferm < auj) return 'fermee';
  return 'enCours';
}

/** What 1,000 € of turnover leaves after the flat allowance; null for a regime without allowance. */
export function exempleAbattement(regime: unknown): number | null {
  const taux =
    typeof regime === 'string' && Object.hasOwn(tauxAbattement, regime) ? tauxAbattement[regime] : 0;
  return taux > 0 ? 1000 * (1 - taux) : null;
}

/** "Vente (BIC) (−71%)": a regime as its selector lists it, its name translated by `nom`. */
export function libelleRegime(regime: string, nom: (regime: string) => string = (r) => r): string {
  return `${nom(regime)} (−${Math.round((tauxAbattement[regime] ?? 0) * 100)}%)`;
}

/** The profile with one activity's field changed; the same profile when nothing changes. */
export function modifierActivite<P extends Partial<Profil>>(
  profil: P,
  id: string,
  champ: string,
  valeur: unknown,
): P {
  const liste = Array.isArray(profil.activites) ? profil.activites : [];
  let change = false;
  const r = liste.map((a) => {
    if (!estObjet(a) || a.id !== id || a[champ] === valeur) return a;
    change = true;
    return { ...a, [champ]: valeur };
  });
  return change ? { ...profil, activites: r } : profil;
}
