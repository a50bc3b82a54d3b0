// The form that adds a recipient of the person's own: a name (required, with
// suggestions), for an employer the employer box, and whether they keep a copy.

import { useId, type Ref } from 'react';
import { Modale } from '../design/Modale';
import { sansPlus, texte, type TextesPartage } from './compositeur';
import type { FormulaireAjout } from './useCompositeur';

export interface AjoutDestinataireProps {
  ajout: FormulaireAjout;
  modifierAjout: (m: Partial<FormulaireAjout>) => void;
  suggestions: readonly string[];
  employeurPossible: boolean;
  /** The card the form unfolds from and folds back with. */
  carteRef: Ref<HTMLDivElement>;
  onAnnuler: () => void;
  onConfirmer: () => void;
  T: TextesPartage;
}

export function AjoutDestinataire({
  ajout,
  modifierAjout,
  suggestions,
  employeurPossible,
  carteRef,
  onAnnuler,
  onConfirmer,
  T,
}: AjoutDestinataireProps) {
  const idNom = useId();
  const idErreur = useId();
  return (
    <Modale
      titre={sansPlus(texte(T, 'f_ajouter'))}
      onFermer={onAnnuler}
      largeur={560}
      fermeAuFond={false}
      carteRef={carteRef}
      pied={
        <>
          <button type="button" className="btn" onClick={onAnnuler}>
            {texte(T, 'f_annuler')}
          </button>
          <button type="button" className="btn pri" onClick={onConfirmer}>
            {texte(T, 'f_ajouterOk')}
          </button>
        </>
      }
    >
      <div className="ptg-ajout">
        <label htmlFor={idNom}>{texte(T, 'f_nomDest')}</label>
        <input
          id={idNom}
          type="text"
          autoFocus
          value={ajout.nom}
          placeholder={texte(T, 'f_nomExemple')}
          aria-invalid={ajout.erreur || undefined}
          aria-describedby={ajout.erreur ? idErreur : undefined}
          onChange={(ev) => modifierAjout({ nom: ev.target.value })}
          onKeyDown={(ev) => {
            if (ev.key === 'Enter') {
              ev.preventDefault();
              onConfirmer();
            }
          }}
        />
        {ajout.erreur ? (
          <p id={idErreur} className="ptg-erreur" role="alert">
            {texte(T, 'f_nomVide')}
          </p>
        ) : null}
        <div className="ptg-suggestions">
          <span>{texte(T, 'f_suggestions')}</span>
          {suggestions.map((s) => (
            <button key={s} type="button" className="btn sm gho" onClick={() => modifierAjout({ nom: s })}>
              {s}
            </button>
          ))}
        </div>
        {employeurPossible ? (
          <label className="ptg-case">
            <input
              type="checkbox"
              checked={ajout.employeur}
              onChange={(ev) => modifierAjout({ employeur: ev.target.checked })}
            />
            <span>
              {texte(T, 'f_employeur')}
              <small>{texte(T, 'f_employeurAide')}</small>
            </span>
          </label>
        ) : null}
        <label className="ptg-case">
          <input
            type="checkbox"
            checked={ajout.trace}
            onChange={(ev) => modifierAjout({ trace: ev.target.checked })}
          />
          <span>
            {texte(T, 'f_ajoutTrace')}
            <small>{texte(T, 'f_ajoutTraceAide')}</small>
          </span>
        </label>
      </div>
    </Modale>
  );
}
