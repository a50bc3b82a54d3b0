// The screens the frame can draw for an open record or the workspace. Each entry picks
// from the frame's `ContexteEcran` the props its screen takes; a screen id without an
// entry shows the frame's "screen not available" card.
//
// The frame's own dialogs and the month wheel are plugged in the same way, below.

import type { ReactNode } from 'react';
import { AccueilPro } from '../station/AccueilPro';
import { EcranPartagePro } from '../station/EcranPartagePro';
import { EcranAccompagnants } from '../budget/EcranAccompagnants';
import { EcranEnveloppes } from '../budget/EcranEnveloppes';
import { EcranOrganismes } from '../budget/EcranOrganismes';
import { EcranResteAVivre } from '../budget/EcranResteAVivre';
import { EcranSuivi } from '../budget/EcranSuivi';
import { EcranFoyer } from '../foyer-lumesse/EcranFoyer';
import { EcranDocuments } from '../coffre/EcranDocuments';
import { TableauDeBord } from '../budget/TableauDeBord';
import { DialogueRevenu } from '../outils/saisie/DialogueRevenu';
import { EcranSaisie } from '../outils/saisie/EcranSaisie';
import { MoletteMois } from '../outils/saisie/MoletteMois';
import type {
  ContexteDialogueRevenu,
  ContexteEcran,
  ContexteEditeurCourrierRecu,
  IdEcran,
} from './contexteEcran';

export type MontageEcran = (contexte: ContexteEcran) => ReactNode;

export const ecransMontes: Partial<Record<IdEcran, MontageEcran>> = {
  // Keyed by the record: another record starts the screen afresh.
  as: (c) => (
    <EcranAccompagnants
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setProfil={c.setProfil}
      pro={c.pro}
      dossiers={c.dossiers}
      setOnglet={c.setOnglet}
      annee={c.annee}
      mois={c.mois}
      ecrireCourrier={c.ecrireCourrier}
    />
  ),
  organismes: (c) => (
    <EcranOrganismes
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setProfil={c.setProfil}
      pro={c.pro}
    />
  ),
  profil: (c) => (
    <EcranFoyer
      dossier={c.dossier}
      setProfil={c.setProfil}
      setDossier={c.setDossier}
      annee={c.annee}
      mois={c.mois}
    />
  ),
  net: (c) => (
    <EcranResteAVivre dossier={c.dossier} setDepenses={c.setDepenses} annee={c.annee} mois={c.mois} />
  ),
  coach: (c) => (
    <EcranEnveloppes
      dossier={c.dossier}
      setObjectifs={c.setObjectifs}
      setEpargne={c.setEpargne}
      annee={c.annee}
      mois={c.mois}
    />
  ),
  suivi: (c) => <EcranSuivi profil={c.dossier.profil} setProfil={c.setProfil} />,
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
  saisie: (c) => (
    <EcranSaisie
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      coffre={c.dossier.coffre}
      annee={c.annee}
      mois={c.mois}
      setAnnee={c.setAnnee}
      setMois={c.setMois}
      centimes={c.centimes}
      setCentimes={c.setCentimes}
      modeSaisie={c.modeSaisie}
      setModeSaisie={c.setModeSaisie}
      onAjouterLigne={c.onAjouterLigne}
      onModifierLigne={c.onModifierLigne}
      onSupprimerLigne={c.onSupprimerLigne}
      onAjouterCourrierRecu={c.onAjouterCourrierRecu}
      onModifierCourrierRecu={c.onModifierCourrierRecu}
      onVoirDocument={c.onVoirDocument}
    />
  ),
  dashboard: (c) => (
    <TableauDeBord
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setProfil={c.setProfil}
      annee={c.annee}
      mois={c.mois}
      setAnnee={c.setAnnee}
      setMois={c.setMois}
      setOnglet={c.setOnglet}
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

export const montagesCadre: MontagesCadre = {
  molette: (c) => (
    <MoletteMois
      dossier={c.dossier}
      annee={c.annee}
      mois={c.mois}
      setAnnee={c.setAnnee}
      setMois={c.setMois}
    />
  ),
  dialogueRevenu: (c) => (
    <DialogueRevenu
      profil={c.profil}
      coffre={c.coffre}
      ligne={c.ligne}
      guide={c.guide}
      onPasserRapide={c.onPasserRapide}
      onFermer={c.onFermer}
      onEnregistrer={c.onEnregistrer}
    />
  ),
};
