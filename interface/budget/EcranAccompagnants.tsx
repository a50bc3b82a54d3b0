// "Mes accompagnants": the people who accompany the person as contact cards, each
// turned into one-gesture actions (call, e-mail, book an appointment that also drafts
// a request letter), the budget message to the social worker, the record's
// references and the appointment preparation. Nothing is sent by the program.

import { useState } from 'react';
import type { IdEcran, IntentionCourrier, Modificateur } from '../services/contexteEcran';
import { localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { contactParId } from '../courriers/calendrier';
import { dateLongue } from '../courriers/dettes';
import {
  choixMessageDefaut,
  contactAccompagnementDefaut,
  prochainRdvAccompagnement,
  trouverAccompagnementSocial,
} from '../courriers/preparationRendezVous';
import { aujourdhui } from '../modele/dates';
import type { Objet } from '../modele/commun';
import { emailValide } from '../modele/textes';
import type { Dossier, Profil } from '../modele/types';
import { ajouterCategoriePerso, lireCategoriesPerso, nettoyerCategorie } from '../persistance/categories';
import { quitterChamp } from '../design/ChampValide';
import {
  ajouterContact,
  carteOuverteAuDebut,
  confirmerRdv,
  contactsAccompagnement,
  idContact,
  initialesContact,
  intentionRendezVous,
  modifierContact,
  nomAccompagnant,
  rendezVousAccompagnant,
  retirerContact,
  sansPointMajuscule,
} from './accompagnants';
import { CarteMessageAccompagnant } from './CarteMessageAccompagnant';
import { CarteReferences } from './CarteReferences';
import { CarteRepliable } from '../design/CarteRepliable';
import { DialogueAppeler } from './DialogueAppeler';
import { DialogueEcrire } from './DialogueEcrire';
import { EditeurAccompagnant } from './EditeurAccompagnant';
import { NoteEnSavoirPlus } from './NoteEnSavoirPlus';
import { PreparationRendezVous } from './PreparationRendezVous';
import { sitesOfficiels } from '../modele/sitesOfficiels';
import { formulaireRdvVide, useAccompagnants } from './useAccompagnants';
import './EcranContacts.css';

export interface EcranAccompagnantsProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  /** Workspace mode ("Mes contacts pro"). */
  pro: boolean;
  /** Every record of this device, for the reference duplicate check. */
  dossiers: Dossier[];
  setOnglet: (id: IdEcran) => void;
  annee: number;
  /** 0-based. */
  mois: number;
  /** Opens the letters screen with a letter already addressed. */
  ecrireCourrier?: ((intention: IntentionCourrier) => void) | null;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function EcranAccompagnants(props: EcranAccompagnantsProps) {
  const { dossier, setProfil, pro, ecrireCourrier } = props;
  const { t } = useLangue();
  const e = useAccompagnants();
  const [categories, setCategories] = useState(() => lireCategoriesPerso().accompagnements);
  const profil = dossier.profil;
  const tous = Array.isArray(profil.organismes) ? profil.organismes : [];
  const contacts = contactsAccompagnement(profil);
  const principal = trouverAccompagnementSocial(profil);
  const defaut = t('as.accompagnantDefaut');
  const prochain = prochainRdvAccompagnement(profil, aujourdhui());

  const ajouter = (type: string) => {
    const index = tous.length;
    setProfil((p) => ajouterContact(p, { ...contactAccompagnementDefaut(), type, id: idContact() }));
    e.setListeOuverte(true);
    e.setEdite(index);
  };
  const fermerEditeur = () => {
    quitterChamp();
    e.setEdite(null);
  };
  const supprimer = async (index: number, contact: Objet) => {
    fermerEditeur();
    const premier = await confirmer(t('as.confSuppMsg'), {
      titre: t('as.confSuppTitre'),
      ok: t('as.btnSupprimer'),
      annuler: t('as.confSuppNon'),
    });
    const second =
      premier &&
      (await confirmer(t('as.confSupp2Msg', { nom: nomAccompagnant(contact, defaut) }), {
        titre: t('as.confSupp2Titre'),
        ok: t('as.confSupp2Oui'),
        annuler: t('as.confSupp2Non'),
      }));
    if (second) setProfil((p) => retirerContact(p, index));
    else e.setEdite(index);
  };
  const creerRdv = (contact: Objet) => {
    const form = e.formRdv;
    if (!form.date) return;
    const rdv = rendezVousAccompagnant(contact, form);
    setProfil((p) => ({ ...p, rdvPerso: [...(Array.isArray(p.rdvPerso) ? p.rdvPerso : []), rdv] }));
    e.setFormRdv(formulaireRdvVide());
    e.setRdvPour(null);
    ecrireCourrier?.(intentionRendezVous(form));
  };

  const edition = e.edite !== null ? (tous[e.edite] as Objet | undefined) : undefined;
  const pourRdv = e.rdvPour !== null ? (tous[e.rdvPour] as Objet | undefined) : undefined;
  const pourAppel = e.appel !== null ? (tous[e.appel] as Objet | undefined) : undefined;
  const pourCourriel = e.courriel !== null ? (tous[e.courriel] as Objet | undefined) : undefined;

  const cartesSuite = (
    <>
      {!pro ? (
        <CarteMessageAccompagnant
          dossier={dossier}
          annee={props.annee}
          mois={props.mois}
          choix={e.message}
          setChoix={e.setMessage}
        />
      ) : null}
      {!pro ? <CarteReferences dossier={dossier} dossiers={props.dossiers} setProfil={setProfil} /> : null}
    </>
  );

  return (
    <div className="ecran-contacts ecran-accompagnants">
      {contacts.length === 0 ? (
        <>
          <NoteEnSavoirPlus titre={t('as.noteTitre')}>
            <p className="small">{t('as.noteCorps')}</p>
          </NoteEnSavoirPlus>
          <div className="card">
            <h2>{t('as.pistesTitre')}</h2>
            <div className="as-pistes">
              {(
                [
                  ['institution', 'as.pisteCcasT', 'as.pisteCcas'],
                  ['salaire', 'as.pisteEmployeurT', 'as.pisteEmployeur'],
                  ['famille_aides', 'as.pisteCafT', 'as.pisteCaf'],
                ] as const
              ).map(([icone, titre, corps]) => (
                <div key={titre} className="as-piste">
                  <Icone nom={icone} taille={22} />
                  <div>
                    <strong>{t(titre)}</strong>
                    <p className="small">{t(corps)}</p>
                  </div>
                </div>
              ))}
            </div>
            <p className="small">
              {t('as.liensOfficiels')}{' '}
              {[sitesOfficiels.servicePublic, sitesOfficiels.caf, sitesOfficiels.simulateurDroits].map(
                (s, i) => (
                  <span key={s.adresse}>
                    {i > 0 ? ' · ' : ''}
                    <a href={s.adresse} target="_blank" rel="noopener noreferrer">
                      {s.nom}
                    </a>
                  </span>
                ),
              )}
            </p>
          </div>
          <div className="as-enregistrer">
            <button type="button" className="btn pri" onClick={() => ajouter('Accompagnement social')}>
              <Icone nom="plus" taille={15} /> {t('as.btnEnregistrerAS')}
            </button>
            <p className="foot-note">{t('as.pieEnregistrer')}</p>
          </div>
          {cartesSuite}
        </>
      ) : (
        <>
          <CarteRepliable
            titre={t('as.fichesTitre')}
            sousTitre={String(contacts.length)}
            ouverte={e.listeOuverte}
            onBasculer={e.setListeOuverte}
            premiere
          >
            {contacts.map(({ contact, index }) => (
              <CarteAccompagnant
                key={texte(contact.id) || index}
                contact={contact}
                principal={principal?.idx === index}
                ecrire={!!ecrireCourrier}
                onModifier={() => e.setEdite(index)}
                onAppeler={() => e.setAppel(index)}
                onCourriel={() => e.setCourriel(index)}
                onRdv={() => e.setRdvPour(e.rdvPour === index ? null : index)}
                // The workspace has no message to the social worker: no button that would open nothing.
                onPointBudget={pro ? null : () => e.setMessage(choixMessageDefaut())}
                onEcrire={() => ecrireCourrier?.({ dest: 'as' })}
              />
            ))}
            <button type="button" className="btn-dash" onClick={() => ajouter('')}>
              <Icone nom="plus" taille={15} /> {t('as.btnAjouter')}
            </button>
          </CarteRepliable>
          {cartesSuite}
          {prochain ? (
            <div className="card as-prochain">
              <h2>
                {t('as.prochainTitre')}{' '}
                <span className="carte-sous">
                  {texte(prochain.heure)
                    ? t('as.prochainDateHeure', {
                        date: dateLongue(prochain.date, localeLangue()),
                        heure: texte(prochain.heure),
                      })
                    : t('as.prochainDate', { date: dateLongue(prochain.date, localeLangue()) })}
                </span>{' '}
                {prochain.aConfirmer ? <span className="pill warn">{t('as.pillAConfirmer')}</span> : null}
              </h2>
              <p>
                <strong>{texte(prochain.titre)}</strong>
                {contactParId(profil, prochain.avecId)
                  ? ` · ${t('as.avecNom', { nom: nomAccompagnant(contactParId(profil, prochain.avecId)!, defaut) })}`
                  : ''}
                {texte(prochain.lieu) ? ` · ${texte(prochain.lieu)}` : ''}
                {texte(prochain.note) ? ` · ${texte(prochain.note)}` : ''}
              </p>
              <div className="row">
                {prochain.aConfirmer ? (
                  <button
                    type="button"
                    className="btn sm pri"
                    onClick={() => setProfil((p) => confirmerRdv(p, prochain.id))}
                  >
                    {t('as.btnConfirme')}
                  </button>
                ) : null}
                <button type="button" className="btn sm" onClick={() => props.setOnglet('calendrier')}>
                  <Icone nom="calendrier" taille={15} /> {t('as.btnVoirCalendrier')}
                </button>
              </div>
              <p className="foot-note">{t('as.noteCalendrier')}</p>
            </div>
          ) : null}
        </>
      )}

      <PreparationRendezVous dossier={dossier} pro={pro} />

      {edition && e.edite !== null ? (
        <EditeurAccompagnant
          contact={edition}
          categories={categories}
          onChamp={(champ, valeur) => setProfil((p) => modifierContact(p, e.edite as number, champ, valeur))}
          onNouvelleCategorie={(libelle) => {
            const propre = nettoyerCategorie(libelle);
            if (!propre) return;
            setCategories(ajouterCategoriePerso('accompagnements', propre).accompagnements);
            setProfil((p) => modifierContact(p, e.edite as number, 'type', propre));
          }}
          onSupprimer={() => void supprimer(e.edite as number, edition)}
          onFermer={fermerEditeur}
        />
      ) : null}

      {pourRdv ? (
        <Modale
          titre={
            nomAccompagnant(pourRdv, '')
              ? `${t('as.btnRdv')} ${t('as.avecNom', { nom: nomAccompagnant(pourRdv, '') })}`
              : t('as.btnRdv')
          }
          sousTitre={sansPointMajuscule(t('as.rdvSous'))}
          onFermer={() => e.setRdvPour(null)}
          largeur={620}
          fermeAuFond={false}
          pied={
            <>
              <button type="button" className="btn gho" onClick={() => e.setRdvPour(null)}>
                {t('as.btnAnnulerRdv')}
              </button>
              <button
                type="button"
                className="btn pri"
                disabled={!e.formRdv.date}
                onClick={() => creerRdv(pourRdv)}
              >
                {t('as.btnCreerRdv')}
              </button>
            </>
          }
        >
          <div className="fld-duo">
            <label className="fld">
              <span>{t('as.fldDateRdv')}</span>
              <input
                type="date"
                value={e.formRdv.date}
                onChange={(ev) => e.setFormRdv((f) => ({ ...f, date: ev.target.value }))}
              />
            </label>
            <label className="fld">
              <span>{t('as.fldHeure')}</span>
              <input
                type="time"
                value={e.formRdv.heure}
                onChange={(ev) => e.setFormRdv((f) => ({ ...f, heure: ev.target.value }))}
              />
            </label>
          </div>
          <label className="fld">
            <span>{t('as.fldNote')}</span>
            <input
              type="text"
              placeholder={t('as.phNote')}
              value={e.formRdv.note}
              onChange={(ev) => e.setFormRdv((f) => ({ ...f, note: ev.target.value }))}
            />
          </label>
          <p className="foot-note">{t('as.pieRdv')}</p>
        </Modale>
      ) : null}

      {pourAppel ? (
        <DialogueAppeler
          nom={nomAccompagnant(pourAppel, defaut)}
          sousTitre={texte(pourAppel.service) || null}
          numeros={[
            { cle: 'tel', numero: texte(pourAppel.tel), libelle: t('as.lblTel') },
            { cle: 'portable', numero: texte(pourAppel.portable), libelle: t('as.lblPortable') },
          ]}
          horaires={texte(pourAppel.horaires)}
          libelleHoraires={t('as.lblHoraires')}
          onFermer={() => e.setAppel(null)}
        />
      ) : null}
      {pourCourriel ? (
        <DialogueEcrire
          nom={nomAccompagnant(pourCourriel, defaut)}
          adresse={texte(pourCourriel.email)}
          onFermer={() => e.setCourriel(null)}
        />
      ) : null}
    </div>
  );
}

function CarteAccompagnant({
  contact,
  principal,
  ecrire,
  onModifier,
  onAppeler,
  onCourriel,
  onRdv,
  onPointBudget,
  onEcrire,
}: {
  contact: Objet;
  principal: boolean;
  ecrire: boolean;
  onModifier: () => void;
  onAppeler: () => void;
  onCourriel: () => void;
  onRdv: () => void;
  onPointBudget: (() => void) | null;
  onEcrire: () => void;
}) {
  const { t } = useLangue();
  const defaut = t('as.accompagnantDefaut');
  const type = texte(contact.type).trim();
  const nom = texte(contact.nom).trim();
  const tel = texte(contact.tel).trim();
  const portable = texte(contact.portable).trim();
  const email = texte(contact.email).trim();
  const adresse = texte(contact.adresse).trim();
  const horaires = texte(contact.horaires).trim();
  const service = texte(contact.service).trim();
  const rien = !tel && !portable && !email && !adresse && !horaires && !service;
  return (
    <CarteRepliable
      titre={type || defaut}
      sousTitre={nom || undefined}
      ouverteAuDebut={carteOuverteAuDebut(contact)}
      badge={principal ? <span className="pill ok">{t('as.badgePrincipal')}</span> : undefined}
      droite={
        <button type="button" className="btn sm" onClick={onModifier}>
          {t('as.btnModifier')}
        </button>
      }
      className="carte-accompagnant"
    >
      <div className="contact-carte">
        <div className="contact-identite">
          <span className="contact-initiales" aria-hidden="true">
            {initialesContact(contact, defaut)}
          </span>
          <div>
            {type && nom ? <div className="small muted">{type}</div> : null}
            <div className="contact-nom">{nom || type || defaut}</div>
            {service ? <div className="small">{service}</div> : null}
          </div>
        </div>
        <dl className="contact-lignes">
          {tel || portable ? (
            <>
              {tel ? (
                <div>
                  <dt>{t('as.lblTel')}</dt>
                  <dd>
                    <button type="button" className="lien-bouton" onClick={onAppeler}>
                      {tel}
                    </button>
                  </dd>
                </div>
              ) : null}
              {portable ? (
                <div>
                  <dt>{t('as.lblPortable')}</dt>
                  <dd>
                    <button type="button" className="lien-bouton" onClick={onAppeler}>
                      {portable}
                    </button>
                  </dd>
                </div>
              ) : null}
            </>
          ) : (
            <div className="contact-manque small muted">{t('as.carteSansTel')}</div>
          )}
          {email ? (
            <div>
              <dt>{t('as.lblEmail')}</dt>
              <dd>
                <button type="button" className="lien-bouton" onClick={onCourriel}>
                  {email}
                </button>
              </dd>
            </div>
          ) : null}
          {adresse ? (
            <div>
              <dt>{t('as.lblAdresse')}</dt>
              <dd>{adresse}</dd>
            </div>
          ) : null}
          {horaires ? (
            <div>
              <dt>{t('as.lblHoraires')}</dt>
              <dd>{horaires}</dd>
            </div>
          ) : null}
        </dl>
        {rien ? <p className="small muted">{t('as.carteVide')}</p> : null}
        <div className="row contact-actions">
          {tel || portable ? (
            <button type="button" className="btn sm" onClick={onAppeler}>
              <Icone nom="telephone" taille={15} /> {t('as.btnAppeler')}
            </button>
          ) : null}
          <button type="button" className="btn sm" onClick={onRdv}>
            <Icone nom="calendrier" taille={15} /> {t('as.btnRdv')}
          </button>
          {emailValide(email) ? (
            <button type="button" className="btn sm" onClick={onCourriel}>
              <Icone nom="courriel" taille={15} /> {t('as.btnEmail')}
            </button>
          ) : null}
          {principal && onPointBudget ? (
            <button type="button" className="btn sm" onClick={onPointBudget}>
              {t('as.btnPointBudget')}
            </button>
          ) : null}
          {principal && ecrire ? (
            <button type="button" className="btn sm" onClick={onEcrire}>
              {t('as.btnEcrire')}
            </button>
          ) : null}
        </div>
        {principal ? <p className="foot-note">{t('as.noteGeste')}</p> : null}
      </div>
    </CarteRepliable>
  );
}
