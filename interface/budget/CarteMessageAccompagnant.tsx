// "Contacter mon assistante sociale": a short budget summary of one month that the
// person reviews, then opens in their own mail program or copies. The choices live
// only while the dialog is open; nothing is sent or kept.

import { useRef } from 'react';
import {
  lienCourriel,
  texteMessageAccompagnant,
  trouverAccompagnementSocial,
  type ChoixMessage,
} from '../courriers/preparationRendezVous';
import { choixMessageDefaut } from '../courriers/preparationRendezVous';
import { traduireFr } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { TexteMarque } from '../design/TexteMarque';
import { dictionnaireFr } from '../langues/fr';
import type { Objet } from '../modele/commun';
import { sourceDe } from '../modele/sources';
import { emailValide } from '../modele/textes';
import type { Dossier } from '../modele/types';
import { CarteRepliable } from '../design/CarteRepliable';
import { sansPointMajuscule } from './accompagnants';
import { useCopie } from './useCopie';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** The French label of an income line: its source's, else its typed label, else "Autre". */
export function libelleLigneFr(ligne: Objet): string {
  const cle = texte(ligne.sourceKey);
  if (cle && sourceDe(cle)) return traduireFr(`src.${cle}`);
  return texte(ligne.autreLabel).trim() || dictionnaireFr.as.sourceAutre;
}

export interface CarteMessageAccompagnantProps {
  dossier: Dossier;
  annee: number;
  mois: number;
  /** The dialog's choices while it is open, else null. */
  choix: ChoixMessage | null;
  setChoix: (choix: ChoixMessage | null) => void;
}

export function CarteMessageAccompagnant({
  dossier,
  annee,
  mois,
  choix,
  setChoix,
}: CarteMessageAccompagnantProps) {
  const { t } = useLangue();
  const principal = trouverAccompagnementSocial(dossier.profil);
  const email = principal ? texte(principal.org.email).trim() : '';
  const nom = principal ? texte(principal.org.nom).trim() : '';
  return (
    <>
      <CarteRepliable titre={t('as.msgTitre')} sousTitre={t('as.msgSous').replace(/^·\s*/, '')}>
        <p className="small">
          {emailValide(email) ? (
            <TexteMarque cle="as.introAvecEmail" valeurs={{ nom: nom || t('as.nomDefaut') }} />
          ) : (
            <TexteMarque cle="as.introSansEmail" />
          )}
        </p>
        <button type="button" className="btn pri" onClick={() => setChoix(choixMessageDefaut())}>
          {t('as.btnPreparer')}
        </button>
      </CarteRepliable>
      {choix ? (
        <DialogueMessage
          dossier={dossier}
          annee={annee}
          mois={mois}
          choix={choix}
          setChoix={setChoix}
          email={emailValide(email) ? email : ''}
          avecContact={!!principal}
        />
      ) : null}
    </>
  );
}

function DialogueMessage({
  dossier,
  annee,
  mois,
  choix,
  setChoix,
  email,
  avecContact,
}: {
  dossier: Dossier;
  annee: number;
  mois: number;
  choix: ChoixMessage;
  setChoix: (choix: ChoixMessage | null) => void;
  email: string;
  avecContact: boolean;
}) {
  const { t } = useLangue();
  const { copier, resultatDe } = useCopie();
  const apercu = useRef<HTMLPreElement>(null);
  const adresse = useRef<HTMLSpanElement>(null);
  const corps = texteMessageAccompagnant(dossier, {
    annee,
    mois,
    nomsMois: dictionnaireFr.mois,
    choix,
    libelleLigne: libelleLigneFr,
  });
  const fermer = () => setChoix(null);
  const coche = (cle: 'rav' | 'revenus' | 'charges', libelle: string) => (
    <label className="msg-choix">
      <input
        type="checkbox"
        checked={choix[cle]}
        onChange={(e) => setChoix({ ...choix, [cle]: e.target.checked })}
      />
      <span>{libelle}</span> <span className="pill warn">{t('as.pillSensible')}</span>
    </label>
  );
  const copieDossier = resultatDe('dossier');
  const copieAdresse = resultatDe('adresse');
  return (
    <Modale
      titre={t('as.msgTitre')}
      sousTitre={sansPointMajuscule(t('as.sousTitreOuvert'))}
      onFermer={fermer}
      largeur={760}
      fermeAuFond={false}
      pied={
        <>
          <a className="btn pri" href={lienCourriel(email, corps)}>
            <Icone nom="courriel" taille={15} /> {t('as.btnOuvrirMail')}
          </a>
          <button
            type="button"
            className="btn"
            onClick={() => void copier('dossier', corps, () => apercu.current)}
          >
            {copieDossier === 'ok'
              ? t('as.dossierCopie')
              : copieDossier === 'selection'
                ? t('as.faitesCtrlCMsg')
                : t('as.btnCopierDossier')}
          </button>
          <button type="button" className="btn gho" onClick={fermer}>
            {t('as.btnFermerMsg')}
          </button>
        </>
      }
    >
      <h3 className="msg-section">
        {t('as.partagerTitre')} <span className="carte-sous">{t('as.partagerSous')}</span>
      </h3>
      <div className="msg-choix-liste">
        {coche('rav', t('as.choixRav'))}
        {coche('revenus', t('as.choixRevenus'))}
        {coche('charges', t('as.choixCharges'))}
      </div>
      <h3 className="msg-section">
        <label htmlFor="msg-contexte">{t('as.contexteTitre')}</label>{' '}
        <span className="carte-sous">{t('as.contexteSous')}</span>
      </h3>
      <textarea
        id="msg-contexte"
        rows={3}
        placeholder={t('as.phContexte')}
        value={choix.note}
        onChange={(e) => setChoix({ ...choix, note: e.target.value })}
      />
      <h3 className="msg-section">
        {t('as.apercuTitre')} <span className="carte-sous">{t('as.apercuSous')}</span>
      </h3>
      <pre className="msg-apercu" ref={apercu} tabIndex={0} aria-label={t('as.apercuTitre')}>
        {corps}
      </pre>
      {copieDossier === 'selection' ? (
        <div className="banner warn" role="status">
          {t('as.banCopieRefus')}
        </div>
      ) : null}
      {email ? (
        <div className="dlg-ligne">
          <div className="dlg-lbl">{t('as.lblEmailMsg')}</div>
          <div className="dlg-valeur">
            <span ref={adresse} className="dlg-adresse">
              {email}
            </span>
            <button
              type="button"
              className="btn sm"
              onClick={() => void copier('adresse', email, () => adresse.current)}
            >
              {copieAdresse === 'ok'
                ? t('as.adresseCopiee')
                : copieAdresse === 'selection'
                  ? t('as.faitesCtrlC')
                  : t('as.btnCopierAdresseMsg')}
            </button>
          </div>
        </div>
      ) : null}
      <p className="foot-note">
        {email ? t('as.contactWebNote') : avecContact ? t('as.pieSansEmail') : t('as.pieSansAS')}{' '}
        {t('as.pieRienEnvoye')}
      </p>
    </Modale>
  );
}
