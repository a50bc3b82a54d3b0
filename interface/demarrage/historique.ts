// The web view's history kept in step with what the frame shows: one state per
// view (station, record and screen, workspace and screen), so that back and forward
// move between them. The rules here decide; the hook makes the history calls.

import { estObjet } from '../modele/commun';
import type { Dossier } from '../modele/types';
import { idsEcrans, type IdEcran } from '../services/contexteEcran';
import { ecransPro } from './navigation';

/** What the frame writes into a history entry. */
export interface EtatHistorique {
  readonly orv: 'lumesse';
  readonly pro: boolean;
  /** The open record's id; null in the station and in workspace mode. */
  readonly dossierId: string | null;
  readonly onglet: IdEcran;
}

export function etatHistorique(
  pro: boolean,
  dossier: Dossier | null | undefined,
  onglet: IdEcran,
): EtatHistorique {
  const id = !pro && dossier && typeof dossier.id === 'string' && dossier.id !== '' ? dossier.id : null;
  return { orv: 'lumesse', pro, dossierId: id, onglet };
}

export function cleHistorique(etat: Pick<EtatHistorique, 'pro' | 'dossierId' | 'onglet'>): string {
  if (etat.pro) return `pro:${etat.onglet}`;
  if (etat.dossierId === null) return 'accueil';
  return `${etat.dossierId}:${etat.onglet}`;
}

/** A history state written by the frame. */
export function estEtatCadre(valeur: unknown): valeur is EtatHistorique {
  return estObjet(valeur) && valeur.orv === 'lumesse';
}

/** True while the screen correction has yet to run: the state is not one to record. */
export function enCorrection(pro: boolean, onglet: IdEcran): boolean {
  return pro ? !ecransPro.includes(onglet) : onglet === 'pro' || onglet === 'partagePro';
}

export type GesteHistorique = 'rien' | 'remplacer' | 'empiler';

/** What to do with the history after the view changed. */
export function gesteHistorique(options: {
  etat: EtatHistorique;
  premier: boolean;
  retour: boolean;
  /** The current entry's state (`history.state`). */
  courant: unknown;
}): GesteHistorique {
  const { etat, premier, retour, courant } = options;
  if (enCorrection(etat.pro, etat.onglet)) return 'rien';
  if (premier) return 'remplacer';
  if (retour) return 'rien';
  if (estEtatCadre(courant) && cleHistorique(courant) === cleHistorique(etat)) return 'rien';
  return 'empiler';
}

/** The view a return through the history goes to. */
export interface CibleHistorique {
  readonly pro: boolean;
  /** Position of the record to open, or null. */
  readonly index: number | null;
  readonly onglet: IdEcran;
  readonly cle: string;
}

function ongletConnu(valeur: unknown): IdEcran {
  return typeof valeur === 'string' && (idsEcrans as readonly string[]).includes(valeur)
    ? (valeur as IdEcran)
    : 'dashboard';
}

/** The view of a popped state; null when the state is not the frame's. */
export function cibleHistorique(etat: unknown, dossiers: readonly Dossier[]): CibleHistorique | null {
  if (!estEtatCadre(etat)) return null;
  const pro = etat.pro === true;
  const onglet = ongletConnu(etat.onglet);
  let index: number | null = null;
  if (!pro && typeof etat.dossierId === 'string') {
    const i = dossiers.findIndex((d) => d.id === etat.dossierId);
    index = i >= 0 ? i : null;
  }
  const dossierId = index === null ? null : (dossiers[index].id as string);
  return { pro, index, onglet, cle: cleHistorique({ pro, dossierId, onglet }) };
}
