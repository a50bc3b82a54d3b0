// The frame's side of bringing records in: an intake's result laid onto the latest
// list (which may have changed while the intake waited for the user), the portfolio
// import, and the way back to the version kept before an import.

import { dictionnaireFr } from '../langues/fr';
import { estObjet } from '../modele/commun';
import { identifierDossier, verifierSchema } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import { aProfilEtendu, comparerVersions, estPlusPauvre } from '../persistance/importation';
import { retirerMarquesPro } from '../station/dossierPro';
import { traduireOu, type ValeursTexte } from '../services/langue';
import { estArchiveReel } from './miseAJour';

const coque = dictionnaireFr.coque;
const t = (cle: keyof typeof coque, valeurs?: ValeursTexte) =>
  traduireOu(`coque.${cle}`, coque[cle] as string, valeurs);

const estReel = (d: unknown): d is Dossier => estObjet(d) && d.demo !== true;

/**
 * The latest list with a record brought in: it takes the place of the record of id
 * `remplace` when the list still holds it, else it joins the end. Gives the list and
 * the position of the record, which the frame opens.
 */
export function deposerDansListe(
  dossiers: readonly Dossier[],
  recu: Dossier,
  remplace: string | null,
): { dossiers: Dossier[]; actif: number } {
  const i = remplace === null ? -1 : dossiers.findIndex((d) => d.id === remplace);
  if (i < 0) return { dossiers: [...dossiers, recu], actif: dossiers.length };
  const copie = [...dossiers];
  copie[i] = recu;
  return { dossiers: copie, actif: i };
}

/** The real record that an intake of this record would reconnect to, if any. */
export function idReconnecte(dossiers: readonly Dossier[], recu: Dossier): string | null {
  return dossiers.some((d) => estReel(d) && d.id === recu.id) ? (recu.id as string) : null;
}

function normaliserReel(dossier: unknown, env?: Environnement): Dossier | null {
  try {
    return identifierDossier(normaliserDossier({ ...(dossier as object), demo: false }, env), env);
  } catch {
    return null;
  }
}

/** Incoming portfolio records that are older or poorer than the real records of the same id. */
export function regressionsPortefeuille(dossiers: readonly Dossier[], entrants: readonly Dossier[]): number {
  let n = 0;
  for (const e of entrants) {
    if (!estReel(e) || typeof e.id !== 'string' || e.id === '') continue;
    const local = dossiers.find((d) => estReel(d) && d.id === e.id);
    if (local && (comparerVersions(e, local) === 'cible-plus-recente' || estPlusPauvre(e, local))) n++;
  }
  return n;
}

export interface BilanPortefeuille {
  dossiers: Dossier[];
  ajoutes: number;
  misAJour: number;
  refuses: number;
  sorelle: number;
  /** Records that could not be written to storage: not counted as added or updated. */
  nonEnregistres: number;
}

/**
 * The portfolio's records laid onto the list, each written at once. A record already
 * present by id is replaced in place; a new one joins the end. One that cannot be
 * written still joins the list (it is saved again with the next change) but is
 * reported as not saved rather than as added.
 */
export function integrerPortefeuille(
  dossiers: readonly Dossier[],
  entrants: readonly unknown[],
  ecrire: (id: string, dossier: Dossier) => boolean,
  env?: Environnement,
): BilanPortefeuille {
  const liste = [...dossiers];
  const bilan = { ajoutes: 0, misAJour: 0, refuses: 0, sorelle: 0, nonEnregistres: 0 };
  for (const entrant of entrants) {
    if (!verifierSchema(entrant).ok) {
      bilan.refuses++;
      continue;
    }
    if (aProfilEtendu(entrant)) {
      bilan.sorelle++;
      continue;
    }
    const dossier = normaliserReel(entrant, env);
    if (!dossier) {
      bilan.refuses++;
      continue;
    }
    const i = liste.findIndex((d) => estReel(d) && d.id === dossier.id);
    if (i >= 0) liste[i] = dossier;
    else liste.push(dossier);
    if (!ecrire(dossier.id as string, dossier)) bilan.nonEnregistres++;
    else if (i >= 0) bilan.misAJour++;
    else bilan.ajoutes++;
  }
  return { dossiers: liste, ...bilan };
}

/** The message of a portfolio import. */
export function messagePortefeuille(bilan: Omit<BilanPortefeuille, 'dossiers'>, ignores: number): string {
  const parties = [
    bilan.ajoutes > 0 ? t('msgAjoutes', { n: bilan.ajoutes }) : '',
    bilan.misAJour > 0 ? t('msgMisAJour', { n: bilan.misAJour }) : '',
    bilan.nonEnregistres > 0 ? t('msgNonEnregistres', { n: bilan.nonEnregistres }) : '',
    bilan.refuses > 0 ? t('msgRefuses', { n: bilan.refuses }) : '',
    bilan.sorelle > 0 ? t('msgVenusSorelle', { n: bilan.sorelle }) : '',
    ignores > 0 ? t('msgIgnores', { n: ignores }) : '',
  ].filter((p) => p !== '');
  return parties.length > 0
    ? t('msgPortefeuilleImporte', { liste: parties.join(', ') })
    : t('msgRienAImporter');
}

/** The portfolio's records as they come in: empty entries dropped, workspace markers removed. */
export function entrantsPortefeuille(dossiers: readonly unknown[]): Dossier[] {
  return dossiers.filter(estObjet).map((d) => retirerMarquesPro(d as Dossier));
}

/** The record the way back gives: the kept version under the open record's id and label. */
export function versionAvant(
  ouvert: Dossier | null | undefined,
  gardee: unknown,
  env?: Environnement,
): { ok: true; dossier: Dossier } | { ok: false; texte: string } {
  if (!ouvert || typeof ouvert.id !== 'string' || ouvert.id === '')
    return { ok: false, texte: t('restAucunDossier') };
  if (estArchiveReel(ouvert) || !estObjet(gardee)) return { ok: false, texte: t('restRien') };
  const libelleGarde = typeof gardee.libelle === 'string' ? gardee.libelle.trim() : '';
  const dossier = normaliserReel({ ...gardee, id: ouvert.id, libelle: libelleGarde || ouvert.libelle }, env);
  if (!dossier) return { ok: false, texte: t('restRien') };
  return { ok: true, dossier };
}

export { t as texteCoque };
