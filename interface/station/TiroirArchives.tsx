// The drawer of archived records: their count, the alert about archives past their
// keeping time, the order and the options; unfolded, the cards the search finds.

import { Fragment, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import { cleDossierStation } from './drapeaux';
import type { Resultat } from './recherche';
import type { useStation } from './useStation';
import type { useVueStation } from './useVueStation';

export interface TiroirArchivesProps {
  etat: ReturnType<typeof useStation>;
  vue: ReturnType<typeof useVueStation>;
  carte: (r: Resultat, archive: boolean) => ReactNode;
}

export function TiroirArchives({ etat, vue, carte }: TiroirArchivesProps) {
  const { t } = useLangue();
  const { listes, echues, archivesTrouvees } = vue;
  const { setTiroirOuvert, setOrdreArchives } = etat;
  const voile = etat.voile;
  if (listes.archives.length === 0) return null;
  return (
    <section
      className={'card st-tiroir' + (voile ? ' voilee' : '')}
      aria-hidden={voile || undefined}
      inert={voile || undefined}
    >
      <div className="st-tiroir-tete">
        <button
          type="button"
          className="st-tiroir-bascule"
          aria-expanded={etat.tiroirOuvert}
          title={t('archLume.tiroirTip')}
          onClick={() => etat.setTiroirOuvert((o) => !o)}
        >
          <span className={'st-fleche' + (etat.tiroirOuvert ? ' ouverte' : '')} aria-hidden="true" />
          <Icone nom="dossier" taille={16} style={alignement} />
          <strong>{t('archLume.tiroirTitre')}</strong>
          <span className="st-note">
            {listes.archives.length === 1
              ? t('archLume.tiroirSous', { n: 1 })
              : t('archLume.tiroirSousPl', { n: listes.archives.length })}
          </span>
        </button>
        {echues > 0 ? (
          <button
            type="button"
            className="st-alerte-echues"
            title={t('archLume.aSupprimerTip')}
            onClick={() => {
              setTiroirOuvert(true);
              setOrdreArchives('proche');
            }}
          >
            <span className="st-point">!</span>{' '}
            {echues === 1 ? t('archLume.aSupprimer') : t('archLume.aSupprimerPl', { n: echues })}
          </button>
        ) : null}
        <button
          type="button"
          className="btn gho sm"
          title={t('archLume.triTitre')}
          onClick={() => {
            setTiroirOuvert(true);
            setOrdreArchives((o) => (o === 'proche' ? 'lointaine' : 'proche'));
          }}
        >
          {etat.ordreArchives === 'proche' ? t('archLume.triProche') : t('archLume.triLointaine')}
        </button>
        <button type="button" className="btn gho sm" onClick={() => etat.setOptionsOuvertes(true)}>
          {t('archLume.btnOptions')}
        </button>
      </div>
      {etat.tiroirOuvert ? (
        archivesTrouvees.length > 0 ? (
          <div className="st-grille st-grille-archives">
            {archivesTrouvees.map((r) => (
              <Fragment key={`${r.index}:${cleDossierStation(r.dossier) ?? ''}`}>{carte(r, true)}</Fragment>
            ))}
          </div>
        ) : (
          <p className="st-note">{t('archLume.tiroirVideRecherche')}</p>
        )
      ) : null}
    </section>
  );
}
