// The income lines a document proves, in the classification dialog: the lines of the
// year (or of every year), ticked one by one or the whole month at once.

import { useId } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { formaterEuros } from '../modele/montants';
import type { LigneJournal } from '../modele/types';
import { lignesDuMois, lignesProposees } from './classement';
import type { useDialogueClassement } from './useDialogueClassement';
import { moisTraduit, nomMoisLigne } from './vocabulaire';

export interface LignesJustifieesProps {
  dialogue: ReturnType<typeof useDialogueClassement>;
  journal: readonly LigneJournal[];
  anneeCourante: number;
}

const vide = (v: unknown) => v === undefined || v === null || v === '' || Number.isNaN(v);

export function LignesJustifiees({ dialogue, journal, anneeCourante }: LignesJustifieesProps) {
  const { t } = useLangue();
  const { etat } = dialogue;
  const idLignes = useId();
  const lignes = lignesProposees(journal, etat.annee, dialogue.toutesAnnees, anneeCourante);
  const duMois = etat.mois ? lignesDuMois(lignes, etat.annee, etat.mois) : [];
  const nbCoches = etat.coches.length;
  return (
    <section className="dlg-lignes" aria-labelledby={idLignes}>
      <div className="dlg-lignes-tete">
        <Icone nom="trombone" taille={16} />
        <span id={idLignes} className="dlg-lignes-titre">
          {t('doc.impJustifieTitre')}
        </span>
        <span className={nbCoches > 0 ? 'dlg-compteur actif' : 'dlg-compteur'}>
          {nbCoches === 0
            ? t('doc.impZeroLigne')
            : nbCoches === 1
              ? t('doc.impUneLigne')
              : t('doc.impNLignes', { n: nbCoches })}
        </span>
      </div>
      {lignes.length === 0 ? (
        <p className="dlg-lignes-vide">
          {dialogue.toutesAnnees ? (
            t('doc.impVideTotal')
          ) : (
            <>
              {t('doc.impVideAnnee', { annee: etat.annee })}{' '}
              <button type="button" className="lien" onClick={dialogue.voirToutesAnnees}>
                {t('doc.impVoirToutesAnnees')}
              </button>
            </>
          )}
        </p>
      ) : (
        <ul className="dlg-lignes-liste">
          {lignes.map((l) => {
            const coche = etat.coches.includes(l.id);
            const ref = typeof l.ligne.ref === 'string' && l.ligne.ref.trim() !== '' ? l.ligne.ref : '';
            const source =
              typeof l.ligne.sourceKey === 'string' && l.ligne.sourceKey ? t(`src.${l.ligne.sourceKey}`) : '';
            return (
              <li key={l.id} className={coche ? 'coche' : undefined}>
                <label>
                  <input type="checkbox" checked={coche} onChange={() => dialogue.basculerLigne(l.id)} />
                  <span className="dlg-ligne-texte">
                    <b>
                      {nomMoisLigne(l.mois)} {l.annee}
                    </b>
                    {' · '}
                    {ref || source || t('doc.impLignePaiement')}
                  </span>
                  <span className="dlg-ligne-montant">
                    {vide(l.ligne.montantNet) ? '—' : formaterEuros(l.ligne.montantNet, true)}
                  </span>
                </label>
              </li>
            );
          })}
        </ul>
      )}
      <div className="dlg-lignes-actions">
        {duMois.length > 0 ? (
          <button
            type="button"
            className="btn sm ghost"
            onClick={() => dialogue.cocherAussi(duMois.map((l) => l.id))}
          >
            {t('doc.impToutLeMois', {
              mois: moisTraduit(etat.mois),
              annee: etat.annee,
              n: duMois.length,
            })}
          </button>
        ) : null}
        <button type="button" className="btn sm ghost" onClick={dialogue.basculerAnnees}>
          {dialogue.toutesAnnees
            ? t('doc.impSeulementAnnee', { annee: etat.annee })
            : t('doc.impVoirToutesAnneesBtn')}
        </button>
        {nbCoches > 0 ? (
          <button type="button" className="btn sm ghost" onClick={dialogue.toutDecocher}>
            {t('doc.impToutDecocher')}
          </button>
        ) : null}
      </div>
    </section>
  );
}
