// The application frame: the records of this device, the one update path, the views
// (station or open record), the history, and the dialogs that stand over them.

import { useEffect, useMemo, useRef, useState } from 'react';
import { versionApp } from '../design/constantes';
import { DialogueCorbeille } from './DialogueCorbeille';
import { elementsTabulables } from '../design/focus';
import { VoileEcran } from '../design/VoileEcran';
import { DialogueAvertissement } from '../partage/DialogueAvertissement';
import { ModaleMentions } from '../partage/ModaleMentions';
import '../partage/mentions.css';
import { TriImportSante } from '../persistance/TriImportSante';
import { estArchive, jusquaArchive } from '../station/archives';
import { AssistantNouveauDossier } from '../station/AssistantNouveauDossier';
import { nomAffichageDossier } from '../station/carte';
import { DialogueArchiver } from '../station/DialogueArchiver';
import { DialogueRessortirArchive } from '../station/DialogueRessortirArchive';
import { DialogueSuppression } from '../station/DialogueSuppression';
import { StationDossiers } from '../station/StationDossiers';
import { apiSauvegarde } from '../services/apiSauvegarde';
import { BarreLangues } from './BarreLangues';
import { CadranTailleTexte } from './CadranTailleTexte';
import './cadre.css';
import { montagesCadre } from './ecransMontes';
import { saisieGuidee } from './operations';
import { servicesCadre, type ServicesCadre } from './servicesCadre';
import { useCadre } from './useCadre';
import { useDemosCadre } from './useDemosCadre';
import { useContexteEcran } from './useContexteEcran';
import { useFichier } from './useFichier';
import { useHistorique } from './useHistorique';
import { useLangue } from '../services/useLangue';
import { useFermeture } from './useFermeture';
import { useOperations } from './useOperations';
import { useOperationsListe } from './useOperationsListe';
import { useStationCadre } from './useStationCadre';
import { AvisEntreeArchive } from './AvisEntreeArchive';
import { estNatif } from '../services/pontNatif';
import { useSortie } from './useSortie';
import { VueDossier } from './VueDossier';
import { VueStation } from './VueStation';

export interface AppLumesseProps {
  /** Storage, clock and delays; the page's own by default. */
  services?: Partial<ServicesCadre>;
}

