// The band of filters of the documents screen: search, person, type (with its own
// "+ Créer une catégorie…"), issuers as chips or a select, the labels manager, the
// chips of the active filters, and the switch to the letters view.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import { ajouterCategoriePerso, nettoyerCategorie } from '../persistance/categories';
import { ChampNouvelleCategorie, CREER } from './ChampNouvelleCategorie';
import { formeFiltreSources, type Filtres, type OptionType, type Personne } from './documents';
import { libelleSourceDocument, libelleTypeDocument } from './vocabulaire';

export interface BandeFiltresProps {
  filtres: Filtres;
  onFiltres: (modifs: Partial<Filtres>) => void;
  personnes: readonly Personne[];
  pro: boolean;
  optionsType: readonly OptionType[];
  sources: readonly string[];
  /** The band of the letters view: only its switch. */
  vueCourriers: boolean;
  avecCourriers: boolean;
  onCourriers: () => void;
  onGerer: () => void;
  /** After a type was added to the user's list. */
  onTypeAjoute: () => void;
}

export function BandeFiltres(props: BandeFiltresProps) {
  const { t } = useLangue();
  const { filtres, onFiltres, personnes, optionsType, sources, vueCourriers } = props;
  const [nouveauType, setNouveauType] = useState<string | null>(null);
  const forme = formeFiltreSources(sources.length);

  const validerType = () => {
    const propre = nettoyerCategorie(nouveauType);
    setNouveauType(null);
    if (propre !== null) {
      ajouterCategoriePerso('docTypes', propre);
      props.onTypeAjoute();
    }
  };

  return (
    <section className="card doc-bande" aria-label={t('doc.bandeFiltres')}>
      <div className="db-titre">
        <Icone nom="loupe" taille={16} style={ALIGNEE} />
        {t('doc.bandeFiltres')}
      </div>
      {!vueCourriers ? (
        <div className="db-ligne">
          <input
            type="search"
            className="db-recherche"
            data-lecture-libre=""
            value={filtres.recherche}
            placeholder={t('doc.lumePhRecherche')}
            aria-label={t('doc.lumeAriaRecherche')}
            onChange={(e) => onFiltres({ recherche: e.target.value })}
          />
          {personnes.length > 1 ? (
            <select
              value={filtres.personne}
              title={t(props.pro ? 'proLume.docFiltreDossier' : 'doc.lumeFiltrePers')}
              aria-label={t(props.pro ? 'proLume.docFiltreDossier' : 'doc.lumeFiltrePers')}
              onChange={(e) => onFiltres({ personne: e.target.value })}
            >
              <option value="">{t('doc.lumeToutesPersonnes')}</option>
              {personnes.map((p) => (
                <option key={p.id} value={p.id}>
                  {p.libelle}
                </option>
              ))}
            </select>
          ) : null}
          {nouveauType === null ? (
            <select
              value={filtres.type}
              title={t('doc.filtreTypeAria')}
              aria-label={t('doc.filtreTypeAria')}
              onChange={(e) => {
                if (e.target.value === CREER) setNouveauType('');
                else onFiltres({ type: e.target.value });
              }}
            >
              <option value="">{t('doc.tousTypes')}</option>
              {optionsType.map((o) => (
                <option key={o.valeur} value={o.valeur}>
                  {libelleTypeDocument(o.valeur)}
                  {o.nombre > 0 ? ` (${o.nombre})` : ''}
                </option>
              ))}
              <option value={CREER}>{t('doc.creerCategorie')}</option>
            </select>
          ) : (
            <ChampNouvelleCategorie
              className="db-nouvelle-categorie"
              valeur={nouveauType}
              onChange={setNouveauType}
              onValider={validerType}
              onAbandonner={() => setNouveauType(null)}
            />
          )}
          {forme === 'liste' ? (
            <select
              value={filtres.source}
              title={t('doc.filtreOrgTitre')}
              aria-label={t('doc.filtreOrgTitre')}
              onChange={(e) => onFiltres({ source: e.target.value })}
            >
              <option value="">{t('doc.filtreTousOrganismes')}</option>
              {sources.map((s) => (
                <option key={s} value={s}>
                  {libelleSourceDocument(s)}
                </option>
              ))}
            </select>
          ) : null}
          <button
            type="button"
            className="btn sm ghost"
            title={t('doc.gererCategoriesNote')}
            onClick={props.onGerer}
          >
            {t('doc.gererCategories')}
          </button>
        </div>
      ) : null}
      {!vueCourriers && forme === 'puces' ? (
        <div className="db-puces" role="group" aria-label={t('doc.filtreOrgTitre')}>
          <button
            type="button"
            className={filtres.source === '' ? 'chip on' : 'chip'}
            aria-pressed={filtres.source === ''}
            onClick={() => onFiltres({ source: '' })}
          >
            {t('doc.filtreToutes')}
          </button>
          {sources.map((s) => (
            <button
              key={s}
              type="button"
              className={filtres.source === s ? 'chip on' : 'chip'}
              aria-pressed={filtres.source === s}
              onClick={() => onFiltres({ source: filtres.source === s ? '' : s })}
            >
              {libelleSourceDocument(s)}
            </button>
          ))}
        </div>
      ) : null}
      {!vueCourriers && (filtres.type !== '' || (forme === 'liste' && filtres.source !== '')) ? (
        <div className="db-puces">
          {filtres.type !== '' ? (
            <button
              type="button"
              className="chip on"
              title={t('doc.retirerFiltre')}
              onClick={() => onFiltres({ type: '' })}
            >
              {filtres.type}
              <Icone nom="croix" taille={14} label={t('doc.retirerFiltre')} />
            </button>
          ) : null}
          {forme === 'liste' && filtres.source !== '' ? (
            <button
              type="button"
              className="chip on"
              title={t('doc.retirerFiltre')}
              onClick={() => onFiltres({ source: '' })}
            >
              {filtres.source}
              <Icone nom="croix" taille={14} label={t('doc.retirerFiltre')} />
            </button>
          ) : null}
        </div>
      ) : null}
      {props.avecCourriers ? (
        <div className="db-puces">
          <button
            type="button"
            className={vueCourriers ? 'chip on' : 'chip'}
            aria-pressed={vueCourriers}
            onClick={props.onCourriers}
          >
            <Icone nom="courriel" taille={16} style={ALIGNEE} />
            {t('courrierRecu.filtreChip')}
          </button>
        </div>
      ) : null}
    </section>
  );
}
