// The dashboard's signals of a possible entitlement: what might exist, why it
// shows, and the official site where the person checks. Dismissing one lasts while
// the dashboard is open; nothing is stored.

import { traduireOu } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { PisteDroit } from './pistesDroits';

export interface PistesDroitsProps {
  pistes: readonly PisteDroit[];
  onMasquer: (id: string) => void;
}

export function PistesDroits({ pistes, onMasquer }: PistesDroitsProps) {
  const { t } = useLangue();
  if (pistes.length === 0) return null;
  return (
    <section className="pistes-droits" aria-labelledby="pistes-droits-titre">
      <h2 className="GH" id="pistes-droits-titre">
        {t('tableauLume.droitsTitre')}
      </h2>
      <div className="pistes-grille">
        {pistes.map((p) => (
          <article key={p.id} className="card piste">
            <p className="piste-texte">
              {p.icone ? <Icone nom={p.icone} taille={18} /> : null}{' '}
              <strong>{traduireOu(p.cle, p.texte, p.vars)}</strong>
            </p>
            <p className="small muted">
              {t('tableauLume.droitPourquoi', { cause: traduireOu(p.cleCause, p.cause, p.vars) })}
            </p>
            <div className="piste-actions">
              <a className="btn sm" href={p.lien.adresse} target="_blank" rel="noopener noreferrer">
                {t('tableauLume.droitVerifier', { site: p.lien.nom })}{' '}
                <Icone nom="lien_externe" taille={14} />
              </a>
              <button
                type="button"
                className="btn sm gho"
                title={t('tableauLume.droitMasquerTip')}
                onClick={() => onMasquer(p.id)}
              >
                {t('tableauLume.btnMasquer')}
              </button>
            </div>
          </article>
        ))}
      </div>
      <p className="foot-note">{t('tableauLume.droitsNote')}</p>
    </section>
  );
}
