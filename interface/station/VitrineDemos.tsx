// The showcase of demonstrations: folded by default; unfolded, the switch that loads
// or puts away every demonstration, and one button per entry of the catalogue.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import type { StationDossiersProps } from './proprietesStation';
import type { useStation } from './useStation';

export function VitrineDemos({
  station,
  etat,
}: {
  station: StationDossiersProps;
  etat: ReturnType<typeof useStation>;
}) {
  const { t } = useLangue();
  const catalogue = station.catalogueDemos ?? [];
  const nCatalogue = catalogue.length + 1;
  const demosPossibles = station.onOuvrirDemo !== undefined;
  return (
    <section className="card st-vitrine">
      <div className="st-vitrine-tete">
        <button
          type="button"
          className="st-vitrine-bascule"
          aria-expanded={etat.demosOuvertes}
          onClick={() => etat.setDemosOuvertes((o) => !o)}
        >
          <span className={'st-fleche' + (etat.demosOuvertes ? ' ouverte' : '')} aria-hidden="true" />
          <strong>{t('station.titreDemos')}</strong>
        </button>
        <span
          className="pt-info"
          tabIndex={0}
          title={t('accueilLume.noteDemo')}
          aria-label={t('accueilLume.noteDemo')}
        >
          i
        </span>
        <button type="button" className="btn gho sm" onClick={() => etat.setDemosOuvertes((o) => !o)}>
          {etat.demosOuvertes ? t('station.demoReplier') : t('station.demoVoir')}
        </button>
      </div>
      {etat.demosOuvertes ? (
        <div className="st-vitrine-corps">
          <p className="st-note">{t('station.noteDemos')}</p>
          <div className="st-vitrine-ligne">
            <span>
              {station.demosToutesPresentes
                ? t('station.demosDansBac', { n: nCatalogue })
                : t('station.demosCharger', { n: nCatalogue })}
            </span>
            <button
              type="button"
              className={'btn sm' + (station.demosToutesPresentes ? ' pri' : '')}
              disabled={!station.onBasculerDemos}
              onClick={() => station.onBasculerDemos?.()}
            >
              {station.demosToutesPresentes ? (
                <>
                  <Icone nom="coche" taille={12} style={alignement} />{' '}
                  {t('station.rangerDemos', { n: nCatalogue })}
                </>
              ) : (
                t('station.chargerDemos', { n: nCatalogue })
              )}
            </button>
          </div>
          <div className="st-vitrine-grille">
            <button
              type="button"
              className="st-demo"
              disabled={!demosPossibles}
              onClick={() => station.onOuvrirDemo?.(null)}
            >
              <span className="st-badge-demo">{t('station.badgeDemo')}</span>
              <Icone nom="famille" taille={20} style={alignement} />
              <span className="st-demo-titre">{t('station.btnVoirDemo')}</span>
            </button>
            {catalogue.map((d) => (
              <button
                key={d.id}
                type="button"
                className="st-demo"
                disabled={!d.disponible || !demosPossibles}
                onClick={() => station.onOuvrirDemo?.(d.recette)}
              >
                <span className="st-badge-demo">{t('station.badgeDemo')}</span>
                <Icone nom={d.icone} taille={20} style={alignement} />
                <span className="st-demo-titre">{d.titre}</span>
                <span className="st-demo-sous">{d.sousTitre}</span>
              </button>
            ))}
          </div>
        </div>
      ) : null}
    </section>
  );
}
