// What the workspace's extraction says once the archive was written, or not.

import type { FonctionTraduction } from '../modele/types';

/** The outcome of writing a complete archive of the workspace. */
export type ResultatExtractionPro =
  | { annule: true; ok?: undefined }
  | { ok: false; annule?: undefined }
  | {
      ok: true;
      annule?: undefined;
      /** Documents missing from the vault, left out of the file. */
      manquants?: readonly string[];
      /** Written, but above the 200 MiB a re-import can read. */
      tropVolumineux?: boolean;
    };

export interface NoteExtraction {
  ton: 'ok' | 'warn';
  texte: string;
}

/** The notes shown after an extraction; none when the save dialog was dismissed. */
export function bilanExtractionPro(
  resultat: ResultatExtractionPro,
  contexte: { natif: boolean; nbDocuments: number },
  t: FonctionTraduction,
): NoteExtraction[] {
  if (resultat.annule) return [];
  if (!resultat.ok) return [{ ton: 'warn', texte: String(t('proLume.extraitRefus')) }];
  const notes: NoteExtraction[] = resultat.tropVolumineux
    ? [{ ton: 'warn', texte: String(t('proLume.extraitVolume')) }]
    : [{ ton: 'ok', texte: String(t('proLume.extraitFait')) }];
  if (!contexte.natif && contexte.nbDocuments > 0)
    notes.push({ ton: 'warn', texte: String(t('proLume.extraitWebSansDocs')) });
  const manquants = resultat.manquants ?? [];
  if (manquants.length > 0)
    notes.push({
      ton: 'warn',
      texte: String(t('proLume.extraitManquants', { liste: manquants.join(', ') })),
    });
  return notes;
}
