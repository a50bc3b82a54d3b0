// The frame's state, composed of its parts: the records and their saving, the
// workspace, where the frame is, the dialogs it holds, its notices and its own
// settings, with the one update path every change goes through.

import { useCallback } from 'react';
import { instant } from '../modele/horloge';
import type { ServicesCadre } from './servicesCadre';
import { useAvis } from './useAvis';
import { useChargementCadre } from './useChargementCadre';
import { useDialoguesCadre } from './useDialoguesCadre';
import { useEspacePro } from './useEspacePro';
import { useListeDossiers } from './useListeDossiers';
import { useMiroir } from './useMiroir';
import { useMiseAJourDossier } from './useMiseAJourDossier';
import { useNavigationCadre } from './useNavigationCadre';
import { useReglagesCadre } from './useReglagesCadre';

export type { EtatDialogueRevenu, EtatEditeurCourrier } from './useDialoguesCadre';
export type { ListeOuverte } from './useListeDossiers';

export function useCadre(services: ServicesCadre) {
  const { stockage, env } = services;
  const maintenant = useCallback(() => instant(env).getTime(), [env]);

  const { plan, etatStockage } = useMiroir(services, maintenant);
  const { liste, relireDossiers, ...listeDossiers } = useListeDossiers(services, plan, maintenant);
  const { relirePro, ...espace } = useEspacePro(services, plan, maintenant);
  const { relireOptionsArchives, ...reglages } = useReglagesCadre(services);
  const avis = useAvis(maintenant);
  const dialogues = useDialoguesCadre();

  const relire = useCallback(() => {
    relireDossiers();
    relirePro();
    relireOptionsArchives();
  }, [relireDossiers, relirePro, relireOptionsArchives]);
  const charge = useChargementCadre(stockage, relire);

  const miseAJour = useMiseAJourDossier({
    env,
    refListe: listeDossiers.refListe,
    refPro: espace.refPro,
    refModePro: espace.refModePro,
    appliquerDossiers: listeDossiers.appliquerDossiers,
    appliquerPro: espace.appliquerPro,
    signalerRefus: avis.signalerRefus,
  });
  const navigation = useNavigationCadre({
    env,
    pro: espace.pro,
    refListe: listeDossiers.refListe,
    refModePro: espace.refModePro,
    definirListe: listeDossiers.definirListe,
    setPro: espace.setPro,
  });

  const dossierOuvert = liste.actif === null ? null : (liste.dossiers[liste.actif] ?? null);
  const dossierCourant = espace.pro ? espace.dossierPro : dossierOuvert;

  return {
    services,
    plan,
    charge,
    dossiers: liste.dossiers,
    actif: liste.actif,
    dossierOuvert,
    dossierCourant,
    ...listeDossiers,
    ...espace,
    /** The last save failed, or the shell could not write it. */
    sauveRefuse: (espace.pro ? espace.sauveRefusePro : listeDossiers.sauveRefuse) || etatStockage === 'echec',
    /** The shell is writing the last change: it is not saved yet. */
    sauveEnCours: etatStockage === 'enCours',
    ...miseAJour,
    ...navigation,
    ...dialogues,
    ...avis,
    ...reglages,
  };
}

export type Cadre = ReturnType<typeof useCadre>;
