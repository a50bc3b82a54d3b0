import { useLangue } from '../services/useLangue';
import { cheminIcone } from './constantes';
import { Icone } from './Icone';
import { useDefilee } from './useDefilee';

export interface BarreHautProps {
  /** The product's short name. */
  nom: string;
  onAccueil?: () => void;
}

/** The bar at the top of every view: the product mark and the history pair. */
export function BarreHaut({ nom, onAccueil }: BarreHautProps) {
  const { t } = useLangue();
  // Frosted only while content passes under it: over the backdrop alone a tint
  // looks the same, and a blur behind costs every image drawn.
  const defilee = useDefilee();
  return (
    <header className={defilee ? 'tlume-barre tlume-barre-sur-contenu' : 'tlume-barre'}>
      <div className="tlume-wrap tlume-barre-rangee">
        <button
          type="button"
          className="tlume-marque tipp tip-bas"
          data-tip={t('chrome.accueil')}
          onClick={onAccueil}
        >
          <img src={cheminIcone} alt="" width={36} height={36} className="tlume-marque-icone" />
          <span className="tlume-marque-nom">{nom}</span>
        </button>
        {/* Nothing enables these two: undo and redo are not offered yet. */}
        <div className="tlume-historique">
          <button
            type="button"
            className="tlume-hist tipp tip-bas"
            disabled
            data-tip={t('chrome.annulerTip')}
          >
            <Icone nom="annuler" taille={13} /> {t('chrome.annuler')}
          </button>
          <button
            type="button"
            className="tlume-hist tipp tip-bas"
            disabled
            data-tip={t('chrome.retablirTip')}
          >
            <Icone nom="retablir" taille={13} /> {t('chrome.retablir')}
          </button>
        </div>
      </div>
    </header>
  );
}
