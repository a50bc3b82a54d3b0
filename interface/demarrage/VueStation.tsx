import type { ReactNode } from 'react';
import { BarreHaut } from '../design/BarreHaut';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { nomCourtProduit } from './marqueProduit';
import type { Cadre } from './useCadre';
import { useLangue } from './useLangue';

export interface VueStationProps {
  cadre: Cadre;
  /** The records station, or the new-record wizard while it is open. */
  contenu: ReactNode;
  /** The dialogs of the station's operations (delete, bin, archives). */
  dialogues?: ReactNode;
  onMentions: () => void;
}

/** No record open: the top bar, then the records station or the wizard. */
export function VueStation({ cadre, contenu, dialogues, onMentions }: VueStationProps) {
  const { t } = useLangue();
  return (
    <>
      <BarreHaut nom={nomCourtProduit} onAccueil={cadre.allerAccueil} />
      <HoteConfirmation />
      <main className="wrap cadre-station">
        {contenu ?? (
          <>
            <h1 className="cadre-titre-vue">{t('station.titre')}</h1>
            <div className="card cadre-vide">{t('coque.videCreez')}</div>
            <footer className="cadre-pied">
              <button type="button" className="lien-bouton" onClick={onMentions}>
                {t('station.btnMentions')}
              </button>
            </footer>
          </>
        )}
      </main>
      {dialogues}
    </>
  );
}
