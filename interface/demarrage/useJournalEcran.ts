// What the journal and letters screens receive: the letter intent, the entry mode,
// and the frame's entry dialog and received-letter editor.

import { useCallback } from 'react';
import type { Dossier, Inconnu, LigneJournal, Reglages } from '../modele/types';
import type { ContexteJournal, IntentionCourrier, Modificateur } from '../services/contexteEcran';
import { modeSaisieDe } from './operations';
import type { Cadre } from './useCadre';
import type { Operations } from './useOperations';

export function useJournalEcran(
  cadre: Cadre,
  operations: Operations,
  setReglages: Modificateur<Reglages>,
  dossier: Dossier | null,
): ContexteJournal {
  const { setOnglet, setIntentionCourrier, setDialogueRevenu, setEditeurCourrier } = cadre;
  const ecrireCourrier = useCallback(
    (intention: IntentionCourrier) => {
      setIntentionCourrier(intention);
      setOnglet('courriers');
    },
    [setIntentionCourrier, setOnglet],
  );
  const setModeSaisie = useCallback(
    (mode: 'guidee' | 'rapide') => setReglages((r) => ({ ...r, modeSaisie: mode })),
    [setReglages],
  );
  return {
    ecrireCourrier,
    intentionCourrier: cadre.intentionCourrier,
    effacerIntentionCourrier: () => setIntentionCourrier(null),
    centimes: cadre.centimes,
    setCentimes: cadre.setCentimes,
    modeSaisie: modeSaisieDe(dossier),
    setModeSaisie,
    onAjouterLigne: () => setDialogueRevenu({ ouvert: true, ligne: null }),
    onModifierLigne: (ligne: Inconnu) => setDialogueRevenu({ ouvert: true, ligne: ligne as LigneJournal }),
    onSupprimerLigne: (id: string) => void operations.supprimerLigne(id),
    onAjouterCourrierRecu: () => setEditeurCourrier({ ouvert: true, courrier: null }),
    onModifierCourrierRecu: (courrier: Inconnu) => setEditeurCourrier({ ouvert: true, courrier }),
  };
}
