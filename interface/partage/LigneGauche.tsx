// One line of the composer's left column: refused (locked, with its reason), locked by
// a line it depends on, or ticked and unticked; a ticked line of documents opens the
// list of its files, each of which can be left out.

import { useId } from 'react';
import { Icone } from '../design/Icone';
import type { LigneCatalogue } from './catalogue';
import {
  classeValeur,
  fichiersRetenus,
  ligneBloquee,
  texte,
  valeurCatalogue,
  type TextesPartage,
} from './compositeur';
import type { EtatCompositeur } from './useCompositeur';

export function LigneGauche({
  ligne,
  etat,
  T,
  raison,
}: {
  ligne: LigneCatalogue;
  etat: EtatCompositeur;
  T: TextesPartage;
  raison: string | null;
}) {
  const id = useId();
  const valeur = valeurCatalogue(ligne);
  if (raison !== null) {
    return (
      <li className="ptg-ligne refusee">
        <Icone nom="verrou" taille={14} />
        <span className="ptg-lib">{ligne.lib}</span>
        <span className="ptg-raison">{raison}</span>
      </li>
    );
  }
  const bloquee = ligneBloquee(ligne, etat.coches);
  const cochee = !bloquee && etat.coches.includes(ligne.id);
  const exclus = new Set(etat.exclusions[ligne.id] ?? []);
  const ouverte = etat.ouverts.has(ligne.id);
  return (
    <li className={'ptg-ligne' + (bloquee ? ' bloquee' : '')}>
      <input
        id={id}
        type="checkbox"
        checked={cochee}
        disabled={bloquee}
        onChange={() => etat.basculer(ligne.id)}
        aria-describedby={ligne.aide ? `${id}-aide` : undefined}
      />
      <label htmlFor={id} className="ptg-lib">
        {ligne.lib}
      </label>
      {valeur ? <span className={classeValeur(ligne)}>{valeur}</span> : null}
      {ligne.aide ? (
        <span id={`${id}-aide`} className="ptg-aide">
          {ligne.aide}
        </span>
      ) : null}
      {ligne.fichiers && cochee ? (
        <div className="ptg-fichiers">
          <button
            type="button"
            className="lien-bouton"
            aria-expanded={ouverte}
            onClick={() => etat.basculerListe(ligne.id)}
          >
            {texte(T, 'f_choisirFichiers', { k: fichiersRetenus(ligne, exclus), n: ligne.fichiers.length })}
          </button>
          {ouverte ? (
            <ul>
              {ligne.fichiers.map((f) => (
                <li key={f.id}>
                  <label>
                    <input
                      type="checkbox"
                      checked={!exclus.has(f.id)}
                      onChange={() => etat.basculerFichier(ligne.id, f.id)}
                    />{' '}
                    {f.nom}
                  </label>
                </li>
              ))}
            </ul>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}
