// The preview of the letter in progress and its actions: copy, print, save as a
// template, and note it as sent.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ApercuLettre } from './ApercuLettre';
import type { Lettre } from './lettres';
import type { useEcranCourriers } from './useEcranCourriers';

export interface ApercuAtelierProps {
  courriers: ReturnType<typeof useEcranCourriers>;
  lettre: Lettre;
  lectureSeule: boolean;
}

export function ApercuAtelier({ courriers, lettre, lectureSeule }: ApercuAtelierProps) {
  const { t } = useLangue();
  return (
    <section className="card courriers-apercu" aria-labelledby="courriers-apercu-titre">
      <h3 id="courriers-apercu-titre" className="titre-section">
        {t('courriers.apercuTitre')}
      </h3>
      {courriers.entete ? (
        <ApercuLettre
          lettre={{
            entete: courriers.entete,
            objet: lettre.objet,
            corps: lettre.corps,
            pj: lettre.options.pj,
          }}
          tipRappelVide={t('courriers.tipRappelVide')}
        />
      ) : null}
      <div className="courriers-actions">
        <button type="button" className="btn" onClick={courriers.copier}>
          {t('courriers.btnCopierTexte')}
        </button>
        <button type="button" className="btn" onClick={() => void courriers.imprimerAtelier()}>
          <Icone nom="imprimante" taille={16} /> {t('courriers.btnImprimer')}
        </button>
        {!lectureSeule ? (
          <>
            <button type="button" className="btn" onClick={courriers.proposerModele}>
              {t('courriers.btnEnregistrerModele')}
            </button>
            <button type="button" className="btn pri" onClick={courriers.consigner}>
              {t('courriers.btnConsigner')}
            </button>
          </>
        ) : null}
      </div>
      {lettre.consigne ? (
        <div className="banner info" role="status">
          {t('courriers.banConsigne')}
        </div>
      ) : null}
      <p className="hint">
        {t('courriers.piedNote')} <b>{t('courriers.piedNoteGras')}</b>
        {t('courriers.piedNoteFin')}
      </p>
    </section>
  );
}
