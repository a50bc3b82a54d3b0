// State of the organisations screen: the card being edited, the call or e-mail dialog
// that is open and the line that tells how a copy or a paste went, with the actions
// that change the profile. Nothing of it is stored.

import { useState } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { quitterChamp } from '../design/ChampValide';
import { confirmer } from '../design/confirmation';
import type { Objet } from '../modele/commun';
import { nomContactTraduit } from '../modele/genresContact';
import type { Profil } from '../modele/types';
import { ajouterContact, modifierContact, retirerContact } from './accompagnants';
import {
  carteCollee,
  contactEnMemoire,
  memoriserContact,
  nouvelOrganisme,
  organismeDeMemeNom,
} from './organismes';

export type DialogueOrganisme = { type: 'appeler' | 'ecrire'; index: number } | null;

export function useOrganismes(
  tous: readonly unknown[],
  contacts: readonly Objet[],
  setProfil: Modificateur<Profil>,
) {
  const { t } = useLangue();
  const [edite, setEdite] = useState<number | null>(null);
  const [dialogue, setDialogue] = useState<DialogueOrganisme>(null);
  const [message, setMessage] = useState('');

  const ajouter = (type = 'autre') => {
    const index = tous.length;
    setProfil((p) => ajouterContact(p, nouvelOrganisme(type)));
    setEdite(index);
  };
  /** Pastes the copied card; one already named alike is asked about first. */
  const coller = async () => {
    const fiche = contactEnMemoire();
    if (!fiche) {
      setMessage(t('orgLume.msgRienACopier'));
      return;
    }
    const meme = organismeDeMemeNom(t, contacts, fiche);
    if (
      meme &&
      !(await confirmer(t('orgLume.confCollerMsg', { nom: nomContactTraduit(t, fiche) }), { neutre: true }))
    )
      return;
    setProfil((p) => ajouterContact(p, carteCollee(fiche)));
    setMessage('');
  };
  const copier = (contact: Objet) => {
    memoriserContact(contact);
    setMessage(t('orgLume.msgCopie'));
  };
  const fermerEditeur = () => {
    quitterChamp();
    setEdite(null);
  };
  /** Asks before a card goes; no opens its editor again. */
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
  const modifierChamp = (index: number, champ: string, valeur: unknown) =>
    setProfil((p) => modifierContact(p, index, champ, valeur));

  return {
    edite,
    setEdite,
    dialogue,
    setDialogue,
    message,
    ajouter,
    coller,
    copier,
    fermerEditeur,
    retirer,
    modifierChamp,
  };
}
