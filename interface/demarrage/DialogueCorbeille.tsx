import { localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { expirationCorbeille, joursCorbeille, type EntreeCorbeille } from '../persistance/corbeille';
import { Modale } from '../design/Modale';

export type { EntreeCorbeille };

function dateCourte(date: Date): string {
  if (Number.isNaN(date.getTime())) return '';
  try {
    return date.toLocaleDateString(localeLangue(), { day: '2-digit', month: '2-digit', year: 'numeric' });
  } catch {
    return '';
  }
}

export interface DialogueCorbeilleProps {
  entrees: readonly EntreeCorbeille[];
  onRestaurer: (id: string) => void;
  onVider: () => void;
  onFermer: () => void;
  /** A status line shown above the list (the outcome of the last action). */
  message?: string | null;
}

/** The record trash: each deleted record with its dates and a restore button. */
export function DialogueCorbeille({
  entrees,
  onRestaurer,
  onVider,
  onFermer,
  message,
}: DialogueCorbeilleProps) {
  const { t } = useLangue();
  const pied = (
    <>
      {entrees.length > 0 ? (
        <button type="button" className="btn sm gho corbeille-vider" onClick={onVider}>
          {t('corbeille.btnVider')}
        </button>
      ) : null}
      <span style={{ flex: 1 }} />
      <button type="button" className="btn" onClick={onFermer}>
        {t('corbeille.btnFermer')}
      </button>
    </>
  );
  return (
    <Modale
      titre={t('corbeille.titre')}
      sousTitre={t('corbeille.intro', { jours: joursCorbeille })}
      onFermer={onFermer}
      largeur={620}
      pied={pied}
    >
      {message ? (
        <div className="corbeille-message" role="status">
          {message}
        </div>
      ) : null}
      {entrees.length === 0 ? (
        <p className="corbeille-vide">{t('corbeille.vide')}</p>
      ) : (
        <ul className="corbeille-liste">
          {entrees.map((entree) => {
            const supprime = new Date(entree.supprimeLe);
            const efface = expirationCorbeille(entree);
            return (
              <li key={entree.id} className="corbeille-ligne">
                <div className="corbeille-texte">
                  <div className="corbeille-nom">{entree.libelle || t('corbeille.sansNom')}</div>
                  <div className="corbeille-dates">
                    {t('corbeille.dates', { supprime: dateCourte(supprime), efface: dateCourte(efface) })}
                  </div>
                </div>
                <button type="button" className="btn sm pri" onClick={() => onRestaurer(entree.id)}>
                  {t('corbeille.btnRestaurer')}
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </Modale>
  );
}
