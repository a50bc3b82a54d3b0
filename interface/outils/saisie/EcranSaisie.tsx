// The income journal: every payment of the record by year and month with its proof
// documents, the received letters among them, the chart of the net received per
// month with the month wheel, and the entry points of the entry dialog.

import { useCallback, useMemo } from 'react';
import { localeLangue } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { formaterEuros } from '../../modele/montants';
import type { Dossier, Inconnu } from '../../modele/types';
import { BlocJournal } from './BlocJournal';
import { EnTeteSaisie } from './EnTeteSaisie';
import { GrapheSaisie } from './GrapheSaisie';
import { comparateurTextes } from './journalSaisie';
import { PopupBrut } from './PopupBrut';
import { useActionsRangees } from './useActionsRangees';
import { useEcranSaisie } from './useEcranSaisie';
import './EcranSaisie.css';

export interface EcranSaisieProps {
  dossier: Dossier;
  coffre: Dossier['coffre'];
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
  centimes: boolean;
  setCentimes: (centimes: boolean) => void;
  modeSaisie: 'guidee' | 'rapide';
  setModeSaisie: (mode: 'guidee' | 'rapide') => void;
  onAjouterLigne: () => void;
  onModifierLigne: (ligne: Inconnu) => void;
  onSupprimerLigne: (idLigne: string) => void;
  onAjouterCourrierRecu: () => void;
  onModifierCourrierRecu: (courrier: Inconnu) => void;
  onVoirDocument: ((idDocument: string) => void) | null;
}

export function EcranSaisie(props: EcranSaisieProps) {
  const { dossier, annee, mois, centimes } = props;
  const { t, langue } = useLangue();
  const locale = localeLangue();
  const comparer = useMemo(() => comparateurTextes(locale), [locale]);
  // A new function when the language changes, so that the source list sorts again.
  const libelleSource = useCallback((cle: string) => t(`src.${cle}`), [t, langue]);
  const journal = useEcranSaisie(dossier, props.coffre, annee, comparer, libelleSource);
  // One function per choice of cents, so that the memoised rows keep theirs.
  const euros = useCallback((v: number) => formaterEuros(v, centimes), [centimes]);
  const actions = useActionsRangees({
    onModifierLigne: props.onModifierLigne,
    onSupprimerLigne: props.onSupprimerLigne,
    onModifierCourrierRecu: props.onModifierCourrierRecu,
    onVoirDocument: props.onVoirDocument,
    survoler: journal.setDocSurvole,
    ouvrirBrut: journal.setLigneBrut,
  });

  return (
    <div className="ecran-saisie">
      <EnTeteSaisie
        centimes={centimes}
        setCentimes={props.setCentimes}
        modeSaisie={props.modeSaisie}
        setModeSaisie={props.setModeSaisie}
        reglagesOuverts={journal.reglagesOuverts}
        setReglagesOuverts={journal.setReglagesOuverts}
        onAjouterLigne={props.onAjouterLigne}
        onAjouterCourrierRecu={props.onAjouterCourrierRecu}
      />

      <GrapheSaisie
        dossier={dossier}
        comptees={journal.comptees}
        annee={annee}
        mois={mois}
        setAnnee={props.setAnnee}
        setMois={props.setMois}
        euros={euros}
      />

      <div className="saisie-filtre">
        <label htmlFor="saisie-filtre-source">{t('saisieLume.filtreTitre')}</label>
        <select
          id="saisie-filtre-source"
          aria-label={t('saisieLume.ariaFiltre')}
          value={journal.filtre}
          onChange={(ev) => journal.setFiltre(ev.target.value)}
        >
          <option value="">{t('saisieLume.filtreTout')}</option>
          {journal.sources.map((cle) => (
            <option key={cle} value={cle}>
              {libelleSource(cle)}
            </option>
          ))}
        </select>
      </div>

      <div onMouseLeave={() => journal.setDocSurvole(null)}>
        {journal.blocs.map((bloc) => (
          <BlocJournal
            key={bloc.annee}
            bloc={bloc}
            filtre={journal.filtre}
            sansJustif={journal.anneeSansJustif === bloc.annee}
            basculerAnnee={journal.basculerAnnee}
            basculerSansJustif={journal.basculerSansJustif}
            couvertes={journal.couvertes}
            profil={dossier.profil}
            euros={euros}
            actions={actions}
          />
        ))}
      </div>

      {journal.ligneBrut ? (
        <PopupBrut
          ligne={journal.ligneBrut}
          onFermer={() => journal.setLigneBrut(null)}
          onAjouter={() => {
            const ligne = journal.ligneBrut;
            journal.setLigneBrut(null);
            if (ligne) props.onModifierLigne(ligne);
          }}
        />
      ) : null}
    </div>
  );
}
