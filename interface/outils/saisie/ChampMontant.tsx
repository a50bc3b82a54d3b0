// An amount box of the income dialog: its caption and tag, the euro sign, the text
// selected on focus and the amount written out again on leaving.

import type { Ref } from 'react';
import { formaterSaisieMontant } from '../../modele/montants';

export interface ChampMontantProps {
  libelle: string;
  tag: string | null;
  principal: boolean;
  valeur: string;
  placeholder: string;
  aria: string;
  onChange: (v: string) => void;
  refChamp?: Ref<HTMLInputElement>;
}

export function ChampMontant({
  libelle,
  tag,
  principal,
  valeur,
  placeholder,
  aria,
  onChange,
  refChamp,
}: ChampMontantProps) {
  return (
    <label className={'fld sai-montant' + (principal ? ' principal' : '')}>
      <span>
        {libelle} {tag ? <span className="sai-tag">{tag}</span> : null}
      </span>
      <span className="sai-euro">
        <input
          ref={refChamp}
          type="text"
          inputMode="decimal"
          value={valeur}
          placeholder={placeholder}
          aria-label={`${libelle} · ${aria}`}
          onFocus={(ev) => ev.target.select()}
          onChange={(ev) => onChange(ev.target.value)}
          onBlur={() => valeur.trim() && onChange(formaterSaisieMontant(valeur))}
        />
        <span aria-hidden="true">€</span>
      </span>
    </label>
  );
}
