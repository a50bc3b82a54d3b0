import { useLayoutEffect, type ReactNode } from 'react';
import { BarreHaut } from '../design/BarreHaut';
import { EnteteDossier } from '../design/EnteteDossier';
import { FiletEcran } from '../design/FiletEcran';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { Icone } from '../design/Icone';
import { TexteGras } from '../design/TexteGras';
import { useGardeLectureSeule } from '../design/useGardeLectureSeule';
import { natureDossierPartage } from '../modele/dossier';
import type { ContexteEcran } from '../services/contexteEcran';
import { ecransMontes, montagesCadre } from './ecransMontes';
import { dateFrancaise, nomDuPartage, nomEntete, sousTitreFoyer, texteCurriculum } from './enteteDossier';
import { nomCourtProduit } from '../services/marqueProduit';
import { estArchiveReel, estConsultation } from './miseAJour';
import { Navigation } from './Navigation';
import type { Cadre } from './useCadre';
import { useLangue } from '../services/useLangue';

export interface VueDossierProps {
  cadre: Cadre;
  contexte: ContexteEcran | null;
  /** Quits a demonstration: a consultation record leaves the list, another is closed. */
  onQuitterDemo: () => void;
  /** Puts the open demonstration back as its recipe builds it (not for a consultation share). */
  onReinitDemo?: () => void;
  /** Opens the legal notices. */
  onMentions: () => void;
  /** The archive notice and the un-archive dialog, drawn above everything in the view. */
  dialoguesArchive?: ReactNode;
  /** Opens the un-archive dialog for the open record (absent while archives cannot be left). */
  onRessortir?: () => void;
}

/** An open record, or the workspace: chrome, navigation, and the screen inside its safety net. */
export function VueDossier({
  cadre,
  contexte,
  onQuitterDemo,
  onReinitDemo,
  onMentions,
  dialoguesArchive,
  onRessortir,
}: VueDossierProps) {
  const { t } = useLangue();
  const { pro, onglet, dossierCourant: dossier } = cadre;
  const garde = useGardeLectureSeule(cadre.raisonRefus, cadre.signalerRefus);

  const recu = !pro && dossier !== null && natureDossierPartage(dossier) === 'recu';
  const consultation = estConsultation(dossier);
  const demo = !pro && dossier?.demo === true;
  const archive =
    !pro && onRessortir && estArchiveReel(dossier) && dossier?.archive
      ? { jusqua: dateFrancaise(dossier.archive.jusqua), onRessortir }
      : null;
  const curriculum = pro ? null : texteCurriculum(dossier, onglet, t);
  const montage = ecransMontes[onglet];
  const identite = `${pro ? 'pro' : `d${cadre.actif ?? ''}`}:${onglet}`;
  // Another record or screen starts at its top, not where the previous view was scrolled.
  useLayoutEffect(() => {
    document.documentElement.scrollTop = 0;
  }, [identite]);

  return (
    <>
      {dialoguesArchive}
      <BarreHaut nom={nomCourtProduit} onAccueil={cadre.allerAccueil} />
      <main ref={garde} className="wrap cadre-dossier">
        {recu && dossier ? (
          <div className="banner info cadre-bandeau-partage" role="note">
            <Icone nom="verrou" taille={16} />{' '}
            {consultation ? (
              <>
                <strong>{t('coque.consultationTitre')}</strong> {t('coque.consultationTexte')}
              </>
            ) : (
              <>
                <strong>{t('coque.recuTitre')}</strong>{' '}
                {t('coque.recuCopieTexte', { nom: nomDuPartage(dossier) })}
              </>
            )}
          </div>
        ) : null}

        <EnteteDossier
          nom={nomEntete(dossier, t)}
          sousTitre={sousTitreFoyer(dossier, pro, t, cadre.services.env)}
          estDemo={demo}
          consultation={consultation}
          sauveRefuse={cadre.sauveRefuse}
          sauveEnCours={cadre.sauveEnCours}
          onFichier={() => cadre.setOnglet(pro ? 'partagePro' : 'fichier')}
          onAccueil={cadre.allerAccueil}
          onQuitterDemo={demo ? onQuitterDemo : undefined}
          onReinitDemo={demo && !consultation ? onReinitDemo : undefined}
          archive={archive}
        />

        {cadre.illisibles.length > 0 ? (
          <div className="banner warn" role="alert">
            <TexteGras
              s={
                cadre.illisibles.length === 1
                  ? t('accueilLume.alerteUn')
                  : t('accueilLume.alerteN', { n: cadre.illisibles.length })
              }
            />
          </div>
        ) : null}

        <Navigation
          pro={pro}
          onglet={onglet}
          setOnglet={cadre.setOnglet}
          molette={contexte && montagesCadre.molette ? montagesCadre.molette(contexte) : null}
        />

        {curriculum && !cadre.bandeauxMasques.has(onglet) ? (
          <div className="banner warn cadre-curriculum" role="note">
            <Icone nom="fiole" taille={16} /> <strong>{t('coque.curriculumTitre')}</strong> {curriculum}{' '}
            <button
              type="button"
              className="btn sm gho"
              title={t('coque.curriculumMasquer')}
              onClick={() => cadre.setBandeauxMasques(new Set([...cadre.bandeauxMasques, onglet]))}
            >
              {t('coque.curriculumMasquerBtn')}
            </button>
          </div>
        ) : null}

        <HoteConfirmation />

        <FiletEcran key={identite} onRetour={cadre.allerAccueil}>
          {!contexte ? (
            <div className="card cadre-vide">{t('coque.videCreez')}</div>
          ) : montage ? (
            montage(contexte)
          ) : (
            <div className="card cadre-arrive">
              <strong>{t('coque.ecranArrive')}</strong> {t('coque.ecranArriveDetail')}
            </div>
          )}
        </FiletEcran>

        <footer className="cadre-pied">
          <button type="button" className="lien-bouton" onClick={onMentions}>
            {t('accueilLume.btnMentions')}
          </button>
        </footer>
      </main>
    </>
  );
}
