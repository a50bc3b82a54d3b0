// Builds, at each render, what the frame hands the screen shown: the current record,
// the update path and its field setters, the shared month, and the frame's actions.

import { useCallback, useMemo } from 'react';
import type { Dossier, Inconnu, LigneJournal } from '../modele/types';
import type {
  ActionsFichier,
  ContexteEcran,
  DossierSuivi,
  IdEcran,
  IntentionCourrier,
  Modificateur,
} from './contexteEcran';
import { idsEcrans } from './contexteEcran';
import {
  avecChamp,
  estArchiveReel,
  estLectureSeule,
  type ChampDossier,
  type ValeursChamps,
} from './miseAJour';
import { modeSaisieDe, rdvCopies } from './operations';
import { nomAffichageDossier } from '../station/carte';
import type { Cadre } from './useCadre';
import type { Operations } from './useOperations';

const ongletsExistants: ReadonlySet<IdEcran> = new Set(idsEcrans);

/** Every real record with an id, archived ones last, as the workspace's documents screen lists them. */
export function dossiersSuivis(dossiers: readonly Dossier[]): DossierSuivi[] {
  const suivis = dossiers
    .filter((d) => d.demo !== true && typeof d.id === 'string' && d.id !== '')
    .map((d) => ({ id: d.id as string, libelle: nomAffichageDossier(d), ancien: estArchiveReel(d) }));
  return [...suivis.filter((d) => !d.ancien), ...suivis.filter((d) => d.ancien)];
}

/** What the workspace screens receive beyond the common context. */
export type ActionsPro = Pick<
  ContexteEcran,
  | 'nbArchivesEchues'
  | 'voirArchives'
  | 'evenementsPro'
  | 'reimporterPro'
  | 'reprendreProAvant'
  | 'avantProDisponible'
>;

export function useContexteEcran(
  cadre: Cadre,
  operations: Operations,
  fichier: ActionsFichier,
  actionsPro: ActionsPro,
): ContexteEcran | null {
  const { setDossier } = cadre;
  const setter = useCallback(
    <K extends ChampDossier>(champ: K): Modificateur<ValeursChamps[K]> =>
      (valeur) =>
        setDossier((d) => avecChamp(d, champ, valeur)),
    [setDossier],
  );
  const setters = useMemo(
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

  const {
    dossierCourant,
    dossiers,
    pro,
    setOnglet,
    setIntentionCourrier,
    setDialogueRevenu,
    setEditeurCourrier,
    setDocEnEvidence,
  } = cadre;

  const ecrireCourrier = useCallback(
    (intention: IntentionCourrier) => {
      setIntentionCourrier(intention);
      setOnglet('courriers');
    },
    [setIntentionCourrier, setOnglet],
  );
  const setModeSaisie = useCallback(
    (mode: 'guidee' | 'rapide') => setters.setReglages((r) => ({ ...r, modeSaisie: mode })),
    [setters],
  );
  const voirDocument = useCallback(
    (id: string) => {
      setOnglet('documents');
      setDocEnEvidence(id);
    },
    [setOnglet, setDocEnEvidence],
  );

  if (!dossierCourant) return null;
  return {
    ...fichier,
    ...actionsPro,
    dossier: dossierCourant,
    dossiers,
    pro,
    lectureSeule: estLectureSeule(dossierCourant, pro),
    setDossier,
    ...setters,
    annee: cadre.annee,
    mois: cadre.mois,
    setAnnee: cadre.setAnnee,
    setMois: cadre.setMois,
    setOnglet,
    onglets: ongletsExistants,
    ecrireCourrier,
    intentionCourrier: cadre.intentionCourrier,
    effacerIntentionCourrier: () => setIntentionCourrier(null),
    docEnEvidence: cadre.docEnEvidence,
    dossiersSuivis: pro ? dossiersSuivis(dossiers) : [],
    centimes: cadre.centimes,
    setCentimes: cadre.setCentimes,
    modeSaisie: modeSaisieDe(dossierCourant),
    setModeSaisie,
    onAjouterLigne: () => setDialogueRevenu({ ouvert: true, ligne: null }),
    onModifierLigne: (ligne: Inconnu) => setDialogueRevenu({ ouvert: true, ligne: ligne as LigneJournal }),
    onSupprimerLigne: (id: string) => void operations.supprimerLigne(id),
    onAjouterCourrierRecu: () => setEditeurCourrier({ ouvert: true, courrier: null }),
    onModifierCourrierRecu: (courrier: Inconnu) => setEditeurCourrier({ ouvert: true, courrier }),
    onVoirDocument: voirDocument,
    onEnvoyerVersPro: pro ? null : operations.envoyerRdvVersPro,
    rdvDansPro: rdvCopies(cadre.dossierPro),
    allerAccueil: cadre.allerAccueil,
    nbDossiersSuivis: dossiers.filter((d) => d.demo !== true && !estArchiveReel(d)).length,
  };
}
