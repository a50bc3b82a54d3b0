// One accompaniment contact as a card: who it is, its numbers, e-mail, address and
// hours, and the gestures it allows (call, appointment, e-mail; for the main contact
// also the budget message and the letter).

import { useLangue } from '../services/useLangue';
import { CarteRepliable } from '../design/CarteRepliable';
import { Icone } from '../design/Icone';
import type { Objet } from '../modele/commun';
import { emailValide } from '../modele/textes';
import { carteOuverteAuDebut, initialesContact, texte } from './accompagnants';

export interface CarteAccompagnantProps {
  contact: Objet;
  principal: boolean;
  ecrire: boolean;
  onModifier: () => void;
  onAppeler: () => void;
  onCourriel: () => void;
  onRdv: () => void;
  onPointBudget: (() => void) | null;
  onEcrire: () => void;
}

export function CarteAccompagnant({
  contact,
  principal,
  ecrire,
  onModifier,
  onAppeler,
  onCourriel,
  onRdv,
  onPointBudget,
  onEcrire,
}: CarteAccompagnantProps) {
  const { t } = useLangue();
  const defaut = t('as.accompagnantDefaut');
  const type = texte(contact.type).trim();
  const nom = texte(contact.nom).trim();
  const tel = texte(contact.tel).trim();
  const portable = texte(contact.portable).trim();
  const email = texte(contact.email).trim();
  const adresse = texte(contact.adresse).trim();
  const horaires = texte(contact.horaires).trim();
  const service = texte(contact.service).trim();
  const rien = !tel && !portable && !email && !adresse && !horaires && !service;
  return (
    <CarteRepliable
      titre={type || defaut}
      sousTitre={nom || undefined}
      ouverteAuDebut={carteOuverteAuDebut(contact)}
      badge={principal ? <span className="pill ok">{t('as.badgePrincipal')}</span> : undefined}
      droite={
        <button type="button" className="btn sm" onClick={onModifier}>
          {t('as.btnModifier')}
        </button>
      }
      className="carte-accompagnant"
    >
      <div className="contact-carte">
        <div className="contact-identite">
          <span className="contact-initiales" aria-hidden="true">
            {initialesContact(contact, defaut)}
          </span>
          <div>
            {type && nom ? <div className="small muted">{type}</div> : null}
            <div className="contact-nom">{nom || type || defaut}</div>
            {service ? <div className="small">{service}</div> : null}
          </div>
        </div>
        <dl className="contact-lignes">
          {tel || portable ? (
            <>
              {tel ? (
                <div>
                  <dt>{t('as.lblTel')}</dt>
                  <dd>
                    <button type="button" className="lien-bouton" onClick={onAppeler}>
                      {tel}
                    </button>
                  </dd>
                </div>
              ) : null}
              {portable ? (
                <div>
                  <dt>{t('as.lblPortable')}</dt>
                  <dd>
                    <button type="button" className="lien-bouton" onClick={onAppeler}>
                      {portable}
                    </button>
                  </dd>
                </div>
              ) : null}
            </>
          ) : (
            <div className="contact-manque small muted">{t('as.carteSansTel')}</div>
          )}
          {email ? (
            <div>
              <dt>{t('as.lblEmail')}</dt>
              <dd>
                <button type="button" className="lien-bouton" onClick={onCourriel}>
                  {email}
                </button>
              </dd>
            </div>
          ) : null}
          {adresse ? (
            <div>
              <dt>{t('as.lblAdresse')}</dt>
              <dd>{adresse}</dd>
            </div>
          ) : null}
          {horaires ? (
            <div>
              <dt>{t('as.lblHoraires')}</dt>
              <dd>{horaires}</dd>
            </div>
          ) : null}
        </dl>
        {rien ? <p className="small muted">{t('as.carteVide')}</p> : null}
        <div className="row contact-actions">
          {tel || portable ? (
            <button type="button" className="btn sm" onClick={onAppeler}>
              <Icone nom="telephone" taille={15} /> {t('as.btnAppeler')}
            </button>
          ) : null}
          <button type="button" className="btn sm" onClick={onRdv}>
            <Icone nom="calendrier" taille={15} /> {t('as.btnRdv')}
          </button>
          {emailValide(email) ? (
            <button type="button" className="btn sm" onClick={onCourriel}>
              <Icone nom="courriel" taille={15} /> {t('as.btnEmail')}
            </button>
          ) : null}
          {principal && onPointBudget ? (
            <button type="button" className="btn sm" onClick={onPointBudget}>
              {t('as.btnPointBudget')}
            </button>
          ) : null}
          {principal && ecrire ? (
            <button type="button" className="btn sm" onClick={onEcrire}>
              {t('as.btnEcrire')}
            </button>
          ) : null}
        </div>
        {principal ? <p className="foot-note">{t('as.noteGeste')}</p> : null}
      </div>
    </CarteRepliable>
  );
}
