// What the frame hands the records station, the wizard and the workspace screens:
// its operations on the latest list and workspace record, the dialogs it holds for
// the station (archive, take out of the archives, delete) and the workspace agenda.

import { createElement, useCallback, useState } from 'react';
import { confirmer } from '../design/confirmation';
import { instant } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import { aujourdhui } from '../modele/dates';
import { ecrireDossier } from '../persistance/dossiers';
import { exporterTousComplets } from '../persistance/exportsComplets';
import { SyncSauvegarde } from '../persistance/SyncSauvegarde';
import { ecrireOptionsArchives, lireMarques } from '../persistance/reglages';
import { archiveEchue, archiverDansListe, ressortirDansListe } from '../station/archives';
import { evenementsAgenda, idDossierPro } from '../station/dossierPro';
import {
  ajouterDrapeauPerso,
  cyclerDrapeau,
  cyclerDrapeauPerso,
  drapeauxDepuis,
  idDrapeauPerso,
  modifierDrapeauPerso,
  retirerDrapeauPerso,
  type ModeleDrapeaux,
} from '../station/drapeaux';
import { avantProDisponible, reimporterPro, reprendreProAvant } from '../station/reprisePro';
import type { StationDossiersProps } from '../station/StationDossiers';
import type { AssistantNouveauDossierProps } from '../station/AssistantNouveauDossier';
import { traduire } from '../services/langue';
import type { Traduction } from './navigation';
import type { Cadre } from './useCadre';
import type { useFichier } from './useFichier';
import type { OperationsListe } from './useOperationsListe';

const t = traduire as Traduction;

