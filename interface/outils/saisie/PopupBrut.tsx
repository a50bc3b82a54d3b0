// The pop-up about a missing gross: which figure to add (the payslip's gross, or the
// turnover of a self-employed activity), now or later.

import { useLangue } from '../../services/useLangue';
import { Modale } from '../../design/Modale';
import { TexteGras } from '../../design/TexteGras';
import type { LigneJournal } from '../../modele/types';

export function PopupBrut({
  ligne,
  onFermer,
  onAjouter,
}: {
  ligne: LigneJournal;
  onFermer: () => void;
  onAjouter: () => void;
}) {
  const { t } = useLangue();
  const ca = ligne.sourceKey === 'activite';
  const pied = (
    <>
      <button type="button" className="btn" onClick={onFermer}>
        {t('saisieLume.brutPopPlusTard')}
      </button>
      <button type="button" className="btn pri" onClick={onAjouter}>
        {t(ca ? 'saisieLume.brutPopAjouterCa' : 'saisieLume.brutPopAjouter')}
      </button>
    </>
  );
  return (
    <Modale
      titre={t(ca ? 'saisieLume.brutPopTitreCa' : 'saisieLume.brutPopTitre')}
      onFermer={onFermer}
      largeur={520}
      pied={pied}
    >
      {ca ? (
        <>
          <p>{t('saisieLume.brutPopCa1')}</p>
          <p>
            <TexteGras s={t('saisieLume.brutPopCa2')} />
          </p>
          <p>{t('saisieLume.brutPopCa3')}</p>
        </>
      ) : (
        <>
          <p>{t('saisieLume.brutPopTexte')}</p>
          <p>
            <TexteGras s={t('saisieLume.brutPopLequel')} />
          </p>
        </>
      )}
    </Modale>
  );
}
