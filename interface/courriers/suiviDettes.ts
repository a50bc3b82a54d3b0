// Rules of the debts screen: open debts before closed ones, each debt's summary
// line and progress, and the averages the assistant sizes a plan against.

import { estObjet, nombreOu, type Objet } from '../modele/commun';
import { calculerMois, moisSaisis, moyenneResteAVivre, moyennesDouzeMois } from '../modele/bilan';
import { dateIso, indexMois } from '../modele/dates';
import { libellePersonne, traduireAvecRepli } from '../modele/foyer';
import { instant, type Environnement } from '../modele/horloge';
import { formaterEurosCentimes } from '../modele/montants';
import type { FonctionTraduction } from '../modele/types';
import { dictionnaireFr } from '../langues/fr';
import { ajouterMoisDate, dateLongue, echeancierDe, restantDu } from './dettes';

const TEXTES = dictionnaireFr.dettes;

/** A debt whose last instalment has been ticked. */
export function estSoldee(dette: unknown): boolean {
  return estObjet(dette) && typeof dette.cloture === 'string' && dette.cloture !== '';
}

/** The debts (or items holding one), open ones first, each group in list order. */
export function trierDettes<T>(dettes: readonly T[], dette: (x: T) => unknown = (x) => x): T[] {
  return [...dettes.filter((x) => !estSoldee(dette(x))), ...dettes.filter((x) => estSoldee(dette(x)))];
}

/** The share already repaid, in whole percent (0 when the initial amount is not above 0). */
export function progressionDette(dette: unknown): number {
  const initial = estObjet(dette) ? nombreOu(dette.montantInitial, 0) : 0;
  if (initial <= 0) return 0;
  return Math.round(((initial - restantDu(dette)) / initial) * 100);
}

/** The agreement note of a debt, when it still exists among the profile's dated notes. */
function noteAccord(profil: unknown, dette: Objet): Objet | null {
  if (!dette.noteId || !estObjet(profil) || !Array.isArray(profil.suiviSocial)) return null;
  for (const n of profil.suiviSocial) if (estObjet(n) && n.id === dette.noteId) return n;
  return null;
}

/** "600,00 € au départ · 2/4 mensualités réglées · prochaine : 150,00 € le 5 juin 2025 · …" */
export function resumeDette(
  t: FonctionTraduction | undefined,
  dette: unknown,
  profil: unknown,
  locale: string,
): string {
  const d = estObjet(dette) ? dette : {};
  const echeancier = echeancierDe(d).filter(estObjet);
  const n = echeancier.length;
  const faites = echeancier.filter((m) => m.fait === true).length;
  const forme = `resume${n > 1 ? 'N' : 'Une'}${faites > 1 ? 'N' : 'Une'}` as const;
  let texte = traduireAvecRepli(t, `dettes.${forme}`, TEXTES[forme], {
    x: formaterEurosCentimes(d.montantInitial),
    faites,
    n,
  });
  const prochaine = echeancier.find((m) => m.fait !== true);
  if (prochaine) {
    texte +=
      ' ' +
      traduireAvecRepli(t, 'dettes.resumeProchaine', TEXTES.resumeProchaine, {
        x: formaterEurosCentimes(prochaine.montant),
        date: dateLongue(prochaine.date, locale),
      });
  }
  const note = noteAccord(profil, d);
  if (note) {
    texte +=
      ' ' +
      traduireAvecRepli(t, 'dettes.resumeAccord', TEXTES.resumeAccord, {
        date: dateLongue(note.date, locale),
      });
  }
  if (typeof d.note === 'string' && d.note.trim()) texte += ' · ' + d.note.trim();
  return texte;
}

/** Who carries the debt: a present or former member's name, else the household. */
export function personneDette(t: FonctionTraduction | undefined, profil: unknown, id: unknown): string {
  const foyer = traduireAvecRepli(t, 'foyer.membreFoyer', 'Foyer');
  return libellePersonne(profil, id, { vide: foyer, foyer, ancienAdulte2: foyer, anciennePersonne: foyer });
}

/** The first instalment the assistant proposes: the 5th of next month. */
export function premiereEcheanceProposee(env?: Environnement): string {
  const d = instant(env);
  return ajouterMoisDate(dateIso(new Date(d.getFullYear(), d.getMonth(), 5)), 1);
}

export interface MoyennesAssistant {
  /** The household's average rest-to-live per month. */
  rav: number;
  ressources: number;
  charges: number;
}

/**
 * The averages of at most 12 months with journal lines, up to the selected month
 * and never beyond the previous one; null when there are none, with whether the
 * only month entered so far is the current one (the first average comes at its end).
 */
export function moyennesAssistant(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): { moyennes: MoyennesAssistant | null; pasDeMoisTermine: boolean } {
  const auj = instant(env);
  const rav = moyenneResteAVivre(dossier, annee, mois, (d, a, m) => calculerMois(d, a, m, env), { auj });
  const moy = moyennesDouzeMois(dossier, annee, mois, { auj });
  if (rav && moy) {
    return {
      moyennes: { rav: rav.valeur, ressources: moy.ressources, charges: moy.charges },
      pasDeMoisTermine: false,
    };
  }
  const limite = indexMois(annee, mois);
  const saisis = moisSaisis(dossier).filter((x) => indexMois(x.a, x.m) <= limite);
  const pasDeMoisTermine =
    saisis.length === 1 && saisis[0].a === auj.getFullYear() && saisis[0].m === auj.getMonth();
  return { moyennes: null, pasDeMoisTermine };
}
