// The identity form of one person: name, civility, first name, birth date, phone
// with its call link, e-mail with its mail link, and the address with a copy button.
// Each field saves when it is left; the caller normalises and stores the value.

import { useId } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { copierTexte } from '../courriers/impression';
import { LienAppel, LienCourriel } from '../design/LienContact';
import { civilites } from '../station/assistant';
import { ChampValide } from '../design/ChampValide';

export type ChampIdentite = 'civilite' | 'nom' | 'prenom' | 'naissance' | 'tel' | 'email' | 'adresse';

export interface FicheIdentiteProps {
  valeurs: Partial<Record<ChampIdentite, unknown>>;
  onChamp: (champ: ChampIdentite, valeur: string) => void;
  avecCivilite?: boolean;
  avecAdresse?: boolean;
  nomOptionnel?: boolean;
  prenomOptionnel?: boolean;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** A three-way choice of civility; pressing the selected one clears it. */
export function ChoixCivilite({ valeur, onChoix }: { valeur: string; onChoix: (v: string) => void }) {
  const { t } = useLangue();
  const id = useId();
  return (
    <div className="fld">
      <span id={id}>{t('foyer.lblCivilite')}</span>
      <div className="seg-civ" role="group" aria-labelledby={id}>
        {civilites.map((c) => (
          <button
            key={c.valeur}
            type="button"
            className={'chip' + (valeur === c.valeur ? ' on' : '')}
            aria-pressed={valeur === c.valeur}
            onClick={() => onChoix(valeur === c.valeur ? '' : c.valeur)}
          >
            {t(c.cle)}
          </button>
        ))}
      </div>
    </div>
  );
}

export function FicheIdentite({
  valeurs,
  onChamp,
  avecCivilite,
  avecAdresse,
  nomOptionnel,
  prenomOptionnel,
}: FicheIdentiteProps) {
  const { t } = useLangue();
  const tel = texte(valeurs.tel);
  const email = texte(valeurs.email);
  const adresse = texte(valeurs.adresse);
  return (
    <div className="fiche-identite">
      <ChampValide
        libelle={t(nomOptionnel ? 'foyer.lblNomOpt' : 'foyer.lblNom')}
        valeur={texte(valeurs.nom)}
        maxLength={80}
        onValider={(v) => onChamp('nom', v)}
      />
      {avecCivilite ? (
        <ChoixCivilite valeur={texte(valeurs.civilite)} onChoix={(v) => onChamp('civilite', v)} />
      ) : null}
      <ChampValide
        libelle={t(prenomOptionnel ? 'foyer.lblPrenomOpt' : 'foyer.lblPrenom')}
        valeur={texte(valeurs.prenom)}
        maxLength={80}
        onValider={(v) => onChamp('prenom', v)}
      />
      <ChampValide
        libelle={t('foyer.lblNaissance')}
        type="date"
        valeur={texte(valeurs.naissance)}
        onValider={(v) => onChamp('naissance', v)}
      />
      <ChampValide
        libelle={t('foyer.lblTel')}
        type="tel"
        valeur={tel}
        maxLength={30}
        onValider={(v) => onChamp('tel', v)}
        apres={<LienAppel numero={tel} titre={t('foyer.tipAppeler')} />}
      />
      <ChampValide
        libelle={t('foyer.lblEmail')}
        type="email"
        valeur={email}
        maxLength={120}
        onValider={(v) => onChamp('email', v)}
        apres={<LienCourriel adresse={email} titre={t('foyer.tipEcrire')} />}
      />
      {avecAdresse ? (
        <ChampValide
          libelle={t('foyer.lblAdresse')}
          valeur={adresse}
          maxLength={200}
          pleineLargeur
          onValider={(v) => onChamp('adresse', v)}
          apres={
            <button
              type="button"
              className="zbtn"
              title={t('foyer.tipCopierAdresse')}
              aria-label={t('foyer.tipCopierAdresse')}
              disabled={!adresse.trim()}
              onClick={() => void copierTexte(adresse.trim())}
            >
              <Icone nom="document" taille={16} />
            </button>
          }
        />
      ) : null}
    </div>
  );
}
