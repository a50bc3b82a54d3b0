// The call dialog: a contact's numbers as call links, each with a copy button, and
// the opening hours. Nothing is dialled by the program: the link goes to the
// user's own telephone program.

import { useRef } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { lienTel, numerosAffiches, type NumeroAppel } from '../modele/liensContact';
import { useCopie } from './useCopie';

export interface DialogueAppelerProps {
  nom: string;
  sousTitre?: string | null;
  numeros: NumeroAppel[];
  horaires?: string;
  libelleHoraires: string;
  onFermer: () => void;
}

export function DialogueAppeler({
  nom,
  sousTitre,
  numeros,
  horaires,
  libelleHoraires,
  onFermer,
}: DialogueAppelerProps) {
  const { t } = useLangue();
  const { copier, resultatDe } = useCopie();
  const textes = useRef<Record<string, HTMLElement | null>>({});
  return (
    <Modale
      titre={t('as.appelerTitre', { nom })}
      sousTitre={sousTitre || undefined}
      onFermer={onFermer}
      largeur={460}
      flou
      pied={
        <button type="button" className="btn" onClick={onFermer}>
          {t('as.btnFermer')}
        </button>
      }
    >
      <div className="dlg-contact">
        {numerosAffiches(numeros).map((n) => {
          const lien = lienTel(n.numero);
          const resultat = resultatDe(n.cle);
          return (
            <div key={n.cle} className="dlg-ligne">
              <div className="dlg-lbl">{n.libelle}</div>
              <div className="dlg-valeur">
                {lien ? (
                  <a href={lien} ref={(e) => void (textes.current[n.cle] = e)}>
                    {n.numero}
                  </a>
                ) : (
                  <span ref={(e) => void (textes.current[n.cle] = e)}>{n.numero}</span>
                )}
                <button
                  type="button"
                  className="btn sm"
                  onClick={() => void copier(n.cle, n.numero, () => textes.current[n.cle] ?? null)}
                >
                  {resultat === 'ok' ? (
                    <>
                      <Icone nom="coche" taille={14} /> {t('as.numeroCopie')}
                    </>
                  ) : resultat === 'selection' ? (
                    t('as.faitesCtrlC')
                  ) : (
                    t('as.btnCopierNumero')
                  )}
                </button>
              </div>
            </div>
          );
        })}
        {horaires && horaires.trim() ? (
          <div className="dlg-ligne">
            <div className="dlg-lbl">{libelleHoraires}</div>
            <div className="dlg-texte">{horaires}</div>
          </div>
        ) : null}
        <p className="foot-note">{t('as.noteAppeler')}</p>
      </div>
    </Modale>
  );
}
