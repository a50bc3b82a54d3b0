// The screens the frame can draw for an open record or the workspace. Each entry picks
// from the frame's `ContexteEcran` the props its screen takes; a screen id without an
// entry shows the frame's "screen not available" card.
//
// The frame's own dialogs and the month wheel are plugged in the same way, below.

import type { ReactNode } from 'react';
import { AccueilPro } from '../station/AccueilPro';
import { natureDossierPartage } from '../modele/dossier';
import { AvisPartageRecu } from '../partage/AvisPartageRecu';
import { EcranFichier } from '../partage/EcranFichier';
import { EcranPartage } from '../partage/EcranPartage';
import { noterPassage } from '../partage/voletPassage';
import { EcranPartagePro } from '../station/EcranPartagePro';
import { EcranDocuments } from '../coffre/EcranDocuments';
import type {
  ContexteDialogueRevenu,
  ContexteEcran,
  ContexteEditeurCourrierRecu,
  IdEcran,
} from './contexteEcran';

export type MontageEcran = (contexte: ContexteEcran) => ReactNode;

/** The member's personal record prepared, then noted in the open record (refused for a read-only one). */
function preparerEtNoter(c: ContexteEcran) {
  const preparer = c.onPreparerVolet;
  if (!preparer) return null;
  return async (membreId: string, enPlus: readonly string[]) => {
    const resultat = await preparer(membreId, enPlus);
    // Only a preparation that went through is noted (a read-only record then shows its refusal).
    if ((resultat as { ok?: unknown } | null)?.ok === true)
      c.setDossier((d) => noterPassage(d, membreId, resultat));
    return resultat;
  };
}

export const ecransMontes: Partial<Record<IdEcran, MontageEcran>> = {
  // Keyed by the record: another record starts the screen afresh.
  // A received share is not shared again.
  partage: (c) =>
    natureDossierPartage(c.dossier) === 'recu' ? (
      <AvisPartageRecu />
    ) : (
      <EcranPartage key={String(c.dossier.id ?? '')} dossier={c.dossier} setReglages={c.setReglages} />
    ),
  fichier: (c) => (
    <EcranFichier
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      onExporter={c.onExporter}
      onExporterComplet={c.onExporterComplet}
      onImporter={c.onImporter}
      onRestaurerAvantImport={c.onRestaurerAvantImport}
      photoDisponible={() => c.photoDisponible}
      onPreparerVolet={preparerEtNoter(c)}
      lectureSeule={c.lectureSeule}
      sauvegarde={c.sauvegarde}
    />
  ),
  documents: (c) => (
    <EcranDocuments
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setCoffre={c.setCoffre}
      docEnEvidence={c.docEnEvidence}
      dossiersSuivis={c.dossiersSuivis}
      lectureSeule={c.lectureSeule}
    />
  ),
};

/** Pieces the frame draws around the screens, each from what it hands them. */
export interface MontagesCadre {
  /** The month wheel, beside the sub-tabs or in the header of the screens that carry it. */
  molette?: (contexte: ContexteEcran) => ReactNode;
  /** The income entry dialog, while it is open. */
  dialogueRevenu?: (contexte: ContexteDialogueRevenu) => ReactNode;
  /** The received-mail editor, while it is open. */
  editeurCourrierRecu?: (contexte: ContexteEditeurCourrierRecu) => ReactNode;
}

export const montagesCadre: MontagesCadre = {};
