// The field setters of the current record, each one a change through the update path.

import { useCallback, useMemo } from 'react';
import type { ContexteDossier, MiseAJourDossier, Modificateur } from '../services/contexteEcran';
import { avecChamp, type ChampDossier, type ValeursChamps } from './miseAJour';

export type ChampsDossier = Omit<
  ContexteDossier,
  'dossier' | 'dossiers' | 'pro' | 'lectureSeule' | 'setDossier'
>;

export function useChampsDossier(setDossier: MiseAJourDossier): ChampsDossier {
  const setter = useCallback(
    <K extends ChampDossier>(champ: K): Modificateur<ValeursChamps[K]> =>
      (valeur) =>
        setDossier((d) => avecChamp(d, champ, valeur)),
    [setDossier],
  );
  return useMemo(
    () => ({
      setProfil: setter('profil'),
      setCoffre: setter('coffre'),
      setDepenses: setter('depenses'),
      setDettes: setter('dettes'),
      setContrats: setter('contrats'),
      setObjectifs: setter('objectifs'),
      setEpargne: setter('epargne'),
      setReglages: setter('reglages'),
      setCourriersEnvoyes: setter('courriersEnvoyes'),
      setModelesCourriers: setter('modelesCourriers'),
      setProprietaire: setter('proprietaire'),
    }),
    [setter],
  );
}
