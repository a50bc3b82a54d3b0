// The dialog that books an appointment with an accompaniment contact: date, time and
// a note. Booking also opens the letter that asks for it.

import type { Dispatch, SetStateAction } from 'react';
import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import type { Objet } from '../modele/commun';
import { nomAccompagnant, sansPointMajuscule, type FormulaireRdv } from './accompagnants';

export interface DialogueRdvAccompagnantProps {
  contact: Objet;
  form: FormulaireRdv;
  setForm: Dispatch<SetStateAction<FormulaireRdv>>;
  onCreer: () => void;
  onFermer: () => void;
}

export function DialogueRdvAccompagnant({
  contact,
  form,
  setForm,
  onCreer,
  onFermer,
}: DialogueRdvAccompagnantProps) {
  const { t } = useLangue();
  const nom = nomAccompagnant(contact, '');
  return (
    <Modale
      titre={nom ? `${t('as.btnRdv')} ${t('as.avecNom', { nom })}` : t('as.btnRdv')}
      sousTitre={sansPointMajuscule(t('as.rdvSous'))}
      onFermer={onFermer}
      largeur={620}
      fermeAuFond={false}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onFermer}>
            {t('as.btnAnnulerRdv')}
          </button>
          <button type="button" className="btn pri" disabled={!form.date} onClick={onCreer}>
            {t('as.btnCreerRdv')}
          </button>
        </>
      }
    >
      <div className="fld-duo">
        <label className="fld">
          <span>{t('as.fldDateRdv')}</span>
          <input
            type="date"
            value={form.date}
            onChange={(ev) => setForm((f) => ({ ...f, date: ev.target.value }))}
          />
        </label>
        <label className="fld">
          <span>{t('as.fldHeure')}</span>
          <input
            type="time"
            value={form.heure}
            onChange={(ev) => setForm((f) => ({ ...f, heure: ev.target.value }))}
          />
        </label>
      </div>
      <label className="fld">
        <span>{t('as.fldNote')}</span>
        <input
          type="text"
          placeholder={t('as.phNote')}
          value={form.note}
          onChange={(ev) => setForm((f) => ({ ...f, note: ev.target.value }))}
        />
      </label>
      <p className="foot-note">{t('as.pieRdv')}</p>
    </Modale>
  );
}
