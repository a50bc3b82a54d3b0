// The share screen: what sharing does, and the button that opens the composer. The
// file is made and downloaded on this device; the person hands it over themselves.

import { nomsMois } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { CompositeurPartage } from './CompositeurPartage';
import { usePartage, type PoseReglages } from './usePartage';
import './partage.css';

export interface EcranPartageProps {
  dossier: Dossier;
  setReglages: PoseReglages;
  /** Tests fix the clock and catch the download. */
  env?: Environnement;
  telecharger?: (nom: string, contenu: string, type: string) => void;
}

export function EcranPartage({ dossier, setReglages, env, telecharger }: EcranPartageProps) {
  const { t, langue } = useLangue();
  const p = usePartage({ dossier, setReglages, t, nomsMois, langue, env, telecharger });
  return (
    <div className="pt-ecran">
      <section className="card pt-carte">
        <h2>
          <Icone nom="poignee" taille={20} /> {t('partage.f_titre')}
        </h2>
        <p>{t('partage.f_intro')}</p>
        <p className="pt-note">{t('partage.f_intro2')}</p>
        <button type="button" className="btn pri" onClick={p.ouvrir}>
          <Icone nom="exporter" taille={16} /> {t('partage.f_bouton')}
        </button>
      </section>
      {p.ouvert ? (
        <CompositeurPartage
          T={p.T}
          catalogue={p.catalogue}
          destinataires={p.destinataires}
          parDefaut={p.parDefaut}
          raison={p.raison}
          apercu={p.apercu}
          onCreer={p.onCreer}
          onAjouter={p.onAjouter}
          onRetirer={p.onRetirer}
          memo={p.memo}
          traceDe={p.traceDe}
          suggestions={p.suggestions}
          employeurPossible
          onFermer={p.fermer}
        />
      ) : null}
    </div>
  );
}
