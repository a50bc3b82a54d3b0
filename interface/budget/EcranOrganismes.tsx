// "Mes organismes": the organisations that pay, bill or follow the person, each with
// the reference under which it knows them, with calls and e-mails in one gesture. A
// professional copies a card from a followed record and pastes it into the workspace.

import { useState, type ReactNode } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { estNomIcone } from '../design/icones';
import { Modale } from '../design/Modale';
import type { Objet } from '../modele/commun';
import { emailValide, formaterTel, majusculeInitiale } from '../modele/textes';
import type { Dossier, Profil } from '../modele/types';
import { ChampValide, quitterChamp } from '../design/ChampValide';
import { ajouterContact, contactsOrganismes, modifierContact, retirerContact } from './accompagnants';
import { CarteRepliable } from '../design/CarteRepliable';
import { DialogueAppeler } from './DialogueAppeler';
import { DialogueEcrire } from './DialogueEcrire';
import {
  contactRenseigne,
  genreContact,
  libelleTypeOrganisme,
  nomContactTraduit,
  typesLibres,
} from '../modele/genresContact';
import { LienAppel, LienCourriel } from '../design/LienContact';
import { lienTel } from '../modele/liensContact';
import { MarqueInfo } from './MarqueInfo';
import {
  carteCollee,
  contactEnMemoire,
  memoriserContact,
  nouvelOrganisme,
  organismeDeMemeNom,
  sousTitreOrganisme,
  typesProposes,
} from './organismes';
import './EcranContacts.css';

export interface EcranOrganismesProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  /** Workspace mode: paste instead of copy. */
  pro: boolean;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

type Dialogue = { type: 'appeler' | 'ecrire'; index: number } | null;

export function EcranOrganismes({ dossier, setProfil, pro }: EcranOrganismesProps) {
  const { t } = useLangue();
  const [edite, setEdite] = useState<number | null>(null);
  const [dialogue, setDialogue] = useState<Dialogue>(null);
  const [message, setMessage] = useState('');
  const profil = dossier.profil;
  const contacts = contactsOrganismes(profil);
  const tous = Array.isArray(profil.organismes) ? profil.organismes : [];
  const libres = typesLibres(contacts.map((c) => c.contact));

  const ajouter = (type = 'autre') => {
    const index = tous.length;
    setProfil((p) => ajouterContact(p, nouvelOrganisme(type)));
    setEdite(index);
  };
  const coller = async () => {
    const fiche = contactEnMemoire();
    if (!fiche) {
      setMessage(t('orgLume.msgRienACopier'));
      return;
    }
    const meme = organismeDeMemeNom(
      t,
      contacts.map((c) => c.contact),
      fiche,
    );
    if (
      meme &&
      !(await confirmer(t('orgLume.confCollerMsg', { nom: nomContactTraduit(t, fiche) }), { neutre: true }))
    )
      return;
    setProfil((p) => ajouterContact(p, carteCollee(fiche)));
    setMessage('');
  };
  const fermerEditeur = () => {
    quitterChamp();
    setEdite(null);
  };
  const retirer = async (index: number, contact: Objet) => {
    fermerEditeur();
    const ok = await confirmer(t('orgLume.confRetirerMsg', { nom: nomContactTraduit(t, contact) }), {
      titre: t('orgLume.confRetirerTitre'),
      ok: t('orgLume.btnRetirer'),
      annuler: t('commun.annuler'),
    });
    if (ok) setProfil((p) => retirerContact(p, index));
    else setEdite(index);
  };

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
              onClick={() => void coller()}
            >
              {t('orgLume.btnColler')}
            </button>
          ) : null}
          <button type="button" className="btn pri" onClick={() => ajouter()}>
            <Icone nom="plus" taille={15} /> {t('orgLume.btnAjouter')}
          </button>
        </div>
      </div>
      {message ? (
        <p className="small contacts-message" role="status">
          {message}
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
          onModifier={() => setEdite(index)}
          onAppeler={() => setDialogue({ type: 'appeler', index })}
          onEcrire={() => setDialogue({ type: 'ecrire', index })}
          onCopier={() => {
            memoriserContact(contact);
            setMessage(t('orgLume.msgCopie'));
          }}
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
                onClick={() => ajouter(g.cle)}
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
          onChamp={(champ, valeur) => setProfil((p) => modifierContact(p, edite, champ, valeur))}
          onRetirer={() => void retirer(edite, edition)}
          onFermer={fermerEditeur}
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
          onFermer={() => setDialogue(null)}
        />
      ) : null}
      {dialogue?.type === 'ecrire' && ouvert ? (
        <DialogueEcrire
          nom={nomContactTraduit(t, ouvert)}
          adresse={texte(ouvert.email)}
          onFermer={() => setDialogue(null)}
        />
      ) : null}
    </div>
  );
}

function CarteOrganisme({
  contact,
  premiere,
  seule,
  pro,
  onModifier,
  onAppeler,
  onEcrire,
  onCopier,
}: {
  contact: Objet;
  premiere: boolean;
  seule: boolean;
  pro: boolean;
  onModifier: () => void;
  onAppeler: () => void;
  onEcrire: () => void;
  onCopier: () => void;
}) {
  const { t } = useLangue();
  const genre = genreContact(contact.type);
  const sous = sousTitreOrganisme(t, contact);
  const nom = nomContactTraduit(t, contact);
  const renseigne = contactRenseigne(contact);
  const tel = texte(contact.tel).trim();
  const portable = texte(contact.portable).trim();
  const email = texte(contact.email).trim();
  const lignes: [string, ReactNode][] = [];
  const ajouter = (cle: string, valeur: ReactNode) => lignes.push([cle, valeur]);
  if (texte(contact.refClient).trim()) ajouter('orgLume.lblRef', texte(contact.refClient));
  if (texte(contact.interlocuteur).trim()) ajouter('orgLume.lblInterlocuteur', texte(contact.interlocuteur));
  for (const [cle, numero] of [
    ['orgLume.lblTel', tel],
    ['orgLume.lblPortable', portable],
  ] as const) {
    if (numero)
      ajouter(
        cle,
        lienTel(numero) ? (
          <button type="button" className="lien-bouton" title={t('orgLume.tipAppeler')} onClick={onAppeler}>
            {numero}
          </button>
        ) : (
          numero
        ),
      );
  }
  if (email)
    ajouter(
      'orgLume.lblCourriel',
      emailValide(email) ? (
        <button type="button" className="lien-bouton" title={t('orgLume.tipEmail')} onClick={onEcrire}>
          {email}
        </button>
      ) : (
        email
      ),
    );
  if (texte(contact.site).trim()) ajouter('orgLume.lblSite', texte(contact.site));
  if (texte(contact.adresse).trim()) ajouter('orgLume.lblAdresse', texte(contact.adresse));
  if (texte(contact.horaires).trim()) ajouter('orgLume.lblHoraires', texte(contact.horaires));
  if (texte(contact.note).trim()) ajouter('orgLume.lblNote', texte(contact.note));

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
            {lignes.map(([cle, valeur]) => (
              <div key={cle}>
                <dt>{t(cle)}</dt>
                <dd>{valeur}</dd>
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

function EditeurOrganisme({
  contact,
  onChamp,
  onRetirer,
  onFermer,
}: {
  contact: Objet;
  onChamp: (champ: string, valeur: unknown) => void;
  onRetirer: () => void;
  onFermer: () => void;
}) {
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
