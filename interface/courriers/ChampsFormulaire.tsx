// Pieces shared by the forms of the calendar, debts and contracts screens: text
// fields bound to a form object, and the choice of the person concerned.

import type { ChangeEvent } from 'react';
import { personnesDuDossier, type PersonneDossier } from '../modele/foyer';
import type { FonctionTraduction } from '../modele/types';

/** The props that bind a field to one text entry of a form: its id, value and change. */
export function lierChamps<F extends object>(
  form: F,
  changer: (modifs: Partial<F>) => void,
  prefixe: string,
) {
  return (nom: { [K in keyof F]: F[K] extends string ? K : never }[keyof F]) => ({
    id: `${prefixe}-${String(nom)}`,
    value: form[nom] as string,
    onChange: (ev: ChangeEvent<HTMLInputElement | HTMLSelectElement>) =>
      changer({ [nom]: ev.target.value } as Partial<F>),
  });
}

const CONCERNES = new Set(['adulte1', 'adulte2', 'foyer']);

/** Who a debt, a contract or an appointment may concern: the holder, the second adult when present, the household. */
export function personnesConcernees(profil: unknown, t: FonctionTraduction): PersonneDossier[] {
  return personnesDuDossier(profil, t).filter((p) => CONCERNES.has(p.id));
}

export interface ChoixPersonneProps {
  libelle: string;
  personnes: readonly PersonneDossier[];
  champ: { id: string; value: string; onChange: (ev: ChangeEvent<HTMLSelectElement>) => void };
}

export function ChoixPersonne({ libelle, personnes, champ }: ChoixPersonneProps) {
  return (
    <label className="fld" htmlFor={champ.id}>
      <span>{libelle}</span>
      <select {...champ}>
        {personnes.map((p) => (
          <option key={p.id} value={p.id}>
            {p.libelle}
          </option>
        ))}
      </select>
    </label>
  );
}
