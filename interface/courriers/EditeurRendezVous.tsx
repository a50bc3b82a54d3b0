// The appointment editor of the calendar: who, what, when and where, the person
// concerned, contact details, and whether the date is still to be confirmed.

import { useEffect, useId, useRef } from 'react';
import { useLangue } from '../services/useLangue';
import { clesAccompagnants, clesOrganismes, libelleTypeOrganisme } from '../modele/genresContact';
import type { Profil } from '../modele/types';
import { typesRendezVous } from './calendrier';
import { ChoixPersonne, lierChamps, personnesConcernees } from './ChampsFormulaire';
import { valeurAvecQui, PREFIXE_CONTACT, type ContactPropose, type FormulaireRdv } from './rendezVous';

export interface EditeurRendezVousProps {
  profil: Profil;
  pro: boolean;
  form: FormulaireRdv;
  enEdition: boolean;
  contacts: readonly ContactPropose[];
  /** Grows each time the date field must take the focus. */
  demandeDate: number;
  changer: (modifs: Partial<FormulaireRdv>) => void;
  choisirAvecQui: (valeur: string) => void;
  onEnregistrer: () => void;
  onAnnuler: () => void;
}

export function EditeurRendezVous({
  profil,
  pro,
  form,
  enEdition,
  contacts,
  demandeDate,
  changer,
  choisirAvecQui,
  onEnregistrer,
  onAnnuler,
}: EditeurRendezVousProps) {
  const { t } = useLangue();
  const id = useId();
  const carte = useRef<HTMLFormElement>(null);
  const champDate = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (demandeDate === 0) return;
    carte.current?.scrollIntoView?.({ behavior: 'smooth', block: 'center' });
    champDate.current?.focus({ preventScroll: true });
  }, [demandeDate]);

  const personnes = pro ? [] : personnesConcernees(profil, t);
  const valeur = valeurAvecQui(form);
  const kinds = new Set([...clesOrganismes, ...clesAccompagnants].map((g) => g.cle));
  // A type from an older record keeps its own option, so the selection shows it.
  const typeLibre = !form.avecId && !kinds.has(valeur) ? valeur : null;
  const champ = lierChamps(form, changer, id);

  return (
    <form
      ref={carte}
      className="card cal-editeur"
      aria-labelledby={`${id}-titre-carte`}
      onSubmit={(ev) => {
        ev.preventDefault();
        onEnregistrer();
      }}
    >
      <h2 id={`${id}-titre-carte`}>{t(enEdition ? 'calLume.editeurTitreModif' : 'calLume.editeurTitre')}</h2>
      <div className="cal-champs">
        <label className="fld" htmlFor={`${id}-avec`}>
          <span>{t('calLume.fldAvecQui')}</span>
          <select id={`${id}-avec`} value={valeur} onChange={(ev) => choisirAvecQui(ev.target.value)}>
            {typeLibre ? (
              <option value={typeLibre}>
                {Object.hasOwn(typesRendezVous, typeLibre) ? typesRendezVous[typeLibre].titre : typeLibre}
              </option>
            ) : null}
            {contacts.length > 0 ? (
              <optgroup label={t('calLume.grpContacts')}>
                {contacts.map((c) => (
                  <option key={c.id} value={PREFIXE_CONTACT + c.id}>
                    {c.nom}
                  </option>
                ))}
              </optgroup>
            ) : null}
            <optgroup label={t('calLume.grpOrganismes')}>
              {clesOrganismes.map((g) => (
                <option key={g.cle} value={g.cle}>
                  {libelleTypeOrganisme(t, g.cle)}
                </option>
              ))}
            </optgroup>
            <optgroup label={t('calLume.grpAccompagnants')}>
              {clesAccompagnants.map((g) => (
                <option key={g.cle} value={g.cle}>
                  {libelleTypeOrganisme(t, g.cle)}
                </option>
              ))}
            </optgroup>
          </select>
        </label>
        <label className="fld cal-large" htmlFor={`${id}-titre`}>
          <span>{t('calLume.fldTitre')}</span>
          <input type="text" placeholder={t('calLume.phTitre')} {...champ('titre')} />
        </label>
        <label className="fld" htmlFor={`${id}-date`}>
          <span>{t('calLume.fldDate')}</span>
          <input ref={champDate} type="date" {...champ('date')} />
        </label>
        <label className="fld cal-etroit" htmlFor={`${id}-heure`}>
          <span>{t('calLume.fldHeure')}</span>
          <input type="time" {...champ('heure')} />
        </label>
        <label className="fld" htmlFor={`${id}-lieu`}>
          <span>{t('calLume.fldLieu')}</span>
          <input type="text" {...champ('lieu')} />
        </label>
        {pro ? null : (
          <ChoixPersonne
            libelle={t('calLume.fldConcerne')}
            personnes={personnes}
            champ={champ('personneId')}
          />
        )}
        <label className="fld cal-large" htmlFor={`${id}-note`}>
          <span>{t('calLume.fldNote')}</span>
          <input type="text" placeholder={t('calLume.phNote')} {...champ('note')} />
        </label>
      </div>
      <div className="cal-champs">
        <label className="fld cal-large" htmlFor={`${id}-adresse`}>
          <span>{t('calLume.fldAdresse')}</span>
          <input type="text" autoComplete="off" {...champ('adresse')} />
        </label>
        <label className="fld" htmlFor={`${id}-tel`}>
          <span>{t('calLume.fldTel')}</span>
          <input type="tel" autoComplete="off" {...champ('tel')} />
        </label>
        <label className="fld" htmlFor={`${id}-email`}>
          <span>{t('calLume.fldEmail')}</span>
          <input type="email" autoComplete="off" {...champ('email')} />
        </label>
        <label className="cal-case">
          <input
            type="checkbox"
            checked={form.aConfirmer}
            onChange={(ev) => changer({ aConfirmer: ev.target.checked })}
          />
          {t('calLume.chkAConfirmer')}
        </label>
        <div className="cal-actions">
          <button type="submit" className="btn pri">
            {t(enEdition ? 'calLume.btnEnregistrer' : 'calLume.btnAjouter')}
          </button>
          {enEdition ? (
            <button type="button" className="btn gho" onClick={onAnnuler}>
              {t('calLume.btnAnnuler')}
            </button>
          ) : null}
        </div>
      </div>
      {pro ? null : <div className="foot-note">{t('calLume.noteEditeur')}</div>}
    </form>
  );
}
