// The station's head: its title and count, and the actions on the whole list (the
// names veil, the exports, the imports, the trash, a new record).

import type { RefObject } from 'react';
import { estNatif } from '../services/pontNatif';
import { useLangue } from '../services/useLangue';
import { BoutonCorbeille } from '../design/BoutonCorbeille';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import { ChoixFichier } from './ChoixFichier';
import { sousTitreStation } from './messagesStation';
import type { StationDossiersProps } from './proprietesStation';
import type { useActionsStation } from './useActionsStation';
import type { useStation } from './useStation';

export interface EnTeteStationProps {
  station: StationDossiersProps;
  etat: ReturnType<typeof useStation>;
  actions: ReturnType<typeof useActionsStation>;
  nbActifs: number;
  fichierPortefeuille: RefObject<HTMLInputElement | null>;
  fichierCharge: RefObject<HTMLInputElement | null>;
}

export function EnTeteStation({
  station,
  etat,
  actions,
  nbActifs,
  fichierPortefeuille,
  fichierCharge,
}: EnTeteStationProps) {
  const { t } = useLangue();
  const voile = etat.voile;
  return (
    <header className="st-tete">
      <div>
        <h1 className="titre-page">{t('station.titre')}</h1>
        <p className="sous-titre">{sousTitreStation(nbActifs, t)}</p>
      </div>
      <div className="st-boutons">
        <button
          type="button"
          className={'btn' + (voile ? ' pri' : '')}
          title={t('station.tipMasque')}
          aria-pressed={voile}
          onClick={() => etat.setVoile((v) => !v)}
        >
          <Icone nom={voile ? 'oeil' : 'verrou'} taille={14} style={alignement} />{' '}
          {voile ? t('station.btnAfficherNoms') : t('station.btnProteger')}
        </button>
        <button type="button" className="btn" title={t('station.tipExporter')} onClick={actions.exporter}>
          <Icone nom="exporter" taille={14} style={alignement} /> {t('station.btnExporter')}
        </button>
        {estNatif() && station.exporterTousComplets ? (
          <button
            type="button"
            className="btn"
            title={t('station.tipExporterTout')}
            onClick={actions.exporterTout}
          >
            {t('station.btnExporterTout')}
          </button>
        ) : null}
        <button
          type="button"
          className="btn"
          title={t('station.tipImporter')}
          onClick={() => fichierPortefeuille.current?.click()}
        >
          {t('station.btnImporter')}
        </button>
        <button type="button" className="btn" onClick={() => fichierCharge.current?.click()}>
          {t('station.btnCharger')}
        </button>
        <BoutonCorbeille n={station.nbCorbeille} onClick={station.onOuvrirCorbeille} />
        <button type="button" className="btn pri" onClick={station.onNouveau}>
          <Icone nom="plus" taille={14} style={alignement} /> {t('station.btnNouveau')}
        </button>
        <ChoixFichier
          ref={fichierPortefeuille}
          accept=".json,application/json"
          onFichier={actions.importer}
        />
        <ChoixFichier
          ref={fichierCharge}
          accept=".json,.zip,application/json,application/zip"
          onFichier={actions.charger}
        />
      </div>
    </header>
  );
}
