// The professional workspace record: one `Dossier` of the professional's own, kept
// apart from the records of the people they follow, under its own storage key.
// Never counted among the records, never written into their index.

import { estObjet } from '../modele/commun';
import { nouveauDossier } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import { sansMarquesPro } from '../persistance/importation';
import { ecrireEssentiel } from '../persistance/instantanes';
import { enJson, lireJson, stockageParDefaut, type Stockage } from '../persistance/stockage';

export const cleDossierPro = 'velaune:dossier-pro';
export const idDossierPro = 'pro';
export const libelleDossierPro = 'Mon dossier pro';

/** The workspace markers laid over a record: `pro`, the id "pro" and a label (the default when blank). */
export function marquerPro(dossier: Dossier): Dossier {
  const libelle = typeof dossier.libelle === 'string' ? dossier.libelle.trim() : '';
  const voulu = libelle || libelleDossierPro;
  if (dossier.pro === true && dossier.id === idDossierPro && dossier.libelle === voulu) return dossier;
  return { ...dossier, pro: true, id: idDossierPro, libelle: voulu };
}

/** A fresh workspace record: no contacts, the workspace markers. */
export function nouveauDossierPro(env?: Environnement): Dossier {
  const dossier = nouveauDossier({ organismes: [] }, {}, env);
  return { ...dossier, pro: true, id: idDossierPro, libelle: libelleDossierPro };
}

/** The stored workspace record, normalised and marked; a fresh one when nothing usable is stored. */
export function chargerDossierPro(
  stockage: Stockage | null = stockageParDefaut(),
  env?: Environnement,
): Dossier {
  try {
    const stocke = lireJson(stockage, cleDossierPro);
    if (!estObjet(stocke)) return nouveauDossierPro(env);
    return marquerPro(normaliserDossier(stocke, env));
  } catch {
    return nouveauDossierPro(env);
  }
}

/** Writes the workspace record under its key; false when it could not be written. */
export function enregistrerDossierPro(
  dossier: Dossier,
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  const texte = enJson(dossier);
  return texte !== null && ecrireEssentiel(stockage, cleDossierPro, texte);
}

/** A workspace record turned into an ordinary record (no `pro`, id, flags, default label); others unchanged. */
export function retirerMarquesPro<T extends Record<string, unknown>>(dossier: T): T {
  return estObjet(dossier) && dossier.pro === true ? sansMarquesPro(dossier) : dossier;
}
