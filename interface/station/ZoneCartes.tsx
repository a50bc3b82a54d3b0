// The cards of the station, those near the window drawn as the list is scrolled, or what
// stands in their place (the welcome card, a list without active records, a search
// that finds nothing or only archives), under the names veil when it is on.

import { useMemo, type ReactNode, type RefObject } from 'react';
import { useLangue } from '../services/useLangue';
import { useClesStables } from '../design/clesStables';
import { cheminIcone } from '../design/constantes';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import type { StationDossiersProps } from './proprietesStation';
import { estDemo, type Resultat } from './recherche';
import type { useStation } from './useStation';
import type { useVueStation } from './useVueStation';

export interface ZoneCartesProps {
  station: StationDossiersProps;
  etat: ReturnType<typeof useStation>;
  vue: ReturnType<typeof useVueStation>;
  carte: (r: Resultat, archive: boolean) => ReactNode;
  fichierCharge: RefObject<HTMLInputElement | null>;
}

/** What a card stands for from one render to the next: its record's id, or the record itself without one. */
function identiteCarte(r: Resultat): unknown {
  const id = r.dossier.id;
  return typeof id === 'string' && id !== '' ? `${estDemo(r.dossier) ? 'demo' : 'dossier'}:${id}` : r.dossier;
}

export function ZoneCartes({ station, etat, vue, carte, fichierCharge }: ZoneCartesProps) {
  const { t, tn } = useLangue();
  const { montres, places, fenetre, cleVue, dossiers, listes, archivesCorrespondent, archivesTrouvees } = vue;
  const demosPossibles = station.onOuvrirDemo !== undefined;
  const voile = etat.voile;
  const cles = useClesStables(
    useMemo(() => places.map(({ r }) => identiteCarte(r)), [places]),
    cleVue,
  );
  let contenu: ReactNode;
  if (montres.length > 0) {
    contenu = (
      <div
        ref={fenetre.liste}
        className="st-grille"
        style={{ minHeight: fenetre.hauteur }}
        role="list"
        onFocus={fenetre.surFocus}
        onBlur={fenetre.surSortie}
      >
        {/* In one view each drawn card keeps its element while its record stays drawn
            (a deletion removes one card and moves no text); a new search fills the
            places drawn with the records it finds, changing a card's texts and colours
            instead of building a new one. A card whose record and props stay is not
            drawn again. The places far from the window are left out, their spacers
            holding their height; each place says where it stands in the whole list. */}
        {fenetre.morceaux.flatMap((m) =>
          'espace' in m
            ? [<div key={m.cle} className="st-espace" style={{ height: m.espace }} aria-hidden="true" />]
            : places.slice(m.debut, m.fin).map(({ r }, k) => (
                <div
                  key={cles[m.debut + k]}
                  className="st-carte-place"
                  role="listitem"
                  aria-setsize={places.length}
                  aria-posinset={m.debut + k + 1}
                  {...fenetre.place(m.debut + k)}
                >
                  {carte(r, false)}
                </div>
              )),
        )}
      </div>
    );
  } else if (dossiers.filter(Boolean).length === 0) {
    contenu = (
      <div className="card st-bienvenue">
        <img src={cheminIcone} width={42} height={42} alt="" className="st-icone-app" />
        <h2>{t('station.videTitre')}</h2>
        <p>{t('station.videSous')}</p>
        <div className="st-bienvenue-boutons">
          <button type="button" className="btn" onClick={() => fichierCharge.current?.click()}>
            {t('station.btnReprendre')}
          </button>
          <button type="button" className="btn pri" onClick={station.onNouveau}>
            {t('station.btnNouveauDossier')}
          </button>
          <button
            type="button"
            className="btn"
            disabled={!demosPossibles}
            onClick={() => station.onOuvrirDemo?.(null)}
          >
            {t('station.btnVoirDemo')}
          </button>
        </div>
        <p className="st-note">{t('station.videNote')}</p>
      </div>
    );
  } else if (listes.actifs.length === 0) {
    contenu = (
      <p className="st-vide">
        {listes.archives.length > 0 ? t('archLume.videTousArchives') : t('station.videDemosSeules')}
      </p>
    );
  } else if (archivesCorrespondent) {
    contenu = (
      <p className="st-vide">
        {tn(archivesTrouvees.length, 'archLume.rechercheArchives', 'archLume.rechercheArchivesPl')}
      </p>
    );
  } else {
    contenu = <p className="st-vide">{t('station.videRecherche')}</p>;
  }

  return (
    <div className="st-zone">
      <div
        className={'st-zone-cartes' + (voile ? ' voilee' : '')}
        aria-hidden={voile || undefined}
        inert={voile || undefined}
      >
        {contenu}
      </div>
      {voile ? (
        <div className="st-voile">
          <span className="st-voile-badge" aria-hidden="true">
            <Icone nom="verrou" taille={24} couleur="#55606B" style={alignement} />
          </span>
          <p className="st-voile-titre">{t('station.voileTitre')}</p>
          <p>{t('station.voileSous')}</p>
          <button type="button" className="btn pri" onClick={() => etat.setVoile(false)}>
            {t('station.btnAfficherDossiers')}
          </button>
        </div>
      ) : null}
    </div>
  );
}
