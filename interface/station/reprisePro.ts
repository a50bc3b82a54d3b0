// Taking an extraction of the workspace back, and the way back to the workspace
// as it was just before. Each returns the message for the user and the new
// workspace record when, and only when, storage holds it.

import { dictionnaireFr } from '../langues/fr';
import { traduireOu, type ValeursTexte } from '../services/langue';
import { cleDossierCoffre, libelleOuDossier, migrerCoffreParId } from '../services/pontNatif';
import { estObjet } from '../modele/commun';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import {
  deposerDocuments,
  lireFichierImport,
  resumeRenommes,
  type OptionsConfirmation,
} from '../persistance/accueil';
import type { FichierChoisi } from '../persistance/dossierComplet';
import { garderAvant, lireAvant, oublierAvant } from '../persistance/dossiers';
import { validerImport } from '../persistance/importation';
import { stockageParDefaut, type Stockage } from '../services/stockage';
import { reprendreDrapeaux } from './drapeaux';
import { enregistrerDossierPro, idDossierPro, libelleDossierPro, marquerPro } from './dossierPro';

const pro = dictionnaireFr.proLume;
const t = (cle: keyof typeof pro, valeurs?: ValeursTexte) =>
  traduireOu(`proLume.${cle}`, pro[cle] as string, valeurs);

export interface ContexteReprisePro {
  /** The current workspace record, if any. */
  actuel: Dossier | null;
  confirmer: (question: string, options: OptionsConfirmation) => Promise<boolean>;
  stockage?: Stockage | null;
  env?: Environnement;
}

export interface IssueReprisePro {
  /** The new workspace record, saved; null when nothing changed. */
  dossierPro: Dossier | null;
  /** Nothing to say when the user declined. */
  message: string | null;
}

const rien = (message: string | null): IssueReprisePro => ({ dossierPro: null, message });

/**
 * Replaces the workspace record by the one of an extraction file, keeping the current
 * one for the way back. The caller takes the new record, rewrites the durable mirror
 * and takes a snapshot; nothing else changes when `dossierPro` is null.
 */
export async function reimporterPro(
  fichier: FichierChoisi | null | undefined,
  ctx: ContexteReprisePro,
): Promise<IssueReprisePro> {
  if (!fichier) return rien(t('reimportRefus'));
  const lu = await lireFichierImport(fichier);
  if (!lu.ok) return rien(t('reimportRefus'));
  const source = estObjet(lu.contenu) && estObjet(lu.contenu.dossier) ? lu.contenu.dossier : lu.contenu;
  if (!estObjet(source) || source.pro !== true) return rien(t('reimportPasPro'));
  const verdict = validerImport(lu.contenu, { refuserSorelle: true });
  if (!verdict.ok) return rien(t('reimportRefus'));
  const oui = await ctx.confirmer(t('reimportConfirme'), {
    titre: t('reimportTitre'),
    ok: t('reimportOk'),
    annuler: t('reimportAnnuler'),
  });
  if (!oui) return rien(null);

  const stockage = ctx.stockage === undefined ? stockageParDefaut() : ctx.stockage;
  if (ctx.actuel) garderAvant(idDossierPro, ctx.actuel, stockage);
  let neuf: Dossier;
  try {
    neuf = marquerPro(
      normaliserDossier(reprendreDrapeaux(verdict.dossier, source), ctx.env),
      libelleDossierPro,
    );
  } catch {
    return rien(t('reimportRefus'));
  }

  let echecs: string[] = [];
  let renommes: { avant: string; apres: string }[] = [];
  try {
    const cle = cleDossierCoffre(neuf);
    await migrerCoffreParId(idDossierPro, cle, libelleOuDossier(neuf));
    if (lu.archive && lu.archive.documents.length > 0) {
      const depot = await deposerDocuments(cle, lu.archive.documents);
      echecs = depot.echecs;
      renommes = depot.renommes;
    }
  } catch {
    echecs = lu.archive ? lu.archive.documents.map((d) => d.nom) : [];
  }

  if (!enregistrerDossierPro(neuf, stockage)) return rien(t('reimportEchecEnregistrement'));
  let message = t('reimportFait');
  if (renommes.length > 0) message += ' ' + t('reimportRenommes', { liste: resumeRenommes(renommes) });
  if (echecs.length > 0) message += ' ' + t('reimportEchecsDocuments', { liste: echecs.join(', ') });
  return { dossierPro: neuf, message };
}

/**
 * Brings back the workspace record kept before the last re-import; the kept copy goes
 * only once that is saved. The caller takes the new record and rewrites the durable mirror.
 */
export function reprendreProAvant(ctx: Omit<ContexteReprisePro, 'confirmer' | 'actuel'>): IssueReprisePro {
  const stockage = ctx.stockage === undefined ? stockageParDefaut() : ctx.stockage;
  const avant = lireAvant(idDossierPro, stockage);
  if (!estObjet(avant)) return rien(t('repriseRien'));
  let neuf: Dossier;
  try {
    neuf = marquerPro(normaliserDossier(avant, ctx.env), libelleDossierPro);
  } catch {
    return rien(t('repriseRien'));
  }
  if (!enregistrerDossierPro(neuf, stockage)) return rien(t('repriseEchec'));
  oublierAvant(idDossierPro, stockage);
  return { dossierPro: neuf, message: t('repriseFaite') };
}

/** Whether a workspace record is kept for the way back. */
export function avantProDisponible(stockage: Stockage | null = stockageParDefaut()): boolean {
  return estObjet(lireAvant(idDossierPro, stockage));
}
