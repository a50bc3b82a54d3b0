// The editor of one organisation card: its kind, name, the person's reference with
// it, the contact person, numbers, e-mail, site, hours, address and a note. Each
// field saves when it is left and only when it changed.

import { useLangue } from '../services/useLangue';
import { ChampValide } from '../design/ChampValide';
import { Icone } from '../design/Icone';
import { LienAppel, LienCourriel } from '../design/LienContact';
import { Modale } from '../design/Modale';
import type { Objet } from '../modele/commun';
import { nomContactTraduit } from '../modele/genresContact';
import { formaterTel, majusculeInitiale } from '../modele/textes';
import { texte } from './accompagnants';
import { sousTitreOrganisme, typesProposes } from './organismes';

export interface EditeurOrganismeProps {
  contact: Objet;
  onChamp: (champ: string, valeur: unknown) => void;
  onRetirer: () => void;
  onFermer: () => void;
}

export function EditeurOrganisme({ contact, onChamp, onRetirer, onFermer }: EditeurOrganismeProps) {
  const { t } = useLangue();
  const sous = sousTitreOrganisme(t, contact);
  const tel = texte(contact.tel);
  const portable = texte(contact.portable);
  const email = texte(contact.email);
  const appel = (n: string) => <LienAppel numero={n} titre={t('orgLume.tipAppeler')} />;
  return (
    <Modale
      titre={nomContactTraduit(t, contact)}
      sousTitre={sous || undefined}
      onFermer={onFermer}
      largeur={680}
      fermeAuFond={false}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onRetirer}>
            <Icone nom="corbeille" taille={15} /> {t('orgLume.btnRetirer')}
          </button>
          <button type="button" className="btn pri" onClick={onFermer}>
            {t('orgLume.btnTermine')}
          </button>
        </>
      }
    >
      <div className="editeur-contact">
        <label className="fld">
          <span>{t('orgLume.fldType')}</span>
          <select value={texte(contact.type)} onChange={(e) => onChamp('type', e.target.value)}>
            {typesProposes(t, contact.type).map((o) => (
              <option key={o.valeur} value={o.valeur}>
                {o.libelle}
              </option>
            ))}
          </select>
        </label>
        <ChampValide
          libelle={t('orgLume.fldNom')}
          valeur={texte(contact.nom)}
          placeholder={t('orgLume.phNom')}
          onValider={(v) => onChamp('nom', majusculeInitiale(v))}
        />
        <ChampValide
          libelle={t('orgLume.lblRef')}
          valeur={texte(contact.refClient)}
          placeholder={t('orgLume.phRef')}
          onValider={(v) => onChamp('refClient', v.trim())}
        />
        <ChampValide
          libelle={t('orgLume.lblInterlocuteur')}
          valeur={texte(contact.interlocuteur)}
          placeholder={t('orgLume.phInterlocuteur')}
          onValider={(v) => onChamp('interlocuteur', majusculeInitiale(v))}
        />
        <ChampValide
          libelle={t('orgLume.lblTel')}
          type="tel"
          valeur={tel}
          onValider={(v) => onChamp('tel', formaterTel(v))}
          apres={appel(tel)}
        />
        <ChampValide
          libelle={t('orgLume.lblPortable')}
          type="tel"
          valeur={portable}
          onValider={(v) => onChamp('portable', formaterTel(v))}
          apres={appel(portable)}
        />
        <ChampValide
          libelle={t('orgLume.lblCourriel')}
          type="email"
          valeur={email}
          onValider={(v) => onChamp('email', v.trim())}
          apres={<LienCourriel adresse={email} titre={t('orgLume.tipEcrire')} />}
        />
        <ChampValide
          libelle={t('orgLume.lblSite')}
          valeur={texte(contact.site)}
          onValider={(v) => onChamp('site', v.trim())}
        />
        <ChampValide
          libelle={t('orgLume.lblHoraires')}
          valeur={texte(contact.horaires)}
          placeholder={t('orgLume.phHoraires')}
          pleineLargeur
          onValider={(v) => onChamp('horaires', v)}
        />
        <ChampValide
          libelle={t('orgLume.lblAdresse')}
          valeur={texte(contact.adresse)}
          pleineLargeur
          onValider={(v) => onChamp('adresse', v.trim())}
        />
        <ChampValide
          libelle={t('orgLume.lblNote')}
          valeur={texte(contact.note)}
          placeholder={t('orgLume.phNote')}
          pleineLargeur
          lignes={3}
          onValider={(v) => onChamp('note', v)}
        />
      </div>
    </Modale>
  );
}
