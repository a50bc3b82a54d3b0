// The member panel's rules: the persons offered, the documents that leave with one of
// them (by right, and those the person ticks among the unattributed ones), the warning
// of an earlier preparation, and the banner of a preparation's outcome.

import { enNombre, estObjet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { membresFoyer, personnesDuDossier, type PersonneDossier } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import type { Dossier, FonctionTraduction, PieceCoffre } from '../modele/types';
import { bilanExtraction, piecesDuMembre } from '../persistance/liensPieces';
import type { BandeauResultat, Traduire } from './ecranFichier';

/** The persons of the panel: the holder, then the second adult and the members present this month. */
export function personnesDuVolet(
  dossier: Dossier,
  t?: FonctionTraduction,
  env?: Environnement,
): PersonneDossier[] {
  return personnesDuDossier(dossier.profil, t, env).filter((p) => p.id !== 'foyer');
}

/** The unattributed documents ticked before the person touches a box: all of them only for someone alone. */
export function cochesInitiales(
  dossier: Dossier,
  personnes: readonly PersonneDossier[],
  aPreciser: readonly PieceCoffre[],
): string[] {
  const seul = personnes.length === 1 && membresFoyer(dossier.profil.foyer).length === 0;
  return seul ? aPreciser.map((p) => String(p.id ?? '')).filter((id) => id !== '') : [];
}

export const nomPiece = (p: PieceCoffre): string =>
  (typeof p.nom === 'string' && p.nom) || (typeof p.nomFichier === 'string' && p.nomFichier) || '';

export interface EtatVolet {
  dOffice: PieceCoffre[];
  aPreciser: PieceCoffre[];
  /** Documents that would leave: by right, plus the ticked ones. */
  nombre: number;
}

export function etatVolet(dossier: Dossier, membreId: string, coches: readonly string[]): EtatVolet {
  const { dOffice, aPreciser } = piecesDuMembre(dossier, membreId);
  const ticked = aPreciser.filter((p) => coches.includes(String(p.id ?? ''))).length;
  return { dOffice, aPreciser, nombre: dOffice.length + ticked };
}

/** "DD/MM/YYYY" of a stored day; "" when it does not begin with a year-month-day date. */
export function jourFrancais(le: unknown): string {
  const m = typeof le === 'string' ? /^(\d{4})-(\d{2})-(\d{2})/.exec(le) : null;
  return m ? `${m[3]}/${m[2]}/${m[1]}` : '';
}

/** The warning of an earlier preparation for that person, or null. */
export function dejaPrepare(
  dossier: Dossier,
  membreId: string,
  nom: string,
  t: Traduire,
): BandeauResultat | null {
  const passages = estObjet(dossier.passagesInvalidite) ? dossier.passagesInvalidite : {};
  const entree = passages[membreId];
  if (!estObjet(entree)) return null;
  const fichier = typeof entree.fichier === 'string' ? entree.fichier : '';
  const texte = t('fichierLume.passerDejaFait', { nom, date: jourFrancais(entree.le), fichier });
  const chemin = typeof entree.chemin === 'string' && entree.chemin !== '' ? entree.chemin : null;
  return { ton: 'warn', texte, suite: chemin ? [t('fichierLume.passerDejaChemin', { chemin })] : undefined };
}

/** The banner of a preparation; null when the person cancelled the save dialog. */
export function bandeauPreparation(resultat: unknown, nom: string, t: Traduire): BandeauResultat | null {
  if (estObjet(resultat) && resultat.annule === true) return null;
  const bilan = bilanExtraction(resultat);
  const r = estObjet(resultat) ? resultat : {};
  const chemin = typeof r.chemin === 'string' ? r.chemin : '';
  const fichier = typeof r.nom === 'string' ? r.nom : '';
  const texte = t(bilan.cle, { nom, chemin, fichier, n: bilan.n ?? 0 });
  const suite: string[] = [];
  const joints = enNombre(r.nbDocuments);
  if (Number.isFinite(joints) && joints > 0) suite.push(t('fichierLume.passerJoints', { n: joints }));
  const manquants = Array.isArray(r.manquants) ? r.manquants.length : 0;
  if (r.ok === true && manquants > 0)
    suite.push(
      t(manquants === 1 ? 'fichierLume.passerManquantsUn' : 'fichierLume.passerManquantsPl', {
        n: manquants,
      }),
    );
  return { ton: bilan.ton, texte, suite: suite.length > 0 ? suite : undefined };
}

/**
 * The record with the member's entry of `passagesInvalidite` set after a preparation
 * that went through: the day, the file name and its path (null after a download).
 * The same record when the preparation failed or was cancelled.
 */
export function noterPassage(
  dossier: Dossier,
  membreId: string,
  resultat: unknown,
  env?: Environnement,
): Dossier {
  if (!estObjet(resultat) || resultat.ok !== true) return dossier;
  const passages = estObjet(dossier.passagesInvalidite) ? dossier.passagesInvalidite : {};
  const entree = {
    le: aujourdhui(env),
    fichier: typeof resultat.nom === 'string' ? resultat.nom : '',
    chemin: typeof resultat.chemin === 'string' && resultat.chemin !== '' ? resultat.chemin : null,
  };
  return { ...dossier, passagesInvalidite: { ...passages, [membreId]: entree } };
}
