// The income dialog's amount step: the first box (gross, turnover, profit or the one
// amount) and the net, with the hint, the reminder of an advised gross and the note.

import type { Ref } from 'react';
import { traduireRegime } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { TexteGras } from '../../design/TexteGras';
import { notesSaisie, texteNote } from '../../modele/sources';
import type { Profil } from '../../modele/types';
import { ChampMontant } from './ChampMontant';
import { aideMontants, brutConseille, legendeBrut, montantPrincipal, rappelMontants } from './dialogueRevenu';
import { SectionEtape } from './SectionEtape';
import type { SaisieRevenu } from './useDialogueRevenu';

export interface EtapeMontantsProps {
  profil: Profil;
  guide: boolean;
  saisie: SaisieRevenu;
  /** The first box, focused again after "save and add". */
  refPremier: Ref<HTMLInputElement>;
}

export function EtapeMontants({ profil, guide, saisie, refPremier }: EtapeMontantsProps) {
  const { t } = useLangue();
  const { etat } = saisie;
  const regimeSocial = typeof profil.regimeSocial === 'string' ? profil.regimeSocial : null;
  const principal = montantPrincipal(etat.source);
  const aide = aideMontants(etat);
  const rappel = rappelMontants(etat);
  return (
    <SectionEtape titre={guide ? null : t('sai.etapeMontant')}>
      <div className="grid2 sai-montants">
        <ChampMontant
          refChamp={refPremier}
          libelle={t(legendeBrut(etat))}
          tag={brutConseille(etat) ? t('sai.tagConseille') : null}
          principal={principal === 'montant'}
          valeur={etat.brut}
          placeholder={t('sai.phMontant')}
          aria={t('sai.ariaMontant')}
          onChange={(brut) => saisie.modifier({ brut })}
        />
        <ChampMontant
          libelle={t('sai.capNet')}
          tag={t(principal === 'net' ? 'sai.tagObligatoire' : 'sai.tagAttendu')}
          principal={principal === 'net'}
          valeur={etat.net}
          placeholder={principal === 'net' ? t('sai.phMontant') : t('sai.phSiConnu')}
          aria={t('sai.ariaNet')}
          onChange={(net) => saisie.modifier({ net })}
        />
      </div>
      {aide ? <p className="small muted">{traduireRegime(regimeSocial, aide)}</p> : null}
      {rappel.length > 0 ? <p className="small sai-rappel">{rappel.map((cle) => t(cle)).join(' ')}</p> : null}
      <p className="small muted sai-note">
        <span className="sai-i" aria-hidden="true">
          i
        </span>{' '}
        <TexteGras s={texteNote(t, notesSaisie.noteMontants)} />
      </p>
    </SectionEtape>
  );
}
