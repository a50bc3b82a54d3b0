// The income dialog's last step: the summary of a guided entry, what the line counts
// for, and its proof documents.

import { nomsMois } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { formaterEuros, lireMontant } from '../../modele/montants';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import {
  apercuCompte,
  documentsDeCourriers,
  montantValide,
  piecesOffertes,
  SOURCE_AUTRE,
} from './dialogueRevenu';
import { libelleSourceSaisie } from './libellesRevenu';
import { PiecesRevenu } from './PiecesRevenu';
import { SectionEtape } from './SectionEtape';
import type { SaisieRevenu } from './useDialogueRevenu';

export interface EtapeVerifierProps {
  profil: Profil;
  coffre: PieceCoffre[];
  ligne: LigneJournal | null;
  guide: boolean;
  saisie: SaisieRevenu;
  courriersEnvoyes?: readonly unknown[];
}

export function EtapeVerifier({
  profil,
  coffre,
  ligne,
  guide,
  saisie,
  courriersEnvoyes,
}: EtapeVerifierProps) {
  const { t } = useLangue();
  const { etat } = saisie;
  const noms = nomsMois();
  const docsCourriers = documentsDeCourriers(
    Array.isArray(profil.courriersRecus) ? profil.courriersRecus : [],
    courriersEnvoyes,
  );
  const offertes = piecesOffertes(coffre, ligne?.id, etat.pieces, docsCourriers, etat.annee, etat.mois);
  const attachees = etat.pieces
    .map((id) => coffre.find((doc) => String(doc.id) === id))
    .filter((doc): doc is PieceCoffre => doc !== undefined);
  const apercu = apercuCompte(etat);
  return (
    <SectionEtape titre={guide ? null : t('sai.etapeVerifier')}>
      {guide ? (
        <dl className="sai-recap">
          <div>
            <dt>{t('sai.recapSource')}</dt>
            <dd>
              {etat.source === SOURCE_AUTRE
                ? etat.autreLabel || t('sai.recapAutre')
                : etat.source
                  ? libelleSourceSaisie(etat.source, t)
                  : '—'}
            </dd>
          </div>
          <div>
            <dt>{t('saisieLume.colBrut')}</dt>
            <dd>
              {formaterEuros(montantValide(etat.brut) ? lireMontant(etat.brut) : 0)}
              {montantValide(etat.net) && lireMontant(etat.net) > 0 ? (
                <>
                  {' · '}
                  <strong>{t('sai.capNet')}</strong> : {formaterEuros(lireMontant(etat.net))}
                </>
              ) : null}
            </dd>
          </div>
          <div>
            <dt>{t('sai.fldMois')}</dt>
            <dd>
              {noms[etat.mois]} {etat.annee}
              {etat.date ? (
                <>
                  {' · '}
                  <strong>{t('sai.recapPayeLe')}</strong> : {etat.date}
                </>
              ) : null}
            </dd>
          </div>
        </dl>
      ) : null}
      {apercu ? (
        apercu.compte ? (
          <p className="sai-apercu compte">
            <Icone nom="coche" taille={15} /> <strong>{t('sai.compte')}</strong> :{' '}
            {formaterEuros(apercu.comptePourCPAM)}
            {etat.source === 'activite' ? ` (${t('sai.apresAbattement')})` : null}
          </p>
        ) : (
          <p className="sai-apercu">{t('sai.nonCompte')}</p>
        )
      ) : null}
      <PiecesRevenu
        coffreVide={coffre.length === 0}
        attachees={attachees}
        offertes={offertes}
        attacher={saisie.attacher}
        detacher={saisie.detacher}
      />
    </SectionEtape>
  );
}
