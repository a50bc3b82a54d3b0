// One event of the calendar: its date block, title and subtitle, origin tag, link
// to the screen it comes from, and the buttons that tick it or act on an appointment.

import type { CSSProperties } from 'react';
import type { IdEcran } from '../services/contexteEcran';
import { localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import {
  abregeMois,
  libelleLien,
  libelleOrigine,
  origineEvenement,
  sousTitreEvenement,
  titreEvenement,
  type EvenementCalendrier,
} from './calendrier';
import { dateLongue } from './dettes';

export interface CarteEvenementProps {
  e: EvenementCalendrier;
  /** In the overdue section. */
  passee?: boolean;
  anneeCourante: number;
  onglets: ReadonlySet<IdEcran>;
  setOnglet: (id: IdEcran) => void;
  /** Sending to the workspace is offered (person records, when the frame offers it). */
  envoiPropose: boolean;
  dejaDansPro: boolean;
  envoyeALInstant: boolean;
  onBasculer: () => void;
  onConfirmer: () => void;
  onModifier: () => void;
  onRetirer: () => void;
  onEnvoyer: () => void;
}

export function CarteEvenement({
  e,
  passee = false,
  anneeCourante,
  onglets,
  setOnglet,
  envoiPropose,
  dejaDansPro,
  envoyeALInstant,
  onBasculer,
  onConfirmer,
  onModifier,
  onRetirer,
  onEnvoyer,
}: CarteEvenementProps) {
  const { t } = useLangue();
  const origine = origineEvenement(e.origine);
  const [annee, mois, jour] = (e.date ?? '').split('-');
  const titre = titreEvenement(t, e);
  const sous = [sousTitreEvenement(t, e), e.pour ? t('calLume.pourNom', { nom: e.pour }) : '']
    .filter(Boolean)
    .join(' · ');
  const details = [e.tel, e.email, e.adresse].filter(Boolean) as string[];
  const lienVisible = e.lien && onglets.has(e.lien.vue as IdEcran);
  const bouton = e.fait
    ? t('calLume.btnRestaurer')
    : e.dette
      ? t('calLume.btnPayee')
      : e.origine === 'paye'
        ? t('calLume.btnRecue')
        : t('calLume.btnFait');

  return (
    <li
      className={'cal-carte' + (e.fait ? ' fait' : '')}
      style={{ '--cal-couleur': origine.couleur } as CSSProperties}
    >
      <div className="cal-date" aria-hidden="true">
        <span className="cal-jour">{Number(jour) || '?'}</span>
        <span className="cal-mois">
          {abregeMois(t, mois)}
          {annee && Number(annee) !== anneeCourante ? ` ${annee.slice(-2)}` : ''}
        </span>
      </div>
      <div className="cal-texte">
        <div className="cal-titre">
          <span className="cal-titre-texte">
            <Icone nom={e.icone} taille={16} />{' '}
            <span className="pour-lecture">{e.date ? dateLongue(e.date, localeLangue()) + ' · ' : ''}</span>
            {titre}
          </span>
          {e.rdv && envoiPropose ? (
            dejaDansPro ? (
              <span className="cal-pro-deja" title={t('calLume.tipDejaPro')}>
                <Icone nom="agenda_pris" taille={15} label={t('calLume.tipDejaPro')} />
              </span>
            ) : (
              <button
                type="button"
                className="btn sm gho cal-icone"
                title={t('calLume.tipEnvoyerPro')}
                aria-label={`${t('calLume.tipEnvoyerPro')} : ${titre}`}
                onClick={onEnvoyer}
              >
                <Icone nom="vers_agenda" taille={15} />
              </button>
            )
          ) : null}
          {envoyeALInstant ? <span className="pill ok">{t('calLume.pillEnvoye')}</span> : null}
          {passee ? <span className="pill bad">{t('calLume.pillPassee')}</span> : null}
          {e.aConfirmer && !e.fait ? <span className="pill warn">{t('calLume.pillAConfirmer')}</span> : null}
        </div>
        {sous ? <div className="cal-sous">{sous}</div> : null}
        {details.length > 0 ? (
          <details className="cal-details">
            <summary>{t('calLume.details')}</summary>
            <ul>
              {e.tel ? <li>{e.tel}</li> : null}
              {e.email ? <li>{e.email}</li> : null}
              {e.adresse ? <li>{e.adresse}</li> : null}
            </ul>
          </details>
        ) : null}
      </div>
      <span className="cal-tag" style={{ background: origine.fond, color: origine.texte }}>
        {libelleOrigine(t, e.origine)}
      </span>
      <div className="cal-boutons">
        {lienVisible && e.lien ? (
          <button type="button" className="btn sm gho" onClick={() => setOnglet(e.lien!.vue as IdEcran)}>
            {libelleLien(t, e.lien)} <span className="cal-fleche">→</span>
          </button>
        ) : null}
        {e.rdv && e.aConfirmer && !e.fait ? (
          <button type="button" className="btn sm" onClick={onConfirmer}>
            {t('calLume.btnConfirme')}
          </button>
        ) : null}
        <button
          type="button"
          className={'btn sm' + (e.fait ? '' : ' pri')}
          aria-label={`${bouton} : ${titre}`}
          onClick={onBasculer}
        >
          {bouton}
        </button>
        {e.rdv ? (
          <>
            <button
              type="button"
              className="btn sm gho cal-icone"
              title={t('calLume.tipModifierRdv')}
              aria-label={`${t('calLume.tipModifierRdv')} : ${titre}`}
              onClick={onModifier}
            >
              <Icone nom="crayon" taille={15} />
            </button>
            <button
              type="button"
              className="btn sm gho cal-icone"
              title={t('calLume.tipRetirerRdv')}
              aria-label={`${t('calLume.tipRetirerRdv')} : ${titre}`}
              onClick={onRetirer}
            >
              <Icone nom="corbeille" taille={15} />
            </button>
          </>
        ) : null}
      </div>
    </li>
  );
}
