// The backup taken when the window closes, and the backup-folder question asked
// after a first record is created. Every dependency is handed in (the latest
// records, the folder, the native dialogs, the run, the window), so the sequence
// runs in tests with a fake run.

import type { Dossier } from '../modele/types';
import { nomAffichageDossier } from '../station/carte';
import type { BilanSauvegarde, ServicesSauvegarde } from '../services/apiSauvegarde';
import type { Traduction } from './navigation';

export interface DependancesFermeture {
  /** The latest records, read when the close request arrives. */
  dossiers: () => readonly Dossier[];
  sauvegarde: ServicesSauvegarde;
  version: string;
  /** The native yes/no question; false when it cannot be shown. */
  demander: (message: string, options: { titre: string; ok: string; annuler: string }) => Promise<boolean>;
  /** The native warning message. */
  avertir: (message: string) => Promise<void>;
  /** Destroys the window; false when that failed. */
  detruire: () => Promise<boolean>;
  t: Traduction;
}

/** The paragraphs of the close-time warning; empty when there is nothing to say. */
export function avertissementSauvegarde(
  bilan: BilanSauvegarde,
  reels: readonly Dossier[],
  t: Traduction,
): string {
  const paragraphes: string[] = [];
  if (!bilan.ok) {
    // Nothing at all could be written: every record is named.
    if (bilan.raison !== 'web' && bilan.raison !== 'non-configure') {
      paragraphes.push(
        t('coque.sauveEchec', { liste: reels.map((d) => nomAffichageDossier(d, t)).join(', ') }),
      );
    }
    return paragraphes.join('\n\n');
  }
  const echecs = bilan.echecs ?? [];
  if (echecs.length > 0) paragraphes.push(t('coque.sauveEchec', { liste: echecs.join(', ') }));
  const manquants = (bilan.manquants ?? []).reduce((n, m) => n + (m.docs?.length ?? 0), 0);
  if (manquants > 0) paragraphes.push(t('coque.sauveManquants', { n: manquants }));
  const volumineux = bilan.volumineux ?? [];
  if (volumineux.length > 0) paragraphes.push(t('coque.sauveRefuseVolume', { liste: volumineux.join(', ') }));
  return paragraphes.join('\n\n');
}

/** Runs the backup, reporting a thrown run as a failure of the whole run. */
async function courir(
  sauvegarde: ServicesSauvegarde,
  reels: readonly Dossier[],
  version: string,
): Promise<BilanSauvegarde | null> {
  if (!sauvegarde.sauvegarderTout) return null;
  try {
    return await sauvegarde.sauvegarderTout(reels, version);
  } catch {
    return { ok: false, raison: 'erreur' };
  }
}

export interface Fermeture {
  /** The window was asked to close. */
  demandee(): Promise<void>;
  /** A close is under way. */
  enCours(): boolean;
}

/**
 * The close request's handler. The close is always cancelled first (the page holds
 * it while it listens) and the window destroyed once the backup or the question is
 * over; a second request meanwhile is absorbed.
 */
export function creerFermeture(dep: DependancesFermeture): Fermeture {
  let enCours = false;
  const finir = async () => {
    let detruite = false;
    try {
      detruite = await dep.detruire();
    } catch {
      detruite = false;
    }
    if (!detruite) enCours = false;
  };
  return {
    enCours: () => enCours,
    async demandee() {
      if (enCours) return;
      enCours = true;
      const reels = dep.dossiers().filter((d) => d.demo !== true);
      if (reels.length === 0) return finir();
      let dossier: string | null = null;
      try {
        dossier = dep.sauvegarde.lire();
      } catch {
        dossier = null;
      }
      if (!dossier) {
        try {
          const oui = await dep.demander(dep.t('coque.quitConfigMsg'), {
            titre: dep.t('coque.quitConfigTitre'),
            ok: dep.t('coque.quitConfigOk'),
            annuler: dep.t('coque.quitConfigNon'),
          });
          if (oui && (await dep.sauvegarde.choisir())) {
            await courir(
              dep.sauvegarde,
              dep.dossiers().filter((d) => d.demo !== true),
              dep.version,
            );
          }
        } catch {
          // the window closes all the same
        }
        return finir();
      }
      const bilan = await courir(dep.sauvegarde, reels, dep.version);
      const texte = bilan ? avertissementSauvegarde(bilan, reels, dep.t) : '';
      if (texte) {
        try {
          await dep.avertir(texte);
        } catch {
          // ignored
        }
      }
      return finir();
    },
  };
}

/**
 * After a record is created with no backup folder set: asks where to back up, and backs
 * up there. True when the question was shown.
 */
export async function proposerPremiereSauvegarde(
  dep: Omit<DependancesFermeture, 'detruire' | 'avertir'>,
): Promise<boolean> {
  try {
    if (dep.sauvegarde.lire()) return false;
    const oui = await dep.demander(dep.t('coque.premierSauveMsg'), {
      titre: dep.t('coque.premierSauveTitre'),
      ok: dep.t('coque.premierSauveOk'),
      annuler: dep.t('coque.premierSauveNon'),
    });
    if (!oui || !(await dep.sauvegarde.choisir())) return true;
    await courir(
      dep.sauvegarde,
      dep.dossiers().filter((d) => d.demo !== true),
      dep.version,
    );
    return true;
  } catch {
    // the question never blocks the new record
    return false;
  }
}

/**
 * The question after each new record, asked once per use of the program: a person who
 * answered "Plus tard" (or closed the folder dialog) is not asked again at the next
 * record; the close-time question still reminds them.
 */
export function creerQuestionPremiereSauvegarde(dep: Omit<DependancesFermeture, 'detruire' | 'avertir'>) {
  let posee = false;
  return async () => {
    if (posee) return;
    posee = await proposerPremiereSauvegarde(dep);
  };
}
