// The composer's recipients: one pill each (the chosen one pressed), the buttons that
// add one or start removing the person's own, and while removing, a box per own
// recipient with the bar that confirms or cancels.

import type { Ref } from 'react';
import { Icone } from '../design/Icone';
import { libelleDestinataire, sansPlus, texte, type TextesPartage } from './compositeur';
import type { DestinatairePartage } from './extrait';
import type { EtatCompositeur } from './useCompositeur';

export interface DestinatairesCompositeurProps {
  destinataires: readonly DestinatairePartage[];
  etat: EtatCompositeur;
  T: TextesPartage;
  boutonAjout: Ref<HTMLButtonElement>;
  pastille: (cle: string) => Ref<HTMLButtonElement>;
}

export function DestinatairesCompositeur({
  destinataires,
  etat,
  T,
  boutonAjout,
  pastille,
}: DestinatairesCompositeurProps) {
  const { destinataire, retrait } = etat;
  const persos = destinataires.filter((d) => d.perso);
  return (
    <>
      <div className="ptg-destinataires" role="group" aria-label={texte(T, 'f_colGauche')}>
        {destinataires.map((d) => {
          if (retrait !== null && d.perso === true)
            return (
              <label key={d.cle} className="ptg-pastille retrait">
                <input
                  type="checkbox"
                  checked={retrait.has(d.cle)}
                  onChange={() => etat.basculerRetrait(d.cle)}
                  aria-label={texte(T, 'f_retirerCaseAria', { nom: d.nom ?? '' })}
                />{' '}
                {libelleDestinataire(d, T)}
              </label>
            );
          return (
            <button
              key={d.cle}
              ref={pastille(d.cle)}
              type="button"
              className={'ptg-pastille' + (d.cle === destinataire.cle ? ' choisie' : '')}
              aria-pressed={d.cle === destinataire.cle}
              disabled={retrait !== null}
              onClick={() => etat.choisir(d)}
            >
              {libelleDestinataire(d, T)}
            </button>
          );
        })}
        {retrait === null ? (
          <button ref={boutonAjout} type="button" className="btn sm gho" onClick={etat.ouvrirAjout}>
            <Icone nom="plus" taille={13} /> {sansPlus(texte(T, 'f_ajouter'))}
          </button>
        ) : null}
        {etat.ajout === null && retrait === null && persos.length > 0 ? (
          <button type="button" className="btn sm gho" onClick={etat.commencerRetrait}>
            {texte(T, 'f_retirer')}
          </button>
        ) : null}
      </div>
      {retrait !== null ? (
        <div className="ptg-retrait">
          <span>{texte(T, 'f_retirerAide')}</span>
          <button
            type="button"
            className="btn sm"
            disabled={retrait.size === 0}
            onClick={etat.confirmerRetrait}
          >
            {texte(T, 'f_retirerOk', { n: retrait.size })}
          </button>
          <button type="button" className="btn sm gho" onClick={etat.annulerRetrait}>
            {texte(T, 'f_annuler')}
          </button>
        </div>
      ) : null}
    </>
  );
}
