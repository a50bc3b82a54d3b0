// One organisation as a card: its kind and name, the lines it has (a number calls, an
// address is written to), and the gestures it allows. Outside the workspace a card
// can be copied, to be pasted into the workspace record.

import { useLangue } from '../services/useLangue';
import { CarteRepliable } from '../design/CarteRepliable';
import { Icone } from '../design/Icone';
import { estNomIcone } from '../design/icones';
import type { Objet } from '../modele/commun';
import { contactRenseigne, genreContact, nomContactTraduit } from '../modele/genresContact';
import { emailValide } from '../modele/textes';
import { texte } from './accompagnants';
import { lignesOrganisme, sousTitreOrganisme, type LigneOrganisme } from './organismes';

export interface CarteOrganismeProps {
  contact: Objet;
  premiere: boolean;
  seule: boolean;
  pro: boolean;
  onModifier: () => void;
  onAppeler: () => void;
  onEcrire: () => void;
  onCopier: () => void;
}

export function CarteOrganisme({
  contact,
  premiere,
  seule,
  pro,
  onModifier,
  onAppeler,
  onEcrire,
  onCopier,
}: CarteOrganismeProps) {
  const { t } = useLangue();
  const genre = genreContact(contact.type);
  const sous = sousTitreOrganisme(t, contact);
  const nom = nomContactTraduit(t, contact);
  const renseigne = contactRenseigne(contact);
  const tel = texte(contact.tel).trim();
  const portable = texte(contact.portable).trim();
  const email = texte(contact.email).trim();
  const lignes = lignesOrganisme(contact);

  const valeur = ({ valeur, geste }: LigneOrganisme) =>
    geste === 'appeler' ? (
      <button type="button" className="lien-bouton" title={t('orgLume.tipAppeler')} onClick={onAppeler}>
        {valeur}
      </button>
    ) : geste === 'ecrire' ? (
      <button type="button" className="lien-bouton" title={t('orgLume.tipEmail')} onClick={onEcrire}>
        {valeur}
      </button>
    ) : (
      valeur
    );

  return (
    <CarteRepliable
      titre={nom}
      sousTitre={sous || undefined}
      premiere={premiere}
      ouverteAuDebut={seule || !renseigne}
      badge={!renseigne ? <span className="pill warn">{t('orgLume.aRenseigner')}</span> : undefined}
      droite={
        <button type="button" className="btn sm" onClick={onModifier}>
          {t('orgLume.btnModifier')}
        </button>
      }
    >
      <div className="contact-carte">
        <div className="contact-identite">
          <span className="contact-icone">
            <Icone nom={estNomIcone(genre.icone) ? genre.icone : 'epingle'} taille={22} />
          </span>
          <div>
            {sous ? <div className="small muted">{sous}</div> : null}
            <div className="contact-nom">{nom}</div>
          </div>
        </div>
        {lignes.length === 0 ? (
          <p className="small muted">{t('orgLume.aRenseigner')}</p>
        ) : (
          <dl className="contact-lignes">
            {lignes.map((ligne) => (
              <div key={ligne.cle}>
                <dt>{t(ligne.cle)}</dt>
                <dd>{valeur(ligne)}</dd>
              </div>
            ))}
          </dl>
        )}
        <div className="row contact-actions">
          {tel || portable ? (
            <button type="button" className="btn sm" onClick={onAppeler}>
              <Icone nom="telephone" taille={15} /> {t('orgLume.tipAppeler')}
            </button>
          ) : null}
          {emailValide(email) ? (
            <button type="button" className="btn sm" onClick={onEcrire}>
              <Icone nom="courriel" taille={15} /> {t('orgLume.tipEmail')}
            </button>
          ) : null}
          {!pro ? (
            <button type="button" className="btn sm gho" onClick={onCopier}>
              {t('orgLume.btnCopier')}
            </button>
          ) : null}
        </div>
      </div>
    </CarteRepliable>
  );
}
