import { Icone } from '../design/Icone';
import './barreLangues.css';
import { languesEventail } from './barreLangues';
import { DrapeauLangue } from './DrapeauLangue';
import { tableLangues } from '../services/langue';
import { useBarreLangues } from './useBarreLangues';

const nomFrancais = (code: string) => {
  const l = tableLangues[code as keyof typeof tableLangues];
  return l?.nomFr || l?.nom || code;
};

/**
 * The floating language bar of the lower right corner: French, a swap button and the
 * working language, and the fan of every translation. Drawn once by the frame.
 */
export function BarreLangues() {
  const b = useBarreLangues();
  if (!b.montree) return null;
  const survol = { onMouseEnter: b.entrer, onMouseLeave: b.sortir };
  const avis = b.avis ? tableLangues[b.avis] : undefined;

  return (
    <div ref={b.racine} className={b.fondu ? 'barre-langues barre-langues-fondu' : 'barre-langues'}>
      {b.deplie || b.eventail ? (
        <div className="bl-colonne" {...survol}>
          <button
            type="button"
            className={b.langue === 'fr' ? 'bl-rond bl-grand bl-actif' : 'bl-rond bl-grand'}
            title={tableLangues.fr?.nom}
            aria-label={tableLangues.fr?.nom}
            aria-pressed={b.langue === 'fr'}
            data-bl="francais"
            lang="fr"
            onClick={b.choisirFrancais}
          >
            <DrapeauLangue code="fr" taille={52} />
          </button>
          <button
            type="button"
            className="bl-rond bl-bascule"
            title={b.t('bascule.tipBasculer')}
            aria-label={b.t('bascule.tipBasculer')}
            onClick={b.basculer}
          >
            <Icone nom="bascule_langue" taille={20} />
          </button>
          <button
            type="button"
            className={b.langue === b.travail ? 'bl-rond bl-grand bl-actif' : 'bl-rond bl-grand'}
            title={nomFrancais(b.travail)}
            aria-label={`${nomFrancais(b.travail)} · ${b.t('bascule.titreChoisir')}`}
            aria-expanded={b.eventail}
            data-bl="travail"
            aria-controls={b.eventail ? 'barre-langues-eventail' : undefined}
            onClick={b.basculerEventail}
          >
            <DrapeauLangue code={b.travail} taille={52} />
          </button>
        </div>
      ) : (
        <button
          type="button"
          className="bl-rond bl-replie"
          title={b.t('bascule.tipLangues')}
          aria-label={b.t('bascule.tipLangues')}
          aria-expanded={false}
          data-bl="replie"
          onClick={b.deplier}
          {...survol}
        >
          <DrapeauLangue code={b.langue} taille={46} />
          <span className="bl-badge" aria-hidden="true">
            <Icone nom="bascule_langue" taille={13} />
          </span>
        </button>
      )}

      {/* After the column in the page's order: Tab goes from the list's button into it. */}
      {b.eventail ? (
        <div
          id="barre-langues-eventail"
          className="bl-eventail"
          role="group"
          aria-labelledby="barre-langues-titre"
          {...survol}
        >
          <p id="barre-langues-titre" className="bl-titre">
            {b.t('bascule.titreChoisir')}
          </p>
          <div className="bl-grille">
            {languesEventail(tableLangues).map((code) => (
              <button
                key={code}
                type="button"
                className={code === b.travail ? 'bl-item bl-item-travail' : 'bl-item'}
                title={nomFrancais(code)}
                aria-pressed={code === b.travail}
                onClick={() => b.choisir(code)}
              >
                <DrapeauLangue code={code} taille={38} />
                <span className="bl-nom" lang={code} dir="auto">
                  {tableLangues[code]?.nom}
                </span>
              </button>
            ))}
          </div>
        </div>
      ) : null}

      <div className="bl-annonce" role="status">
        {avis ? (
          <div className="bl-avis">
            <p className="bl-avis-langue" lang={b.avis ?? undefined} dir="auto">
              <Icone nom="monde" taille={16} />
              <span>{avis.nom}</span>
            </p>
            <p className="bl-avis-texte">{b.t('avertissement.aide')}</p>
          </div>
        ) : null}
      </div>
    </div>
  );
}
