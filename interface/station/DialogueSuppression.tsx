import { useId, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { TexteGras } from '../design/TexteGras';
import { DialogueAlerte } from './DialogueAlerte';
import { suppressionPermise } from './suppressionDossier';

export interface DialogueSuppressionProps {
  /** The record's label (or the default name). */
  nom: string;
  onAnnuler: () => void;
  onConfirmer: () => void;
}

/** Deleting a real record: what goes, then the name retyped and a tick before the bin. */
export function DialogueSuppression({ nom, onAnnuler, onConfirmer }: DialogueSuppressionProps) {
  const { t } = useLangue();
  const [etape, setEtape] = useState<1 | 2>(1);
  const [tape, setTape] = useState('');
  const [coche, setCoche] = useState(false);
  const idCase = useId();
  const permise = suppressionPermise(tape, nom, coche);
  return (
    <DialogueAlerte aria={t('suppression.ariaFenetre', { nom })} onAnnuler={onAnnuler}>
      {etape === 1 ? (
        <>
          <p className="st-alerte-titre">{t('suppression.titre', { nom })}</p>
          <p>{t('suppression.intro')}</p>
          <ul className="st-alerte-liste">
            <li>{t('suppression.pertePaiements')}</li>
            <li>{t('suppression.perteDocuments')}</li>
            <li>{t('suppression.perteDemarches')}</li>
          </ul>
          <p className="st-alerte-fort">{t('suppression.avertirDefinitif')}</p>
          <div className="st-alerte-boutons">
            <button type="button" className="btn" autoFocus onClick={onAnnuler}>
              {t('suppression.btnGarder')}
            </button>
            <button type="button" className="btn pri" onClick={() => setEtape(2)}>
              {t('suppression.btnContinuer')}
            </button>
          </div>
        </>
      ) : (
        <>
          <p className="st-alerte-titre">{t('suppression.titreConfirmer')}</p>
          <p>
            <TexteGras s={t('suppression.introRetaper', { nom })} />
          </p>
          <input
            type="text"
            className="st-alerte-champ"
            aria-label={t('suppression.ariaRetaper')}
            placeholder={nom}
            value={tape}
            onChange={(e) => setTape(e.target.value)}
            autoComplete="off"
            spellCheck={false}
          />
          <label className="st-alerte-case" htmlFor={idCase}>
            <input id={idCase} type="checkbox" checked={coche} onChange={(e) => setCoche(e.target.checked)} />
            <span>{t('suppression.chkCompris')}</span>
          </label>
          <div className="st-alerte-boutons">
            <button key="garder2" type="button" className="btn" autoFocus onClick={onAnnuler}>
              {t('suppression.btnGarder')}
            </button>
            <button
              type="button"
              className="btn danger"
              disabled={!permise}
              title={permise ? undefined : t('suppression.tipInerte')}
              onClick={() => permise && onConfirmer()}
            >
              {t('suppression.btnSupprimer')}
            </button>
          </div>
        </>
      )}
    </DialogueAlerte>
  );
}
