// The income dialog's footer: back, next and the switch to quick entry while guided;
// the note, cancel and the saves in quick entry ("save and add" for new lines only).

import { useLangue } from '../../services/useLangue';
import { TexteGras } from '../../design/TexteGras';
import { notesSaisie, texteNote } from '../../modele/sources';
import type { SaisieRevenu } from './useDialogueRevenu';

export interface PiedRevenuProps {
  guide: boolean;
  /** A new line, not an edited one. */
  neuf: boolean;
  saisie: SaisieRevenu;
  onFermer: () => void;
  /** Leaves the guided entry; without it the switch is not offered. */
  onPasserRapide?: () => void;
}

export function PiedRevenu({ guide, neuf, saisie, onFermer, onPasserRapide }: PiedRevenuProps) {
  const { t } = useLangue();
  const { etape, source } = saisie.etat;
  const boutonsEnregistrer = (
    <>
      {neuf ? (
        <button
          type="button"
          className="btn"
          disabled={!saisie.enregistrable}
          title={t('sai.btnEnregistrerAjouterTip')}
          onClick={() => saisie.enregistrer(true)}
        >
          {t('sai.btnEnregistrerAjouter')}
        </button>
      ) : null}
      <button
        type="button"
        className="btn pri"
        disabled={!saisie.enregistrable}
        title={t('sai.tipEnregistrer')}
        onClick={() => saisie.enregistrer(false)}
      >
        {t('sai.btnEnregistrer')}
      </button>
    </>
  );
  const annuler = (
    <button type="button" className="btn gho" title={t('sai.tipAnnuler')} onClick={onFermer}>
      {t('sai.btnAnnuler')}
    </button>
  );

  if (!guide) {
    return (
      <div className="sai-pied">
        <span className="small muted sai-note-pied">
          <TexteGras s={texteNote(t, notesSaisie.notePied)} />
        </span>
        <span className="sai-pied-droite">
          {annuler}
          {boutonsEnregistrer}
        </span>
      </div>
    );
  }
  return (
    <div className="sai-pied">
      {etape === 1 ? (
        annuler
      ) : (
        <button type="button" className="btn gho" onClick={saisie.precedent}>
          ← {t('commun.precedent')}
        </button>
      )}
      <span className="sai-pied-droite">
        {onPasserRapide ? (
          <button type="button" className="btn gho" title={t('sai.tipRapide')} onClick={onPasserRapide}>
            {t('sai.btnRapide')}
          </button>
        ) : null}
        {etape < 4 ? (
          <button
            type="button"
            className="btn pri"
            disabled={etape === 1 && source === null}
            title={etape === 1 && source === null ? t('sai.tipSuivantInactif') : undefined}
            onClick={saisie.suivant}
          >
            {t('sai.btnSuivant')}
          </button>
        ) : (
          boutonsEnregistrer
        )}
      </span>
    </div>
  );
}
