// "Mes organismes": the organisations that pay, bill or follow the person, each with
// the reference under which it knows them, with calls and e-mails in one gesture. A
// professional copies a card from a followed record and pastes it into the workspace.

import type { Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { estNomIcone } from '../design/icones';
import type { Objet } from '../modele/commun';
import type { Dossier, Profil } from '../modele/types';
import { contactsOrganismes, texte } from './accompagnants';
import { CarteOrganisme } from './CarteOrganisme';
import { DialogueAppeler } from './DialogueAppeler';
import { DialogueEcrire } from './DialogueEcrire';
import { EditeurOrganisme } from './EditeurOrganisme';
import { libelleTypeOrganisme, nomContactTraduit, typesLibres } from '../modele/genresContact';
import { MarqueInfo } from './MarqueInfo';
import { useOrganismes } from './useOrganismes';
import './EcranContacts.css';

export interface EcranOrganismesProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  /** Workspace mode: paste instead of copy. */
  pro: boolean;
}

export function EcranOrganismes({ dossier, setProfil, pro }: EcranOrganismesProps) {
  const { t } = useLangue();
  const profil = dossier.profil;
  const contacts = contactsOrganismes(profil);
  const tous = Array.isArray(profil.organismes) ? profil.organismes : [];
  const etat = useOrganismes(
    tous,
    contacts.map((c) => c.contact),
    setProfil,
  );
  const libres = typesLibres(contacts.map((c) => c.contact));
  const { edite, dialogue } = etat;

  const edition =
    edite !== null && tous[edite] && typeof tous[edite] === 'object' ? (tous[edite] as Objet) : null;
  const ouvert = dialogue ? (tous[dialogue.index] as Objet | undefined) : undefined;

  return (
    <div className="ecran-contacts ecran-organismes">
      <div className="vhead">
        <div>
          <h1 className="titre">
            {t('orgLume.titre')} <MarqueInfo texte={t('orgLume.aide')} bas />
          </h1>
          <div className="sub">{t('orgLume.sousTitre')}</div>
        </div>
        <div className="row">
          {pro ? (
            <button
              type="button"
              className="btn"
              title={t('orgLume.collerAide')}
              onClick={() => void etat.coller()}
            >
              {t('orgLume.btnColler')}
            </button>
          ) : null}
          <button type="button" className="btn pri" onClick={() => etat.ajouter()}>
            <Icone nom="plus" taille={15} /> {t('orgLume.btnAjouter')}
          </button>
        </div>
      </div>
      {etat.message ? (
        <p className="small contacts-message" role="status">
          {etat.message}
        </p>
      ) : null}

      {contacts.length === 0 ? (
        <div className="card">
          <p className="small">{t('orgLume.vide')}</p>
        </div>
      ) : null}
      {contacts.map(({ contact, index }, rang) => (
        <CarteOrganisme
          key={texte(contact.id) || index}
          contact={contact}
          premiere={rang === 0}
          seule={contacts.length === 1}
          pro={pro}
          onModifier={() => etat.setEdite(index)}
          onAppeler={() => etat.setDialogue({ type: 'appeler', index })}
          onEcrire={() => etat.setDialogue({ type: 'ecrire', index })}
          onCopier={() => etat.copier(contact)}
        />
      ))}

      {libres.length > 0 ? (
        <div className="card contacts-suggestions">
          <h2>
            {t('orgLume.suggTitre')} <MarqueInfo texte={t('orgLume.suggInfo')} />
          </h2>
          <div className="puces">
            {libres.map((g) => (
              <button
                key={g.cle}
                type="button"
                className="chip"
                title={t(`orgLume.sous_${g.cle}`)}
                onClick={() => etat.ajouter(g.cle)}
              >
                <Icone nom={estNomIcone(g.icone) ? g.icone : 'epingle'} taille={15} />{' '}
                {libelleTypeOrganisme(t, g.cle)}
              </button>
            ))}
          </div>
        </div>
      ) : null}

      {edition && edite !== null ? (
        <EditeurOrganisme
          contact={edition}
          onChamp={(champ, valeur) => etat.modifierChamp(edite, champ, valeur)}
          onRetirer={() => void etat.retirer(edite, edition)}
          onFermer={etat.fermerEditeur}
        />
      ) : null}

      {dialogue?.type === 'appeler' && ouvert ? (
        <DialogueAppeler
          nom={nomContactTraduit(t, ouvert)}
          sousTitre={texte(ouvert.interlocuteur) || null}
          numeros={[
            { cle: 'tel', numero: texte(ouvert.tel), libelle: t('orgLume.lblTel') },
            { cle: 'portable', numero: texte(ouvert.portable), libelle: t('orgLume.lblPortable') },
          ]}
          horaires={texte(ouvert.horaires)}
          libelleHoraires={t('orgLume.lblHoraires')}
          onFermer={() => etat.setDialogue(null)}
        />
      ) : null}
      {dialogue?.type === 'ecrire' && ouvert ? (
        <DialogueEcrire
          nom={nomContactTraduit(t, ouvert)}
          adresse={texte(ouvert.email)}
          onFermer={() => etat.setDialogue(null)}
        />
      ) : null}
    </div>
  );
}
