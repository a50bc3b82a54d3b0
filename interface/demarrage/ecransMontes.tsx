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
import { SyncSauvegarde } from '../persistance/SyncSauvegarde';
import { EcranPartagePro } from '../station/EcranPartagePro';
import { EcranAccompagnants } from '../budget/EcranAccompagnants';
import { EcranEnveloppes } from '../budget/EcranEnveloppes';
import { EcranOrganismes } from '../budget/EcranOrganismes';
import { EcranResteAVivre } from '../budget/EcranResteAVivre';
import { EcranSuivi } from '../budget/EcranSuivi';
import { EcranFoyer } from '../foyer-lumesse/EcranFoyer';
import { EcranDocuments } from '../coffre/EcranDocuments';
import { EditeurCourrierRecu } from '../coffre/EditeurCourrierRecu';
import { TableauDeBord } from '../budget/TableauDeBord';
import { DialogueRevenu } from '../outils/saisie/DialogueRevenu';
import { EcranSaisie } from '../outils/saisie/EcranSaisie';
import { MoletteMois } from '../outils/saisie/MoletteMois';
import { EcranCaf } from '../courriers/EcranCaf';
import { EcranCourriers } from '../courriers/EcranCourriers';
import { EcranDemarches } from '../courriers/EcranDemarches';
import { EcranImpots } from '../courriers/EcranImpots';
import type {
  ContexteDialogueRevenu,
  ContexteEcran,
  ContexteEditeurCourrierRecu,
  IdEcran,
} from '../services/contexteEcran';
import { exporterDossierComplet } from '../persistance/exportsComplets';
import { EcranCalendrier } from '../courriers/EcranCalendrier';
import { EcranContrats } from '../courriers/EcranContrats';
import { EcranDettes } from '../courriers/EcranDettes';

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
  // Rebuilt from scratch when another record opens: no editor state carries over.
  calendrier: (c) => (
    <EcranCalendrier
      key={c.dossier.id ?? ''}
      dossier={c.dossier}
      setProfil={c.setProfil}
      setDettes={c.setDettes}
      setOnglet={c.setOnglet}
      onglets={c.onglets}
      onEnvoyerVersPro={c.onEnvoyerVersPro}
      rdvDansPro={c.rdvDansPro}
    />
  ),
  dettes: (c) => (
    <EcranDettes
      dossier={c.dossier}
      setDettes={c.setDettes}
      setProfil={c.setProfil}
      setOnglet={c.setOnglet}
      annee={c.annee}
      mois={c.mois}
    />
  ),
  contrats: (c) => (
    <EcranContrats dossier={c.dossier} setContrats={c.setContrats} ecrireCourrier={c.ecrireCourrier} />
  ),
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
      synchro={c.sauvegarde ? <SyncSauvegarde dossiers={c.dossiers} accueillir={c.accueillir} /> : undefined}
    />
  ),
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
  pro: (c) => (
    <AccueilPro
      dossier={c.dossier}
      nbSuivis={c.nbDossiersSuivis}
      setOnglet={c.setOnglet}
      setProprietaire={c.setProprietaire}
      onQuitter={c.allerAccueil}
      nbEcheances={c.nbArchivesEchues}
      onVoirArchives={c.voirArchives}
      evenements={c.evenementsPro}
    />
  ),
  partagePro: (c) => (
    <EcranPartagePro
      dossier={c.dossier}
      reimporterPro={c.reimporterPro}
      reprendreProAvant={c.reprendreProAvant}
      avantDisponible={c.avantProDisponible}
      exporterDossierComplet={exporterDossierComplet}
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
  courriers: (c) => (
    <EcranCourriers
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setProfil={c.setProfil}
      setCourriersEnvoyes={c.setCourriersEnvoyes}
      setCoffre={c.setCoffre}
      setReglages={c.setReglages}
      setModelesCourriers={c.setModelesCourriers}
      intention={c.intentionCourrier}
      effacerIntention={c.effacerIntentionCourrier}
      annee={c.annee}
      mois={c.mois}
      lectureSeule={c.lectureSeule}
      pro={c.pro}
    />
  ),
  demarches: (c) => (
    <EcranDemarches
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setOnglet={c.setOnglet}
      ecrireCourrier={c.ecrireCourrier}
    />
  ),
  impots: (c) => <EcranImpots key={String(c.dossier.id ?? '')} dossier={c.dossier} setOnglet={c.setOnglet} />,
  caf: (c) => (
    <EcranCaf
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setOnglet={c.setOnglet}
      ecrireCourrier={c.ecrireCourrier}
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
  editeurCourrierRecu: (c) => (
    <EditeurCourrierRecu
      p={c.p}
      coffre={c.coffre}
      courrier={c.courrier}
      onClose={c.onClose}
      onSave={c.onSave}
      onDelete={c.onDelete}
    />
  ),
};
