// The backup panel of the file screen: where the records are backed up, the folders
// found on this computer, and the buttons that choose, back up now or forget it.

import type { ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { BandeauFichier } from './BandeauFichier';
import type { ApiSauvegarde } from '../services/apiSauvegarde';
import { usePanneauSauvegarde } from './usePanneauSauvegarde';

export interface PanneauSauvegardeProps {
  /** The backup folder operations; null outside the desktop shell. */
  sauvegarde: ApiSauvegarde | null;
  /** The synchronisation button, shown once a folder is set. */
  synchro?: ReactNode;
}

function PanneauActif({ api, synchro }: { api: ApiSauvegarde; synchro?: ReactNode }) {
  const { t } = useLangue();
  const p = usePanneauSauvegarde(api, t);
  return (
    <>
      {p.dossier !== null ? (
        <>
          <p className="fi-chemin">
            <Icone nom="dossier" taille={15} /> <code>{p.dossier}</code>
          </p>
          <div className="recap-actions">
            <button
              type="button"
              className="btn sm pri"
              disabled={p.occupe}
              onClick={() => void p.sauverMaintenant()}
            >
              <Icone nom="sauvegarde" taille={14} /> {t('fichierLume.btnSauverMaintenant')}
            </button>
            <button type="button" className="btn sm" disabled={p.occupe} onClick={() => void p.choisir()}>
              {t('fichierLume.btnChangerDossier')}
            </button>
            <button type="button" className="btn sm gho" disabled={p.occupe} onClick={p.nePlusUtiliser}>
              {t('fichierLume.btnNePlusUtiliser')}
            </button>
          </div>
          {synchro}
          {p.nomTrahit ? (
            <div className="banner warn fi-bandeau" role="note">
              <Icone nom="attention" taille={16} /> <span>{t('fichierLume.sauveNomTrahit')}</span>
            </div>
          ) : null}
        </>
      ) : (
        <>
          {p.trouves.length > 0 ? (
            <div className="banner info fi-bandeau" role="note">
              <Icone nom="loupe" taille={16} />
              <div>
                <p>
                  <strong>{t('fichierLume.sauveTrouveTitre')}</strong>
                </p>
                <p>
                  <code>{p.trouves[0]}</code>
                </p>
                <button type="button" className="btn sm" disabled={p.occupe} onClick={() => void p.adopter()}>
                  {t('fichierLume.btnAdopterTrouve')}
                </button>
              </div>
            </div>
          ) : null}
          <div className="recap-actions">
            <button type="button" className="btn sm pri" disabled={p.occupe} onClick={() => void p.choisir()}>
              <Icone nom="dossier" taille={14} /> {t('fichierLume.btnChoisirDossier')}
            </button>
          </div>
        </>
      )}
      <BandeauFichier bandeau={p.bandeau} />
    </>
  );
}

export function PanneauSauvegarde({ sauvegarde, synchro }: PanneauSauvegardeProps) {
  const { t } = useLangue();
  return (
    <section className="card fi-carte" aria-labelledby="fi-sauve-titre">
      <h2 id="fi-sauve-titre">
        <Icone nom="sauvegarde" taille={18} /> {t('fichierLume.sauveTitre')}
      </h2>
      <p>{t('fichierLume.sauveIntro')}</p>
      {sauvegarde ? (
        <PanneauActif api={sauvegarde} synchro={synchro} />
      ) : (
        <>
          <div className="recap-actions">
            <button type="button" className="btn sm" disabled title={t('fichierLume.sauveHorsApp')}>
              {t('fichierLume.btnChoisirDossier')}
            </button>
          </div>
          <p className="fi-note">{t('fichierLume.sauveHorsApp')}</p>
        </>
      )}
    </section>
  );
}
