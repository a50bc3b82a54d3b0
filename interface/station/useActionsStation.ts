// The station's actions on the whole list: the portfolio export, the export of every
// complete archive, the portfolio import, the intake of a picked file, and a click on
// a card's personal flag. Each says how it went in the station's message.

import { useCallback } from 'react';
import { useLangue } from '../services/useLangue';
import { versionApp } from '../design/constantes';
import type { Dossier } from '../modele/types';
import { exporterPortefeuille, lireFichierPortefeuille } from '../persistance/portefeuille';
import type { ModeleDrapeaux } from './drapeaux';
import { messageExportPortefeuille, messageExportTout, type ResultatExportTout } from './messagesStation';
import type { StationDossiersProps } from './proprietesStation';

export function useActionsStation(
  props: StationDossiersProps,
  reels: Dossier[],
  modele: ModeleDrapeaux | null,
  setMessage: (message: string | null) => void,
  setDrapeauxOuverts: (ouverts: boolean) => void,
) {
  const { t } = useLangue();

  const exporter = async () => {
    if (reels.length === 0) return setMessage(t('station.msgRienAExporter'));
    const m = messageExportPortefeuille(await exporterPortefeuille(reels, versionApp), t);
    if (m) setMessage(m);
  };
  const exporterTout = async () => {
    if (!props.exporterTousComplets) return;
    let resultat: ResultatExportTout | null = null;
    try {
      resultat = await props.exporterTousComplets(reels, versionApp);
    } catch {
      resultat = { ok: false };
    }
    const m = messageExportTout(resultat, t);
    if (m) setMessage(m);
  };
  const importer = async (fichier: File | undefined) => {
    if (!fichier) return;
    if (!props.onImporterPortefeuille) return setMessage(t('station.msgImportIndispo'));
    try {
      const lu = await lireFichierPortefeuille(fichier);
      const m = await props.onImporterPortefeuille(lu.dossiers, lu.ignores);
      if (m) setMessage(m);
    } catch (erreur) {
      setMessage(
        erreur instanceof Error && erreur.message ? erreur.message : t('station.msgImportIllisible'),
      );
    }
  };
  const charger = async (fichier: File | undefined) => {
    if (!fichier) return;
    const m = await props.accueillir(fichier);
    if (m) setMessage(m);
  };

  // Stable, so that the memoised cards keep their props.
  const { onCyclerDrapeauPerso } = props;
  const clicPerso = useCallback(
    (cle: string) => {
      if (modele && modele.perso.length > 0) onCyclerDrapeauPerso?.(cle);
      else setDrapeauxOuverts(true);
    },
    [modele, onCyclerDrapeauPerso, setDrapeauxOuverts],
  );

  return { exporter, exporterTout, importer, charger, clicPerso };
}
