// The chart of the journal: the net received each month of the year with the month
// wheel, the selected month's total and its split by person.

import { localeLangue, nomsMois } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { TexteMarque } from '../../design/TexteMarque';
import type { Dossier, LigneJournal } from '../../modele/types';
import { barresAnnee, HAUTEUR_BARRES, netDuMois, parPersonne } from './journalSaisie';
import { initialesMois, nomPersonne } from './libellesJournal';
import { MoletteMois } from './MoletteMois';

export interface GrapheSaisieProps {
  dossier: Dossier;
  /** The lines counted in the figures. */
  comptees: ReadonlySet<LigneJournal>;
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
  euros: (v: number) => string;
}

export function GrapheSaisie({
  dossier,
  comptees,
  annee,
  mois,
  setAnnee,
  setMois,
  euros,
}: GrapheSaisieProps) {
  const { t } = useLangue();
  const noms = nomsMois();
  const barres = barresAnnee(comptees, annee);
  const parts = parPersonne(comptees, annee, mois);
  const initiales = initialesMois(localeLangue(), noms);
  return (
    <section className="card saisie-graphe">
      <div className="sg-tete">
        <h2>
          {t('saisieLume.graphTitre')} <span className="an">{annee}</span>
        </h2>
        <MoletteMois dossier={dossier} annee={annee} mois={mois} setAnnee={setAnnee} setMois={setMois} />
      </div>
      <div className="sg-barres" style={{ height: HAUTEUR_BARRES + 30 }}>
        {barres.map((b) => {
          const tip = t('saisieLume.graphTip', { mois: noms[b.mois], net: euros(b.valeur) });
          return (
            <button
              key={b.mois}
              type="button"
              className={'sg-colonne' + (b.mois === mois ? ' sel' : '')}
              title={tip}
              aria-label={tip}
              aria-pressed={b.mois === mois}
              onClick={() => setMois(b.mois)}
            >
              <span className="sg-barre" style={{ height: b.hauteur }} />
              <span className="sg-initiale" aria-hidden="true">
                {initiales[b.mois]}
              </span>
            </button>
          );
        })}
      </div>
      <p className="sg-total">
        <TexteMarque
          cle="saisieLume.graphMois"
          valeurs={{ mois: noms[mois], an: annee, net: euros(netDuMois(comptees, annee, mois)) }}
        />
      </p>
      {parts.length > 0 ? (
        <div className="sg-personnes">
          <h3 className="GH">{t('saisieLume.parPersonne')}</h3>
          <ul>
            {parts.map((p) => (
              <li key={p.personne || '_'}>
                <span>
                  {p.personne ? nomPersonne(dossier.profil, p.personne, t) : t('saisieLume.nonAttribue')}
                </span>
                <strong>{euros(p.net)}</strong>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
    </section>
  );
}
