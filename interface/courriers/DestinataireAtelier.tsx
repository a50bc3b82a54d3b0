// The recipient's details in the letter workshop: a free recipient's name, address
// and reference, the record's contact for a known recipient, or the way to add one.

import { useLangue } from '../services/useLangue';
import type { Dossier } from '../modele/types';
import { contactDeLettre, premiereMajuscule, texte } from './atelierCourrier';
import { libelleDestinataire, libelleReference, type Lettre } from './lettres';
import { destinataireLettre } from './modelesLettres';
import type { useEcranCourriers } from './useEcranCourriers';

export interface DestinataireAtelierProps {
  courriers: ReturnType<typeof useEcranCourriers>;
  lettre: Lettre;
  dossier: Dossier;
  lectureSeule: boolean;
}

/** An input written into the record when it loses the focus; drawn afresh when the stored value changes. */
function ChampSurSortie({
  label,
  valeur,
  onSortie,
  optionnel,
}: {
  label: string;
  valeur: string;
  onSortie: (v: string) => void;
  optionnel?: string;
}) {
  return (
    <label className="fld">
      <span>
        {label}
        {optionnel ? <span className="courriers-aide"> {optionnel}</span> : null}
      </span>
      <input key={valeur} defaultValue={valeur} onBlur={(ev) => onSortie(ev.target.value)} />
    </label>
  );
}

export function DestinataireAtelier({ courriers, lettre, dossier, lectureSeule }: DestinataireAtelierProps) {
  const { t } = useLangue();
  const d = destinataireLettre(lettre.dest);
  const label = libelleDestinataire(t, lettre.dest);
  const contact = contactDeLettre(dossier.profil, lettre);
  const refLabel = libelleReference(t, lettre.dest);
  return (
    <>
      <h4 className="sous-titre">{t('courriers.destTitre')}</h4>
      {lettre.dest === 'libre' ? (
        <div className="courriers-champs">
          <ChampSurSortie
            label={t('courriers.fldLibreNom')}
            valeur={lettre.libreNom}
            onSortie={(v) => courriers.champLibre('libreNom', v)}
          />
          <ChampSurSortie
            label={t('courriers.fldAdresse')}
            valeur={lettre.libreAdresse}
            onSortie={(v) => courriers.champLibre('libreAdresse', v)}
          />
          <ChampSurSortie
            label={t('courriers.fldLibreRef')}
            valeur={lettre.libreRef}
            onSortie={(v) => courriers.champLibre('libreRef', v)}
          />
        </div>
      ) : contact ? (
        <>
          <div className="courriers-champs">
            <ChampSurSortie
              label={t('courriers.fldNom')}
              valeur={texte(contact.nom)}
              onSortie={(v) => courriers.champContact('nom', v)}
            />
            <ChampSurSortie
              label={t('courriers.fldInterlocuteur')}
              optionnel={t('courriers.optionnel')}
              valeur={texte(contact.interlocuteur)}
              onSortie={(v) => courriers.champContact('interlocuteur', v)}
            />
            <ChampSurSortie
              label={t('courriers.fldAdresse')}
              valeur={texte(contact.adresse)}
              onSortie={(v) => courriers.champContact('adresse', v)}
            />
            {refLabel ? (
              <ChampSurSortie
                label={premiereMajuscule(refLabel)}
                valeur={texte(contact.refClient)}
                onSortie={(v) => courriers.champContact('refClient', v)}
              />
            ) : null}
          </div>
          <p className="hint">{t('courriers.noteContacts')}</p>
        </>
      ) : (
        <button type="button" className="btn" disabled={lectureSeule} onClick={courriers.ajouterContact}>
          {t('courriers.btnAjouterContact', {
            nom: d?.nomDefaut || label,
            ref: refLabel ? `, ${refLabel}` : '',
          })}
        </button>
      )}
    </>
  );
}
