// State of the accompaniment screen: the card list open or folded, the contact being
// edited, the contact whose appointment, call or e-mail dialog is open, the
// appointment form, the message choices and the user's own labels (nothing of it is
// stored but the labels), with the actions that change the profile.

import { useState } from 'react';
import type { IntentionCourrier, Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { quitterChamp } from '../design/ChampValide';
import { contactAccompagnementDefaut, type ChoixMessage } from '../courriers/preparationRendezVous';
import type { Objet } from '../modele/commun';
import type { Profil } from '../modele/types';
import { ajouterCategoriePerso, lireCategoriesPerso, nettoyerCategorie } from '../persistance/categories';
import {
  ajouterContact,
  idContact,
  intentionRendezVous,
  modifierContact,
  nomAccompagnant,
  rendezVousAccompagnant,
  retirerContact,
  type FormulaireRdv,
} from './accompagnants';

export const formulaireRdvVide = (): FormulaireRdv => ({ date: '', heure: '', note: '' });

export function useAccompagnants(
  tous: readonly unknown[],
  setProfil: Modificateur<Profil>,
  ecrireCourrier: ((intention: IntentionCourrier) => void) | null | undefined,
) {
  const { t } = useLangue();
  const [listeOuverte, setListeOuverte] = useState(false);
  const [edite, setEdite] = useState<number | null>(null);
  const [rdvPour, setRdvPour] = useState<number | null>(null);
  const [appel, setAppel] = useState<number | null>(null);
  const [courriel, setCourriel] = useState<number | null>(null);
  const [formRdv, setFormRdv] = useState<FormulaireRdv>(formulaireRdvVide);
  const [message, setMessage] = useState<ChoixMessage | null>(null);
  const [categories, setCategories] = useState(() => lireCategoriesPerso().accompagnements);

  const ajouter = (type: string) => {
    const index = tous.length;
    setProfil((p) => ajouterContact(p, { ...contactAccompagnementDefaut(), type, id: idContact() }));
    setListeOuverte(true);
    setEdite(index);
  };
  const fermerEditeur = () => {
    quitterChamp();
    setEdite(null);
  };
  /** Two questions before a contact goes; a no to either opens its editor again. */
  const supprimer = async (index: number, contact: Objet) => {
    fermerEditeur();
    const premier = await confirmer(t('as.confSuppMsg'), {
      titre: t('as.confSuppTitre'),
      ok: t('as.btnSupprimer'),
      annuler: t('as.confSuppNon'),
    });
    const second =
      premier &&
      (await confirmer(t('as.confSupp2Msg', { nom: nomAccompagnant(contact, t('as.accompagnantDefaut')) }), {
        titre: t('as.confSupp2Titre'),
        ok: t('as.confSupp2Oui'),
        annuler: t('as.confSupp2Non'),
      }));
    if (second) setProfil((p) => retirerContact(p, index));
    else setEdite(index);
  };
  const modifierChamp = (index: number, champ: string, valeur: unknown) =>
    setProfil((p) => modifierContact(p, index, champ, valeur));
  /** A label of the user's own, kept for the next contacts and given to this one. */
  const nouvelleCategorie = (index: number, libelle: string) => {
    const propre = nettoyerCategorie(libelle);
    if (!propre) return;
    setCategories(ajouterCategoriePerso('accompagnements', propre).accompagnements);
    modifierChamp(index, 'type', propre);
  };
  /** Books the appointment, then opens the letter that asks for it. */
  const creerRdv = (contact: Objet) => {
    const form = formRdv;
    if (!form.date) return;
    const rdv = rendezVousAccompagnant(contact, form);
    setProfil((p) => ({ ...p, rdvPerso: [...(Array.isArray(p.rdvPerso) ? p.rdvPerso : []), rdv] }));
    setFormRdv(formulaireRdvVide());
    setRdvPour(null);
    ecrireCourrier?.(intentionRendezVous(form));
  };

  return {
    listeOuverte,
    setListeOuverte,
    edite,
    setEdite,
    rdvPour,
    setRdvPour,
    appel,
    setAppel,
    courriel,
    setCourriel,
    formRdv,
    setFormRdv,
    message,
    setMessage,
    categories,
    ajouter,
    fermerEditeur,
    supprimer,
    modifierChamp,
    nouvelleCategorie,
    creerRdv,
  };
}
