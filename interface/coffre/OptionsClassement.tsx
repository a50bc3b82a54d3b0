// The classification dialog's more options: the person concerned (outside the
// workspace, when the household has several), an amount and a note.

import { useLangue } from '../services/useLangue';
import { ChampLibelle } from '../design/ChampLibelle';
import type { Personne } from './documents';
import type { useDialogueClassement } from './useDialogueClassement';

export interface OptionsClassementProps {
  dialogue: ReturnType<typeof useDialogueClassement>;
  personnes: readonly Personne[];
  pro: boolean;
}

export function OptionsClassement({ dialogue, personnes, pro }: OptionsClassementProps) {
  const { t } = useLangue();
  const { etat } = dialogue;
  if (!dialogue.plusOptions) return null;
  return (
    <div className="dlg-options">
      {!pro && personnes.length > 1 ? (
        <ChampLibelle l={t('doc.lumeConcerne')}>
          <select
            value={etat.personneId ?? ''}
            onChange={(ev) =>
              dialogue.changer({ personneId: ev.target.value === '' ? null : ev.target.value })
            }
          >
            <option value="">{t('doc.lumeAPreciser')}</option>
            {personnes.map((p) => (
              <option key={p.id} value={p.id}>
                {p.libelle}
              </option>
            ))}
          </select>
        </ChampLibelle>
      ) : null}
      <ChampLibelle l={t('doc.lblMontant')}>
        <input
          type="text"
          value={etat.montant}
          placeholder={t('doc.phMontant')}
          onChange={(ev) => dialogue.changer({ montant: ev.target.value })}
        />
      </ChampLibelle>
      <ChampLibelle l={t('doc.lblNote')}>
        <input
          type="text"
          value={etat.note}
          placeholder={t('doc.phNote')}
          onChange={(ev) => dialogue.changer({ note: ev.target.value })}
        />
      </ChampLibelle>
    </div>
  );
}