export function useStationCadre(
  cadre: Cadre,
  liste: OperationsListe,
  fichier: ReturnType<typeof useFichier>,
) {
  const { refListe, refPro, appliquerDossiers, appliquerPro, services, afficherMessage } = cadre;
  const { stockage, env } = services;
  const ecrire = useCallback((id: string, d: Dossier) => ecrireDossier(id, d, stockage), [stockage]);

  /** The index whose archive dialog, or whose un-archive dialog, is open. */
  const [archivage, setArchivage] = useState<number | null>(null);
  const [ressortie, setRessortie] = useState<number | null>(null);
  /** The workspace home asked the station to open its archives drawer. */
  const [tiroirDemande, setTiroirDemande] = useState(false);

  const archiver = useCallback(
    (index: number, annees: number) => {
      setArchivage(null);
      const { dossiers, actif } = refListe.current;
      const changement = archiverDansListe(dossiers, index, annees, ecrire, env);
      if (changement.echec) afficherMessage(t('archLume.echecArchiver'));
      else if (changement.dossiers) appliquerDossiers(changement.dossiers, actif);
    },
    [refListe, ecrire, env, afficherMessage, appliquerDossiers],
  );

  const ressortir = useCallback(
    (index: number) => {
      setRessortie(null);
      if (cadre.refModePro.current) return;
      const { dossiers, actif } = refListe.current;
      const changement = ressortirDansListe(dossiers, index, ecrire, env);
      if (changement.echec) afficherMessage(t('archLume.echecRessortir'));
      else if (changement.dossiers) appliquerDossiers(changement.dossiers, actif);
    },
    [cadre.refModePro, refListe, ecrire, env, afficherMessage, appliquerDossiers],
  );

  /** A change of the flags model, saved in the workspace record; false when it could not be saved. */
  const modifierDrapeaux = useCallback(
    (f: (modele: ModeleDrapeaux) => ModeleDrapeaux): boolean => {
      const espace = refPro.current;
      if (!espace) return false;
      const modele = f(drapeauxDepuis(espace, lireMarques(stockage)));
      const neuf = normaliserDossier({ ...espace, drapeaux: modele, pro: true, id: idDossierPro }, env);
      return appliquerPro(neuf);
    },
    [refPro, stockage, env, appliquerPro],
  );

  const maintenant = () => instant(env).toISOString();
  const jour = aujourdhui(env);
  /** The workspace's calendar events from today, as its home lists them. */
  const evenementsPro = useCallback(
    () => evenementsAgenda(cadre.dossierPro, t, env),
    [cadre.dossierPro, env],
  );

  const station: StationDossiersProps = {
    dossiers: cadre.dossiers,
    chargement: !cadre.charge,
    onOuvrir: (index) => cadre.ouvrirDossier(index, 'dashboard'),
    onRenommer: (index) => cadre.ouvrirDossier(index, 'profil'),
    onNouveau: () => cadre.setAssistantOuvert(true),
    onSupprimer: liste.demanderSuppression,
    accueillir: fichier.actions.accueillir,
    onImporterPortefeuille: fichier.importerPortefeuille,
    exporterTousComplets: (dossiers, version) => exporterTousComplets(dossiers, version, env),
    // Below the cards: shown only when records of the backup folder are to be taken back.
    sync: createElement(SyncSauvegarde, {
      dossiers: cadre.dossiers,
      accueillir: fichier.actions.accueillir,
      variante: 'avis',
    }),
    nbCorbeille: liste.entreesCorbeille.length,
    onOuvrirCorbeille: liste.ouvrirCorbeille,
    onOuvrirPro: (ecran) => cadre.ouvrirPro(ecran ?? 'pro'),
    onArchiver: (index) => setArchivage(index),
    onRessortir: (index) => setRessortie(index),
    optionsArchives: cadre.optionsArchives,
    onOptionsArchives: (options) => {
      cadre.setOptionsArchives(ecrireOptionsArchives(options, stockage));
      cadre.plan.demander();
    },
    ouvrirTiroirArchives: tiroirDemande,
    onTiroirArchivesOuvert: () => setTiroirDemande(false),
    dossierPro: cadre.dossierPro,
    onCyclerDrapeau: (cle) => void modifierDrapeaux((m) => cyclerDrapeau(m, cle, maintenant())),
    onCyclerDrapeauPerso: (cle) => void modifierDrapeaux((m) => cyclerDrapeauPerso(m, cle, maintenant())),
    onAjouterDrapeauPerso: (nom) =>
      void modifierDrapeaux((m) => ajouterDrapeauPerso(m, nom, idDrapeauPerso(env))),
    onModifierDrapeauPerso: (id, changement) =>
      void modifierDrapeaux((m) => modifierDrapeauPerso(m, id, changement)),
    onRetirerDrapeauPerso: (id) => void modifierDrapeaux((m) => retirerDrapeauPerso(m, id)),
    env,
  };
  const assistant: AssistantNouveauDossierProps = {
    onCreer: (d) => liste.creerDepuisAssistant(d as Dossier),
    onAnnuler: () => cadre.setAssistantOuvert(false),
  };

  /** The workspace re-import and its way back. */
  const reimporter = useCallback(
    async (f: File) => {
      const issue = await reimporterPro(f, { actuel: refPro.current, confirmer, stockage, env });
      if (issue.dossierPro) {
        appliquerPro(issue.dossierPro);
      }
      return issue.message;
    },
    [refPro, stockage, env, appliquerPro],
  );
  const reprendre = useCallback(() => {
    const issue = reprendreProAvant({ stockage, env });
    if (issue.dossierPro) appliquerPro(issue.dossierPro, { instantane: false });
    return issue.message ?? '';
  }, [stockage, env, appliquerPro]);

  return {
    station,
    assistant,
    archivage,
    fermerArchivage: () => setArchivage(null),
    archiver,
    ressortie,
    demanderRessortie: (index: number) => setRessortie(index),
    fermerRessortie: () => setRessortie(null),
    ressortir,
    nbEcheances: cadre.dossiers.filter((d) => archiveEchue(d, jour)).length,
    voirArchives: () => {
      setTiroirDemande(true);
      cadre.allerAccueil();
    },
    reimporterPro: reimporter,
    reprendreProAvant: reprendre,
    avantProDisponible: cadre.onglet === 'partagePro' && avantProDisponible(stockage),
    evenementsPro,
  };
}
