// Inside the desktop shell, the frame holds the window's close request: it backs the
// records up first (or asks for a backup folder), then destroys the window. Also the
// backup-folder question asked once a record has been created.

import { useCallback, useEffect, useMemo } from 'react';
import { versionApp } from '../design/constantes';
import { traduire } from '../services/langue';
import { nomCourtProduit } from '../services/marqueProduit';
import { creerFermeture, creerQuestionPremiereSauvegarde, type DependancesFermeture } from './fermeture';
import { ecouter, estNatif, invoquer } from '../services/pontNatif';
import type { Cadre } from './useCadre';

/** The native yes/no question, false when it cannot be shown. */
async function questionNative(message: string, o: { titre: string; ok: string; annuler: string }) {
  try {
    const reponse = await invoquer('plugin:dialog|message', {
      message,
      title: o.titre,
      kind: 'info',
      buttons: 'OkCancel',
      okLabel: o.ok,
      cancelLabel: o.annuler,
    });
    return reponse === true;
  } catch {
    return false;
  }
}

async function avertirNatif(message: string) {
  try {
    await invoquer('plugin:dialog|message', { message, title: nomCourtProduit, kind: 'warning' });
  } catch {
    // the window closes all the same
  }
}

async function detruireFenetre(): Promise<boolean> {
  try {
    await invoquer('plugin:window|destroy');
    return true;
  } catch {
    return false;
  }
}

/** The longest the window waits for a due mirror before it goes. */
const ATTENTE_MIROIR_MS = 3000;

export function useFermeture(cadre: Cadre) {
  const { refListe, services, plan } = cadre;
  const dependances = useMemo<DependancesFermeture>(
    () => ({
      // The latest records when the request arrives.
      dossiers: () => refListe.current.dossiers,
      sauvegarde: services.sauvegarde,
      version: versionApp,
      demander: questionNative,
      avertir: avertirNatif,
      // A change still waiting for the mirror is written there before the window goes.
      detruire: async () => {
        await Promise.race([plan.vider(), new Promise((fin) => setTimeout(fin, ATTENTE_MIROIR_MS))]);
        return detruireFenetre();
      },
      t: traduire,
    }),
    [refListe, services.sauvegarde, plan],
  );

  useEffect(() => {
    if (!estNatif()) return;
    const fermeture = creerFermeture(dependances);
    return ecouter('fenetre:fermeture-demandee', () => void fermeture.demandee());
  }, [dependances]);

  /** After a record is created: inside the shell, with no backup folder, asks where to back up. */
  const question = useMemo(() => creerQuestionPremiereSauvegarde(dependances), [dependances]);
  const apresCreation = useCallback(() => {
    if (estNatif()) void question();
  }, [question]);

  return { apresCreation };
}
