// The share composer: who receives the file, what they will see (ticked line by line,
// refused lines locked with their reason), whether they keep a copy, and the exact
// preview of the file. Texts arrive translated; the composer fills their placeholders.

import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { AjoutDestinataire } from './AjoutDestinataire';
import { ApercuPartage } from './ApercuPartage';
import { ChoixTrace } from './ChoixTrace';
import { libelleCreer, texte, type TextesPartage } from './compositeur';
import { DestinatairesCompositeur } from './DestinatairesCompositeur';
import { LigneGauche } from './LigneGauche';
import { useCompositeur, type EntreesCompositeur } from './useCompositeur';
import { useMouvementsCompositeur } from './useMouvementsCompositeur';
import './partage.css';

export interface CompositeurPartageProps extends EntreesCompositeur {
  T: TextesPartage;
  suggestions: readonly string[];
  /** Shows the employer box of the add form. */
  employeurPossible: boolean;
  onFermer: () => void;
}

export function CompositeurPartage(props: CompositeurPartageProps) {
  const { T, catalogue, destinataires, raison } = props;
  const etat = useCompositeur(props);
  const mouvements = useMouvementsCompositeur(etat);
  const { destinataire } = etat;

  const pied = (
    <div className="ptg-pied">
      <span className="ptg-statut" role="status">
        {etat.statut}
      </span>
      <button type="button" className="btn" onClick={props.onFermer}>
        {texte(T, 'f_fermer')}
      </button>
      <button type="button" className="btn pri" disabled={etat.enCours} onClick={() => void etat.creer()}>
        <Icone nom="exporter" taille={15} /> {libelleCreer(destinataire, T, etat.enCours)}
      </button>
    </div>
  );

  return (
    <Modale
      titre={texte(T, 'f_titre')}
      sousTitre={texte(T, 'f_sousTitre')}
      onFermer={props.onFermer}
      largeur={940}
      pied={pied}
    >
      <div className="ptg">
        <DestinatairesCompositeur
          destinataires={destinataires}
          etat={etat}
          T={T}
          boutonAjout={mouvements.boutonAjout}
          pastille={mouvements.pastille}
        />

        <div className="ptg-colonnes">
          <div className="ptg-gauche" ref={mouvements.colonne}>
            <h3>{texte(T, 'f_colGauche')}</h3>
            <p className="ptg-aide">{texte(T, 'f_colGaucheAide')}</p>
            {catalogue.sections.length === 0 ? (
              <p className="ptg-rien">{texte(T, 'f_rienAPartager')}</p>
            ) : (
              catalogue.sections.map((s) => (
                <section key={s.id} className="ptg-section" aria-labelledby={`ptg-${s.id}`}>
                  <h4 id={`ptg-${s.id}`}>{s.titre}</h4>
                  {s.aide ? <p className="ptg-aide">{s.aide}</p> : null}
                  <ul>
                    {s.lignes.map((l) => (
                      <LigneGauche
                        key={l.id}
                        ligne={l}
                        etat={etat}
                        T={T}
                        raison={raison(destinataire, l.id)}
                      />
                    ))}
                  </ul>
                </section>
              ))
            )}
          </div>

          <ApercuPartage
            catalogue={catalogue}
            destinataire={destinataire}
            apercu={etat.apercu}
            trace={etat.trace}
            T={T}
          />
        </div>

        <ChoixTrace destinataire={destinataire} trace={etat.trace} setTrace={etat.setTrace} T={T} />
      </div>

      {etat.ajout ? (
        <AjoutDestinataire
          ajout={etat.ajout}
          modifierAjout={etat.modifierAjout}
          suggestions={props.suggestions}
          employeurPossible={props.employeurPossible}
          carteRef={mouvements.carteAjout}
          onAnnuler={mouvements.annulerAjout}
          onConfirmer={mouvements.confirmerAjout}
          T={T}
        />
      ) : null}
    </Modale>
  );
}