export function AppLumesse({ services: donnes }: AppLumesseProps = {}) {
  const { t } = useLangue();
  // Fixed for the life of the frame.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const services = useMemo<ServicesCadre>(() => servicesCadre(donnes), []);
  const cadre = useCadre(services);
  useSortie(cadre);
  useHistorique(cadre);
  const { apresCreation } = useFermeture(cadre);
  const operations = useOperations(cadre);
  const liste = useOperationsListe(cadre, apresCreation);
  const fichier = useFichier(cadre);
  const sauvegarde = useMemo(
    () =>
      estNatif()
        ? apiSauvegarde(
            services.sauvegarde,
            () => cadre.refListe.current.dossiers.filter((d) => d.demo !== true),
            versionApp,
          )
        : null,
    [services.sauvegarde, cadre.refListe],
  );
  const station = useStationCadre(cadre, liste, fichier);
  const demos = useDemosCadre(cadre);
  const contexte = useContexteEcran(
    cadre,
    operations,
    { ...fichier.actions, sauvegarde },
    {
      nbArchivesEchues: station.nbEcheances,
      voirArchives: station.voirArchives,
      evenementsPro: station.evenementsPro,
      reimporterPro: station.reimporterPro,
      reprendreProAvant: station.reprendreProAvant,
      avantProDisponible: station.avantProDisponible,
    },
  );
  const [voile, setVoile] = useState(false);
  const [mentions, setMentions] = useState(false);
  /** The last archived record whose entry notice was acknowledged ("?" without an id). */
  const [archiveVue, setArchiveVue] = useState<string | null>(null);

  const vueDossier = cadre.pro || cadre.actif !== null;
  const ouvert = cadre.dossierOuvert;

  /** Quits a demonstration: a consultation record leaves the list (never stored), another closes. */
  const quitterDemo = () => {
    const { dossiers, actif } = cadre.refListe.current;
    const d = actif === null ? null : dossiers[actif];
    if (d && d.consultation === true)
      cadre.definirListe(
        dossiers.filter((_, i) => i !== actif),
        null,
      );
    cadre.allerAccueil();
  };

  const { dialogueRevenu, editeurCourrier } = cadre;
  const courant = cadre.dossierCourant;
  const nomDe = (index: number | null) =>
    index === null ? '' : nomAffichageDossier(cadre.dossiers[index], t as never);

  /** The un-archive dialog, from a station card or from the header of the open record. */
  const ressortie =
    station.ressortie !== null && cadre.dossiers[station.ressortie] ? (
      <DialogueRessortirArchive
        nom={nomDe(station.ressortie)}
        jusqua={jusquaArchive(cadre.dossiers[station.ressortie])}
        onAnnuler={station.fermerRessortie}
        onConfirmer={() => station.ressortir(station.ressortie!)}
      />
    ) : null;
  // Entering an archived record: a notice, once per record until another archived one is entered.
  const cleArchive = ouvert && !cadre.pro && estArchive(ouvert) ? String(ouvert.id ?? '?') : null;
  const avisArchive =
    cleArchive !== null && cleArchive !== archiveVue ? (
      <AvisEntreeArchive jusqua={jusquaArchive(ouvert)} onCompris={() => setArchiveVue(cleArchive)} />
    ) : null;

  // Once the terms are accepted, the keyboard starts on the station's first control
  // rather than on the page's body, where the closed dialog would leave it.
  const focusApresConditions = useRef(false);
  const accepterConditions = () => {
    focusApresConditions.current = true;
    cadre.accepterConditions();
  };
  useEffect(() => {
    if (!focusApresConditions.current || !cadre.conditionsAcceptees) return;
    focusApresConditions.current = false;
    elementsTabulables(document.querySelector('.tlume main'))[0]?.focus();
  }, [cadre.conditionsAcceptees]);

  return (
    <div className={'tlume cadre-racine' + (voile ? ' voile-pose' : '')}>
      {vueDossier ? (
        <VueDossier
          cadre={cadre}
          contexte={contexte}
          onQuitterDemo={quitterDemo}
          onReinitDemo={demos.reinitialiser}
          onMentions={() => setMentions(true)}
          dialoguesArchive={
            <>
              {avisArchive}
              {ressortie}
            </>
          }
          onRessortir={cadre.actif === null ? undefined : () => station.demanderRessortie(cadre.actif!)}
        />
      ) : (
        <VueStation
          cadre={cadre}
          contenu={
            cadre.assistantOuvert ? (
              <AssistantNouveauDossier {...station.assistant} />
            ) : (
              <StationDossiers
                {...station.station}
                onOuvrirDemo={demos.ouvrir}
                onBasculerDemos={demos.basculer}
                demosToutesPresentes={demos.toutesPresentes}
                catalogueDemos={demos.catalogue}
                mentions={(fermer) => <ModaleMentions onClose={fermer} />}
              />
            )
          }
          dialogues={
            <>
              {liste.suppression !== null && cadre.dossiers[liste.suppression] ? (
                <DialogueSuppression
                  nom={String(cadre.dossiers[liste.suppression].libelle ?? '') || t('accueilLume.nomDefaut')}
                  onAnnuler={liste.annulerSuppression}
                  onConfirmer={() => void liste.supprimerA(liste.suppression!)}
                />
              ) : null}
              {station.archivage !== null && cadre.dossiers[station.archivage] ? (
                <DialogueArchiver
                  nom={nomDe(station.archivage)}
                  dureeParDefaut={cadre.optionsArchives.dureeAnnees}
                  onValider={(annees) => station.archiver(station.archivage!, annees)}
                  onAnnuler={station.fermerArchivage}
                  env={services.env}
                />
              ) : null}
              {ressortie}
              {liste.corbeille.ouverte ? (
                <DialogueCorbeille
                  entrees={liste.entreesCorbeille}
                  message={liste.corbeille.message}
                  onRestaurer={liste.restaurerDepuisCorbeille}
                  onVider={() => void liste.viderLaCorbeille()}
                  onFermer={liste.fermerCorbeille}
                />
              ) : null}
            </>
          }
        />
      )}

      {/* The entry dialog and the received-mail editor belong to the record view. */}
      {vueDossier && courant && dialogueRevenu.ouvert && montagesCadre.dialogueRevenu
        ? montagesCadre.dialogueRevenu({
            profil: courant.profil,
            coffre: courant.coffre,
            ligne: dialogueRevenu.ligne,
            guide: saisieGuidee(ouvert, dialogueRevenu.ligne),
            onPasserRapide: () => contexte?.setModeSaisie('rapide'),
            onFermer: () => cadre.setDialogueRevenu({ ouvert: false, ligne: null }),
            onEnregistrer: operations.enregistrerLigne,
          })
        : null}
      {vueDossier && courant && editeurCourrier.ouvert && montagesCadre.editeurCourrierRecu
        ? montagesCadre.editeurCourrierRecu({
            p: courant.profil,
            coffre: courant.coffre,
            courrier: editeurCourrier.courrier,
            onClose: operations.fermerEditeur,
            onSave: operations.enregistrerCourrierRecu,
            onDelete: operations.supprimerCourrierRecu,
          })
        : null}

      {cadre.toast ? (
        <div className="toast" role="status">
          {cadre.toast}
        </div>
      ) : null}
      {fichier.demandeTri ? (
        <TriImportSante
          prop={fichier.demandeTri.tri}
          onValider={(ecartes) => fichier.demandeTri?.resoudre(ecartes)}
          onAnnuler={() => fichier.demandeTri?.resoudre(null)}
        />
      ) : null}
      {mentions ? <ModaleMentions onClose={() => setMentions(false)} /> : null}
      {!cadre.conditionsAcceptees ? <DialogueAvertissement onAccepter={accepterConditions} /> : null}
      <CadranTailleTexte
        mots={{
          aria: t('bar.texteTaille'),
          geste: t('bar.texteGeste'),
          normal: t('bar.texteNormal'),
          inconnu: t('bar.texteInconnu'),
        }}
      />
      <VoileEcran
        visible
        actif={voile}
        onPoser={() => setVoile(true)}
        onLever={() => setVoile(false)}
        mots={{
          bouton: t('bar.voileEcran'),
          titre: t('bar.voileEcranTitre'),
          reprendre: t('bar.voileEcranReprendre'),
        }}
      />
      <BarreLangues />
    </div>
  );
}
