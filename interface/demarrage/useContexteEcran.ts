// Builds, at each render, what the frame hands the screen shown: the current record,
// the update path and its field setters, where the frame is, the journal's dialogs,
// the workspace's links, and the frame's file actions.

import type { Dossier } from '../modele/types';
import type {
  ActionsFichier,
  ContexteEcran,
  ContexteEspacePro,
  DossierSuivi,
} from '../services/contexteEcran';
import { estArchiveReel, estLectureSeule } from './miseAJour';
import { rdvCopies } from './operations';
import { nomAffichageDossier } from '../station/carte';
import type { Cadre } from './useCadre';
import { useChampsDossier } from './useChampsDossier';
import { useJournalEcran } from './useJournalEcran';
import { useNavigationEcran } from './useNavigationEcran';
import type { Operations } from './useOperations';

/** Every real record with an id, archived ones last, as the workspace's documents screen lists them. */
export function dossiersSuivis(dossiers: readonly Dossier[]): DossierSuivi[] {
  const suivis = dossiers
    .filter((d) => d.demo !== true && typeof d.id === 'string' && d.id !== '')
    .map((d) => ({ id: d.id as string, libelle: nomAffichageDossier(d), ancien: estArchiveReel(d) }));
  return [...suivis.filter((d) => !d.ancien), ...suivis.filter((d) => d.ancien)];
}

/** What the workspace screens receive beyond the common context. */
export type ActionsPro = Pick<
  ContexteEspacePro,
  | 'nbArchivesEchues'
  | 'voirArchives'
  | 'evenementsPro'
  | 'reimporterPro'
  | 'reprendreProAvant'
  | 'avantProDisponible'
>;

/** The links between the open record and the workspace. */
function liensEspacePro(cadre: Cadre, operations: Operations, actionsPro: ActionsPro): ContexteEspacePro {
  const { dossiers, pro } = cadre;
  return {
    ...actionsPro,
    dossiersSuivis: pro ? dossiersSuivis(dossiers) : [],
    onEnvoyerVersPro: pro ? null : operations.envoyerRdvVersPro,
    rdvDansPro: rdvCopies(cadre.dossierPro),
    nbDossiersSuivis: dossiers.filter((d) => d.demo !== true && !estArchiveReel(d)).length,
  };
}

export function useContexteEcran(
  cadre: Cadre,
  operations: Operations,
  fichier: ActionsFichier,
  actionsPro: ActionsPro,
): ContexteEcran | null {
  const { dossierCourant, dossiers, pro, setDossier } = cadre;
  const champs = useChampsDossier(setDossier);
  const navigation = useNavigationEcran(cadre);
  const journal = useJournalEcran(cadre, operations, champs.setReglages, dossierCourant);

  if (!dossierCourant) return null;
  return {
    ...fichier,
    ...liensEspacePro(cadre, operations, actionsPro),
    dossier: dossierCourant,
    dossiers,
    pro,
    lectureSeule: estLectureSeule(dossierCourant, pro),
    setDossier,
    ...champs,
    ...navigation,
    ...journal,
  };
}
