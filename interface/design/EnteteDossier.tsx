import { useId, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from './Icone';

export interface ArchiveEntete {
  /** The keeping date, as shown. */
  jusqua: string;
  onRessortir: () => void;
}

export interface EnteteDossierProps {
  nom: string;
  sousTitre?: ReactNode;
  estDemo?: boolean;
  consultation?: boolean;
  onFichier?: () => void;
  onAccueil?: () => void;
  onQuitterDemo?: () => void;
  onReinitDemo?: () => void;
  archive?: ArchiveEntete | null;
  /** The last save failed. */
  sauveRefuse?: boolean;
  /** The last change is being written: it is not saved yet. */
  sauveEnCours?: boolean;
}

/** First character of the trimmed name in upper case, "?" without one. */
export function initialeAvatar(nom: string | null | undefined): string {
  const premier = [...(nom ?? '').trim()][0];
  return premier ? premier.toLocaleUpperCase() : '?';
}

/** The header of the open record: avatar, name, tag, save state and main actions. */
export function EnteteDossier({
  nom,
  sousTitre,
  estDemo = false,
  consultation = false,
  onFichier,
  onAccueil,
  onQuitterDemo,
  onReinitDemo,
  archive,
  sauveRefuse = false,
  sauveEnCours = false,
}: EnteteDossierProps) {
  const { t } = useLangue();
  const idAide = useId();
  const aide = consultation ? t('chrome.consultationTip') : t('chrome.demoTip');
  return (
    <section className="tlume-entete">
      <div className="tlume-avatar" aria-hidden="true">
        {initialeAvatar(nom)}
      </div>
      <div className="tlume-identite">
        <div className="tlume-nom-ligne">
          <span className="tlume-nom">{nom}</span>
          {estDemo ? (
            <>
              <span
                className="badge-demo tipp tip-bas"
                tabIndex={0}
                data-tip={aide}
                aria-describedby={idAide}
              >
                {consultation ? t('chrome.consultation') : t('chrome.demo')}
              </span>
              <span id={idAide} className="pour-lecture">
                {aide}
              </span>
            </>
          ) : null}
        </div>
        {sousTitre ? <div className="tlume-sous-titre">{sousTitre}</div> : null}
      </div>
      {archive ? (
        <div className="tlume-archive">
          <button
            type="button"
            className="tlume-action tlume-ressortir"
            title={t('archLume.btnRessortirTip')}
            onClick={archive.onRessortir}
          >
            <Icone nom="dossier" taille={15} couleur="#fff" /> {t('archLume.btnRessortir')}
          </button>
          <span
            className="pt-info pt-info-clair tipp tip-bas"
            tabIndex={0}
            role="note"
            aria-label={t('archLume.heroInfo', { date: archive.jusqua })}
            data-tip={t('archLume.heroInfo', { date: archive.jusqua })}
          >
            i
          </span>
        </div>
      ) : (
        <span className="tlume-espace" />
      )}
      <div className="tlume-actions">
        {!estDemo ? (
          sauveRefuse ? (
            <span
              className="tlume-pastille tlume-pastille-err tipp tip-bas"
              role="alert"
              data-tip={t('chrome.nonSauveTip')}
            >
              {t('chrome.nonSauve')}
            </span>
          ) : (
            <span className="tlume-pastille tipp tip-bas" data-tip={t('chrome.sauveTip')}>
              {sauveEnCours ? t('chrome.sauveEnCours') : t('chrome.sauve')}
            </span>
          )
        ) : (
          <>
            {onReinitDemo ? (
              <button type="button" className="tlume-action" onClick={onReinitDemo}>
                <Icone nom="reinitialiser" taille={15} couleur="#fff" /> {t('chrome.reinitDemo')}
              </button>
            ) : null}
            {onQuitterDemo ? (
              <button type="button" className="tlume-action" onClick={onQuitterDemo}>
                {consultation ? t('chrome.fermerConsultation') : t('chrome.quitterDemo')}
              </button>
            ) : null}
          </>
        )}
        <button type="button" className="tlume-action" onClick={onFichier}>
          <Icone nom="sauvegarde" taille={15} couleur="#fff" /> {t('chrome.monDossier')}
        </button>
        <button type="button" className="tlume-action" onClick={onAccueil}>
          <Icone nom="maison" taille={15} couleur="#fff" /> {t('chrome.boutonAccueil')}
        </button>
      </div>
    </section>
  );
}
