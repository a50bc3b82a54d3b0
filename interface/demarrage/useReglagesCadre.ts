// The frame's own settings, apart from any record: the terms accepted, the archive
// options, the banners hidden, and amounts shown with cents.

import { useCallback, useState } from 'react';
import { ecrireAcceptation, lireAcceptation } from '../partage/acceptation';
import { lireOptionsArchives, type OptionsArchives } from '../persistance/reglages';
import type { IdEcran } from '../services/contexteEcran';
import type { ServicesCadre } from './servicesCadre';

export function useReglagesCadre({ stockage }: ServicesCadre) {
  const [conditionsAcceptees, setConditionsAcceptees] = useState(() => lireAcceptation(stockage));
  const [optionsArchives, setOptionsArchives] = useState<OptionsArchives>(() =>
    lireOptionsArchives(stockage),
  );
  const [bandeauxMasques, setBandeauxMasques] = useState<ReadonlySet<IdEcran>>(new Set());
  const [centimes, setCentimes] = useState(true);

  /** Reads the archive options from storage once it is restored. */
  const relireOptionsArchives = useCallback(
    () => setOptionsArchives(lireOptionsArchives(stockage)),
    [stockage],
  );

  const accepterConditions = useCallback(() => {
    ecrireAcceptation(stockage);
    setConditionsAcceptees(true);
  }, [stockage]);

  return {
    conditionsAcceptees,
    optionsArchives,
    bandeauxMasques,
    centimes,
    relireOptionsArchives,
    accepterConditions,
    setOptionsArchives,
    setBandeauxMasques,
    setCentimes,
  };
}
