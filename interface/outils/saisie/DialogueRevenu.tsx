// The income entry dialog: one payment as an income line, new or edited, guided one
// question at a time in four steps or quick with every field at once. It hands the
// finished line, with the documents that prove it, to the frame's save.

import { useRef, useState } from 'react';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { Modale } from '../../design/Modale';
import { anneesProposees } from '../../modele/dates';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import { ChoixActivite } from './ChoixActivite';
import { manqueAvantEnregistrement, type EtapeSaisie } from './dialogueRevenu';
import './DialogueRevenu.css';
import { EtapeMontants } from './EtapeMontants';
import { EtapeQuand } from './EtapeQuand';
import { EtapeSource } from './EtapeSource';
import { EtapeVerifier } from './EtapeVerifier';
import { PiedRevenu } from './PiedRevenu';
import { useClavierRevenu } from './useClavierRevenu';
import { useDialogueRevenu } from './useDialogueRevenu';

export interface DialogueRevenuProps {
  profil: Profil;
  coffre: PieceCoffre[];
  /** The line edited; null for a new line. */
  ligne: LigneJournal | null;
  /** One question at a time (new lines only). */
  guide: boolean;
  /** Switches to quick entry for good; without it the switch is not offered. */
  onPasserRapide?: () => void;
  onFermer: () => void;
  onEnregistrer: (ligne: LigneJournal, garderOuvert: boolean) => void;
  /** Sent letters whose documents are not offered as proofs. */
  courriersEnvoyes?: readonly unknown[];
}

const ETAPES: readonly string[] = [
  'sai.etapeSource',
  'sai.etapeMontant',
  'sai.etapeQuand',
  'sai.etapeVerifier',
];

export function DialogueRevenu({
  profil,
  coffre,
  ligne,
  guide: guideInitial,
  onPasserRapide,
  onFermer,
  onEnregistrer,
  courriersEnvoyes,
}: DialogueRevenuProps) {
  const { t } = useLangue();
  const [guide, setGuide] = useState(guideInitial && ligne === null);
  // The years offered are fixed when the dialog opens.
  const [proposees] = useState(() => anneesProposees());
  const premierMontant = useRef<HTMLInputElement>(null);
  const carte = useRef<HTMLDivElement>(null);
  const saisie = useDialogueRevenu({
    profil,
    coffre,
    ligne,
    guide,
    onEnregistrer,
    apresAjout: () =>
      setTimeout(() => {
        premierMontant.current?.focus();
        premierMontant.current?.select();
      }, 60),
  });
  const { etat } = saisie;
  const { entrer, surTouche } = useClavierRevenu(carte, saisie, guide);
  const manque = manqueAvantEnregistrement(etat);
  const montrer = (etape: EtapeSaisie) => !guide || etat.etape === etape;

  const titre = (
    <span className="sai-titre">
      <span className="sai-badge" role="img" aria-label={t('sai.ariaBadge')}>
        <Icone nom="euro" taille={16} />
      </span>
      {t(ligne === null ? 'sai.titre' : 'sai.titreModif')}
    </span>
  );
  const pied = (
    <PiedRevenu
      guide={guide}
      neuf={ligne === null}
      saisie={saisie}
      onFermer={onFermer}
      onPasserRapide={
        onPasserRapide
          ? () => {
              setGuide(false);
              onPasserRapide();
            }
          : undefined
      }
    />
  );

  return (
    <Modale titre={titre} onFermer={onFermer} largeur={560} carteRef={carte} pied={pied}>
      <div className="sai-corps" ref={entrer} onKeyDown={surTouche}>
        {guide ? (
          <div className="sai-progression">
            <div className="ob-prog" role="img" aria-label={t('sai.ariaProgression', { n: etat.etape })}>
              {ETAPES.map((cle, i) => (
                <span key={cle} className={i < etat.etape ? 'on' : undefined} />
              ))}
            </div>
            <p className="small muted">
              {t('sai.progression', { n: etat.etape, titre: t(ETAPES[etat.etape - 1]) })}
            </p>
          </div>
        ) : null}

        {montrer(1) ? <EtapeSource profil={profil} guide={guide} saisie={saisie} /> : null}
        {montrer(2) ? (
          <EtapeMontants profil={profil} guide={guide} saisie={saisie} refPremier={premierMontant} />
        ) : null}
        {montrer(3) ? (
          <EtapeQuand profil={profil} guide={guide} saisie={saisie} proposees={proposees} />
        ) : null}
        {montrer(4) ? (
          <EtapeVerifier
            profil={profil}
            coffre={coffre}
            ligne={ligne}
            guide={guide}
            saisie={saisie}
            courriersEnvoyes={courriersEnvoyes}
          />
        ) : null}

        {manque && (!guide || etat.etape === 4) ? (
          <p className="sai-manque" role="status">
            {t(manque)}
          </p>
        ) : null}
      </div>
      {saisie.choixActivite ? (
        <ChoixActivite
          profil={profil}
          onChoisir={saisie.choisirActivite}
          onFermer={saisie.fermerChoixActivite}
        />
      ) : null}
    </Modale>
  );
}
