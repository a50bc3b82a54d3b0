// The dialogs the frame holds over every screen: the journal's entry dialog, the
// received-mail editor, and the letter another screen asked the letters screen to prepare.

import { useState } from 'react';
import type { LigneJournal } from '../modele/types';
import type { IntentionCourrier } from '../services/contexteEcran';

/** The entry dialog: the line edited, or null for a new line. */
export interface EtatDialogueRevenu {
  readonly ouvert: boolean;
  readonly ligne: LigneJournal | null;
}

/** The received-mail editor: the letter edited, or null for a new one. */
export interface EtatEditeurCourrier {
  readonly ouvert: boolean;
  readonly courrier: Record<string, unknown> | null;
}

export function useDialoguesCadre() {
  const [dialogueRevenu, setDialogueRevenu] = useState<EtatDialogueRevenu>({ ouvert: false, ligne: null });
  const [editeurCourrier, setEditeurCourrier] = useState<EtatEditeurCourrier>({
    ouvert: false,
    courrier: null,
  });
  const [intentionCourrier, setIntentionCourrier] = useState<IntentionCourrier | null>(null);
  return {
    dialogueRevenu,
    editeurCourrier,
    intentionCourrier,
    setDialogueRevenu,
    setEditeurCourrier,
    setIntentionCourrier,
  };
}
