// The functions the frame hands the records station, built from its state and its
// operations.

import { useState } from 'react';
import type { ProprietesAssistant, ProprietesStation } from './proprietesStation';
import type { Cadre } from './useCadre';
import type { useFichier } from './useFichier';
import type { OperationsListe } from './useOperationsListe';

export function useProprietesStation(
  cadre: Cadre,
  liste: OperationsListe,
  fichier: ReturnType<typeof useFichier>,
): { station: ProprietesStation; assistant: ProprietesAssistant } {
  /** The workspace home asked the station to open its archives drawer. */
  const [tiroirDemande, setTiroirDemande] = useState(false);
  const station: ProprietesStation = {
    dossiers: cadre.dossiers,
    chargement: !cadre.charge,
    onOuvrir: (index) => cadre.ouvrirDossier(index, 'dashboard'),
    onRenommer: (index) => cadre.ouvrirDossier(index, 'profil'),
    onNouveau: () => cadre.setAssistantOuvert(true),
    onSupprimer: liste.demanderSuppression,
    accueillir: fichier.actions.accueillir,
    onImporterPortefeuille: fichier.importerPortefeuille,
    nbCorbeille: liste.entreesCorbeille.length,
    onOuvrirCorbeille: liste.ouvrirCorbeille,
    onOuvrirPro: (ecran) => cadre.ouvrirPro(ecran ?? 'pro'),
    optionsArchives: cadre.optionsArchives,
    ouvrirTiroirArchives: tiroirDemande,
    onTiroirArchivesOuvert: () => setTiroirDemande(false),
    dossierPro: cadre.dossierPro,
  };
  const assistant: ProprietesAssistant = {
    onCreer: liste.creerDepuisAssistant,
    onAnnuler: () => cadre.setAssistantOuvert(false),
  };
  return { station, assistant };
}
