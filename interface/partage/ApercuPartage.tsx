// The composer's right column: what the chosen recipient will see, drawn as the file
// shows it (the person, whether a copy is kept, each section with its lines and
// total), and who chose it.

import { Icone } from '../design/Icone';
import { formaterEuros } from '../modele/montants';
import type { CatalogueExtrait } from './catalogue';
import {
  classeValeur,
  texte,
  titreApercu,
  totalSection,
  valeurApercu,
  type TextesPartage,
} from './compositeur';
import type { DestinatairePartage } from './extrait';

export interface ApercuPartageProps {
  catalogue: CatalogueExtrait;
  destinataire: DestinatairePartage;
  apercu: CatalogueExtrait;
  trace: boolean;
  T: TextesPartage;
}

export function ApercuPartage({ catalogue, destinataire, apercu, trace, T }: ApercuPartageProps) {
  const prenom = catalogue.personne.prenom.trim();
  return (
    <div className="ptg-droite">
      <h3>{titreApercu(destinataire, T)}</h3>
      <div className="ptg-carte-recu">
        <div className="ptg-personne">
          <span className="ptg-initiale" aria-hidden="true">
            {catalogue.personne.initiale}
          </span>
          <strong>{catalogue.personne.nom}</strong>
        </div>
        <div className="ptg-recu">
          <span>{texte(T, 'f_recu')}</span>{' '}
          <span className={'pill ' + (trace ? 'ok' : 'gho')}>
            <Icone nom={trace ? 'sauvegarde' : 'verrou'} taille={12} />{' '}
            {texte(T, trace ? 'f_copieGardee' : 'f_consultationSeule')}
          </span>
        </div>
        <Apercu apercu={apercu} T={T} />
      </div>
      <p className="ptg-aide">
        {prenom ? texte(T, 'f_choisiPar', { prenom }) : texte(T, 'f_choisiParSansNom')}
      </p>
    </div>
  );
}

function Apercu({ apercu, T }: { apercu: CatalogueExtrait; T: TextesPartage }) {
  if (apercu.sections.length === 0) return <p className="ptg-rien">{texte(T, 'f_rien')}</p>;
  return (
    <>
      {apercu.sections.map((s) => {
        const total = totalSection(s);
        return (
          <section key={s.id} className="ptg-apercu-section">
            <h4>{s.titre}</h4>
            <ul>
              {s.lignes.map((l) =>
                l.details ? (
                  l.details.map(([lib, montant], i) => (
                    <li key={`${l.id}:${i}`}>
                      <span>{lib}</span>
                      <span className="ptg-valeur">{formaterEuros(montant, !Number.isInteger(montant))}</span>
                    </li>
                  ))
                ) : (
                  <li key={l.id}>
                    <span>
                      {l.fichiers ? <Icone nom="document" taille={13} /> : null} {l.libVu ?? l.lib}
                    </span>
                    <span className={classeValeur(l)}>{valeurApercu(l, T)}</span>
                  </li>
                ),
              )}
              {total !== null ? (
                <li className="ptg-total">
                  <span>{texte(T, 'f_totalPartage')}</span>
                  <span className="ptg-valeur">{formaterEuros(total, !Number.isInteger(total))}</span>
                </li>
              ) : null}
            </ul>
          </section>
        );
      })}
    </>
  );
}
