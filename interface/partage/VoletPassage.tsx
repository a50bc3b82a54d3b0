// The member panel: prepares the personal record of one household member who passes
// into disability, with only their name and documents. Nothing leaves the household's
// record, and nothing changes in it but the note of the preparation.

import { useId, useMemo, useState } from 'react';
import { libelleTypeDocument } from '../coffre/vocabulaire';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { BandeauFichier } from './BandeauFichier';
import type { BandeauResultat } from './ecranFichier';
import {
  bandeauPreparation,
  cochesInitiales,
  dejaPrepare,
  etatVolet,
  nomPiece,
  personnesDuVolet,
} from './voletPassage';

export interface VoletPassageProps {
  dossier: Dossier;
  /** Prepares the member's record (member id, extra document ids); resolves the export result. */
  onPreparerVolet: ((membreId: string, enPlus: readonly string[]) => Promise<unknown>) | null;
  env?: Environnement;
}

export function VoletPassage({ dossier, onPreparerVolet, env }: VoletPassageProps) {
  const { t } = useLangue();
  const idChoix = useId();
  const personnes = useMemo(() => personnesDuVolet(dossier, t, env), [dossier, t, env]);
  const [membre, setMembre] = useState<string>(() => personnes[0]?.id ?? 'adulte1');
  const courant = personnes.find((p) => p.id === membre) ?? personnes[0];
  const membreId = courant?.id ?? 'adulte1';
  const nom = courant?.libelle ?? '';
  // The person's own ticks once they toggled a box for this person.
  const [cochesPerso, setCochesPerso] = useState<{ membre: string; ids: string[] } | null>(null);
  const [bandeau, setBandeau] = useState<BandeauResultat | null>(null);
  const [occupe, setOccupe] = useState(false);

  const base = etatVolet(dossier, membreId, []);
  const coches =
    cochesPerso && cochesPerso.membre === membreId
      ? cochesPerso.ids
      : cochesInitiales(dossier, personnes, base.aPreciser);
  const etat = etatVolet(dossier, membreId, coches);
  const deja = bandeau ? null : dejaPrepare(dossier, membreId, nom, t);

  const basculer = (id: string) => {
    setBandeau(null);
    setCochesPerso({
      membre: membreId,
      ids: coches.includes(id) ? coches.filter((c) => c !== id) : [...coches, id],
    });
  };

  const preparer = async () => {
    if (!onPreparerVolet || occupe) return;
    setOccupe(true);
    try {
      const resultat = await onPreparerVolet(membreId, coches);
      const b = bandeauPreparation(resultat, nom, t);
      if (b) setBandeau(b);
    } catch {
      setBandeau(bandeauPreparation(null, nom, t));
    } finally {
      setOccupe(false);
    }
  };

  return (
    <section className="card fi-carte" aria-labelledby="fi-passer-titre">
      <h2 id="fi-passer-titre">
        <Icone nom="accessibilite" taille={18} /> {t('fichierLume.passerTitre')}
      </h2>
      <p>{t('fichierLume.passerTexte')}</p>
      <div className="fi-passer-ligne">
        <label htmlFor={idChoix}>{t('fichierLume.passerPersonne')}</label>
        <select
          id={idChoix}
          value={membreId}
          onChange={(e) => {
            setMembre(e.target.value);
            setCochesPerso(null);
            setBandeau(null);
          }}
        >
          {personnes.map((p) => (
            <option key={p.id} value={p.id}>
              {p.libelle}
            </option>
          ))}
        </select>
        <span className="fi-volume">{t('fichierLume.passerVolumes', { d: etat.nombre })}</span>
        <button
          type="button"
          className="btn sm pri"
          disabled={!onPreparerVolet || occupe}
          onClick={() => void preparer()}
        >
          <Icone nom="exporter" taille={14} /> {t('fichierLume.btnPreparer')}
        </button>
      </div>
      {etat.dOffice.length > 0 ? (
        <p className="fi-note">
          {t('fichierLume.passerDOffice', { liste: etat.dOffice.map(nomPiece).join(', ') })}
        </p>
      ) : null}
      {etat.aPreciser.length > 0 ? (
        <fieldset className="fi-apreciser">
          <legend>{t('fichierLume.passerAPreciser', { nom })}</legend>
          {etat.aPreciser.map((p) => {
            const id = String(p.id ?? '');
            return (
              <label key={id} className="fi-case">
                <input type="checkbox" checked={coches.includes(id)} onChange={() => basculer(id)} />{' '}
                {nomPiece(p)}
                {typeof p.type === 'string' && p.type ? ` · ${libelleTypeDocument(p.type)}` : ''}
              </label>
            );
          })}
        </fieldset>
      ) : null}
      {etat.nombre === 0 ? (
        <div className="banner warn fi-bandeau" role="note">
          <Icone nom="attention" taille={16} />{' '}
          <span>
            {t(etat.aPreciser.length > 0 ? 'fichierLume.passerAucunCocher' : 'fichierLume.passerAucun', {
              nom,
            })}
          </span>
        </div>
      ) : null}
      {deja ? <BandeauFichier bandeau={deja} /> : null}
      <p className="fi-note">{t('fichierLume.passerReste')}</p>
      <BandeauFichier bandeau={bandeau} />
    </section>
  );
}
