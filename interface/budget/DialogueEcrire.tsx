// The e-mail dialog: the address with a copy button and a link that opens the
// user's own mail program. Nothing is sent by the program.

import { useRef } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { lienMail } from '../modele/liensContact';
import { useCopie } from './useCopie';

export interface DialogueEcrireProps {
  nom: string;
  adresse: string;
  onFermer: () => void;
}

export function DialogueEcrire({ nom, adresse, onFermer }: DialogueEcrireProps) {
  const { t } = useLangue();
  const { copier, resultatDe } = useCopie();
  const texte = useRef<HTMLSpanElement>(null);
  const propre = adresse.trim();
  const lien = lienMail(propre);
  const resultat = resultatDe('email');
  return (
    <Modale
      titre={t('as.ecrireTitre', { nom })}
      onFermer={onFermer}
      largeur={480}
      flou
      pied={
        <button type="button" className="btn" onClick={onFermer}>
          {t('as.btnFermer')}
        </button>
      }
    >
      <div className="dlg-contact">
        <div className="dlg-ligne">
          <div className="dlg-lbl">{t('as.lblEmailEcrire')}</div>
          <div className="dlg-valeur">
            <span ref={texte} className="dlg-adresse">
              {propre}
            </span>
          </div>
        </div>
        <div className="row dlg-actions">
          <button
            type="button"
            className="btn"
            onClick={() => void copier('email', propre, () => texte.current)}
          >
            {resultat === 'ok' ? (
              <>
                <Icone nom="coche" taille={14} /> {t('as.adresseCopiee')}
              </>
            ) : resultat === 'selection' ? (
              t('as.faitesCtrlC')
            ) : (
              t('as.btnCopierAdresse')
            )}
          </button>
          {lien ? (
            <a className="btn pri" href={lien}>
              <Icone nom="courriel" taille={15} /> {t('as.btnOuvrirMessagerie')}
            </a>
          ) : null}
        </div>
        <p className="foot-note">{t('as.noteEcrire')}</p>
      </div>
    </Modale>
  );
}
