// A small form that creates an envelope: a name (unless the label is fixed), a
// budget and a deadline month.

import { useId, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { NomIcone } from '../design/icones';
import type { Objectif } from '../modele/types';
import { libelleEnveloppe, nouvelleEnveloppe } from './enveloppes';

export interface FormulaireEnveloppeProps {
  icone: NomIcone;
  titre: string;
  /** The label every envelope of this form starts with. */
  libelleFixe?: string;
  libelleNom?: string;
  placeholderNom?: string;
  /** YYYY-MM, or empty. */
  echeanceDefaut?: string;
  onCreer: (enveloppe: Objectif) => void;
}

export function FormulaireEnveloppe({
  icone,
  titre,
  libelleFixe,
  libelleNom,
  placeholderNom,
  echeanceDefaut = '',
  onCreer,
}: FormulaireEnveloppeProps) {
  const { t } = useLangue();
  const id = useId();
  const [nom, setNom] = useState('');
  const [budget, setBudget] = useState('');
  const [echeance, setEcheance] = useState(echeanceDefaut);
  const avecNom = !libelleFixe || !!libelleNom;
  const enveloppe = nouvelleEnveloppe(libelleEnveloppe(libelleFixe, nom), budget, echeance);
  return (
    <form
      className="souscarte env-form"
      onSubmit={(e) => {
        e.preventDefault();
        if (!enveloppe) return;
        onCreer(enveloppe);
        setNom('');
        setBudget('');
      }}
    >
      <div className="env-form-titre">
        <Icone nom={icone} taille={18} /> <strong>{titre}</strong>
      </div>
      {avecNom ? (
        <label className="fld" htmlFor={`${id}-nom`}>
          <span>{libelleNom ?? t('enveloppes.lblQuoi')}</span>
          <input
            id={`${id}-nom`}
            type="text"
            value={nom}
            placeholder={placeholderNom ?? t('enveloppes.phQuoi')}
            onChange={(e) => setNom(e.target.value)}
          />
        </label>
      ) : null}
      <div className="fld-duo">
        <label className="fld" htmlFor={`${id}-budget`}>
          <span>{t('enveloppes.lblBudget')}</span>
          <input
            id={`${id}-budget`}
            type="number"
            min={0}
            inputMode="decimal"
            placeholder={t('enveloppes.phBudget')}
            value={budget}
            onChange={(e) => setBudget(e.target.value)}
          />
        </label>
        <label className="fld" htmlFor={`${id}-quand`}>
          <span>{t('enveloppes.lblPourQuand')}</span>
          <input
            id={`${id}-quand`}
            type="month"
            value={echeance}
            onChange={(e) => setEcheance(e.target.value)}
          />
        </label>
      </div>
      <button type="submit" className="btn pri sm" disabled={!enveloppe}>
        {t('enveloppes.btnCreer')}
      </button>
    </form>
  );
}
