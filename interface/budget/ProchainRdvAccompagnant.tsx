// The next appointment with an accompaniment contact: when, with whom, where, a
// button to confirm it while it waits for confirmation, and the way to the calendar.

import { localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { contactParId } from '../courriers/calendrier';
import { dateLongue } from '../courriers/dettes';
import type { Objet } from '../modele/commun';
import type { Profil } from '../modele/types';
import { nomAccompagnant, texte } from './accompagnants';

export interface ProchainRdvAccompagnantProps {
  profil: Profil;
  /** The appointment as `rdvPerso` holds it. */
  prochain: Objet;
  onConfirmer: () => void;
  onCalendrier: () => void;
}

export function ProchainRdvAccompagnant({
  profil,
  prochain,
  onConfirmer,
  onCalendrier,
}: ProchainRdvAccompagnantProps) {
  const { t } = useLangue();
  const avec = contactParId(profil, prochain.avecId);
  const date = dateLongue(prochain.date, localeLangue());
  return (
    <div className="card as-prochain">
      <h2>
        {t('as.prochainTitre')}{' '}
        <span className="carte-sous">
          {texte(prochain.heure)
            ? t('as.prochainDateHeure', { date, heure: texte(prochain.heure) })
            : t('as.prochainDate', { date })}
        </span>{' '}
        {prochain.aConfirmer ? <span className="pill warn">{t('as.pillAConfirmer')}</span> : null}
      </h2>
      <p>
        <strong>{texte(prochain.titre)}</strong>
        {avec ? ` · ${t('as.avecNom', { nom: nomAccompagnant(avec, t('as.accompagnantDefaut')) })}` : ''}
        {texte(prochain.lieu) ? ` · ${texte(prochain.lieu)}` : ''}
        {texte(prochain.note) ? ` · ${texte(prochain.note)}` : ''}
      </p>
      <div className="row">
        {prochain.aConfirmer ? (
          <button type="button" className="btn sm pri" onClick={onConfirmer}>
            {t('as.btnConfirme')}
          </button>
        ) : null}
        <button type="button" className="btn sm" onClick={onCalendrier}>
          <Icone nom="calendrier" taille={15} /> {t('as.btnVoirCalendrier')}
        </button>
      </div>
      <p className="foot-note">{t('as.noteCalendrier')}</p>
    </div>
  );
}
