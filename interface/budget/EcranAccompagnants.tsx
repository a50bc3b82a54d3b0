// "Mes accompagnants": the people who accompany the person as contact cards, each
// turned into one-gesture actions (call, e-mail, book an appointment that also drafts
// a request letter), the budget message to the social worker, the record's
// references and the appointment preparation. Nothing is sent by the program.

import type { IdEcran, IntentionCourrier, Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { CarteRepliable } from '../design/CarteRepliable';
import { Icone } from '../design/Icone';
import {
  choixMessageDefaut,
  prochainRdvAccompagnement,
  trouverAccompagnementSocial,
} from '../courriers/preparationRendezVous';
import { aujourdhui } from '../modele/dates';
import type { Objet } from '../modele/commun';
import type { Dossier, Profil } from '../modele/types';
import { confirmerRdv, contactsAccompagnement, nomAccompagnant, texte } from './accompagnants';
import { AccueilAccompagnants } from './AccueilAccompagnants';
import { CarteAccompagnant } from './CarteAccompagnant';
import { CarteMessageAccompagnant } from './CarteMessageAccompagnant';
import { CarteReferences } from './CarteReferences';
import { DialogueAppeler } from './DialogueAppeler';
import { DialogueEcrire } from './DialogueEcrire';
import { DialogueRdvAccompagnant } from './DialogueRdvAccompagnant';
import { EditeurAccompagnant } from './EditeurAccompagnant';
import { PreparationRendezVous } from './PreparationRendezVous';
import { ProchainRdvAccompagnant } from './ProchainRdvAccompagnant';
import { useAccompagnants } from './useAccompagnants';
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

export function EcranAccompagnants(props: EcranAccompagnantsProps) {
  const { dossier, setProfil, pro, ecrireCourrier } = props;
  const { t } = useLangue();
  const profil = dossier.profil;
  const tous = Array.isArray(profil.organismes) ? profil.organismes : [];
  const etat = useAccompagnants(tous, setProfil, ecrireCourrier);
  const contacts = contactsAccompagnement(profil);
  const principal = trouverAccompagnementSocial(profil);
  const defaut = t('as.accompagnantDefaut');
  const prochain = prochainRdvAccompagnement(profil, aujourdhui());

  const contactA = (index: number | null) =>
    index !== null ? (tous[index] as Objet | undefined) : undefined;
  const edition = contactA(etat.edite);
  const pourRdv = contactA(etat.rdvPour);
  const pourAppel = contactA(etat.appel);
  const pourCourriel = contactA(etat.courriel);

  const cartesSuite = (
    <>
      {!pro ? (
        <CarteMessageAccompagnant
          dossier={dossier}
          annee={props.annee}
          mois={props.mois}
          choix={etat.message}
          setChoix={etat.setMessage}
        />
      ) : null}
      {!pro ? <CarteReferences dossier={dossier} dossiers={props.dossiers} setProfil={setProfil} /> : null}
    </>
  );

  return (
    <div className="ecran-contacts ecran-accompagnants">
      {contacts.length === 0 ? (
        <>
          <AccueilAccompagnants onEnregistrer={() => etat.ajouter('Accompagnement social')} />
          {cartesSuite}
        </>
      ) : (
        <>
          <CarteRepliable
            titre={t('as.fichesTitre')}
            sousTitre={String(contacts.length)}
            ouverte={etat.listeOuverte}
            onBasculer={etat.setListeOuverte}
            premiere
          >
            {contacts.map(({ contact, index }) => (
              <CarteAccompagnant
                key={texte(contact.id) || index}
                contact={contact}
                principal={principal?.idx === index}
                ecrire={!!ecrireCourrier}
                onModifier={() => etat.setEdite(index)}
                onAppeler={() => etat.setAppel(index)}
                onCourriel={() => etat.setCourriel(index)}
                onRdv={() => etat.setRdvPour(etat.rdvPour === index ? null : index)}
                // The workspace has no message to the social worker: no button that would open nothing.
                onPointBudget={pro ? null : () => etat.setMessage(choixMessageDefaut())}
                onEcrire={() => ecrireCourrier?.({ dest: 'as' })}
              />
            ))}
            <button type="button" className="btn-dash" onClick={() => etat.ajouter('')}>
              <Icone nom="plus" taille={15} /> {t('as.btnAjouter')}
            </button>
          </CarteRepliable>
          {cartesSuite}
          {prochain ? (
            <ProchainRdvAccompagnant
              profil={profil}
              prochain={prochain}
              onConfirmer={() => setProfil((p) => confirmerRdv(p, prochain.id))}
              onCalendrier={() => props.setOnglet('calendrier')}
            />
          ) : null}
        </>
      )}

      <PreparationRendezVous dossier={dossier} pro={pro} />

      {edition && etat.edite !== null ? (
        <EditeurAccompagnant
          contact={edition}
          categories={etat.categories}
          onChamp={(champ, valeur) => etat.modifierChamp(etat.edite as number, champ, valeur)}
          onNouvelleCategorie={(libelle) => etat.nouvelleCategorie(etat.edite as number, libelle)}
          onSupprimer={() => void etat.supprimer(etat.edite as number, edition)}
          onFermer={etat.fermerEditeur}
        />
      ) : null}

      {pourRdv ? (
        <DialogueRdvAccompagnant
          contact={pourRdv}
          form={etat.formRdv}
          setForm={etat.setFormRdv}
          onCreer={() => etat.creerRdv(pourRdv)}
          onFermer={() => etat.setRdvPour(null)}
        />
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
          onFermer={() => etat.setAppel(null)}
        />
      ) : null}
      {pourCourriel ? (
        <DialogueEcrire
          nom={nomAccompagnant(pourCourriel, defaut)}
          adresse={texte(pourCourriel.email)}
          onFermer={() => etat.setCourriel(null)}
        />
      ) : null}
    </div>
  );
}
