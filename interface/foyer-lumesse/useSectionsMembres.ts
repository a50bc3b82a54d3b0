// The actions of the member sections: a member's fields and periods, closing and
// removing with the screen's question, an arrival, and the custody banner.

import type { MiseAJourDossier } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import {
  ajouterPeriode,
  fixerGardePartout,
  modifierPeriode,
  remplacerDeuxiemeAdulte,
  supprimerPeriode,
  terminerPresence,
} from '../modele/editionsFoyer';
import { normaliserChampIdentite } from '../modele/textes';
import type { Foyer } from '../modele/types';
import { quitterChamp } from '../design/ChampValide';
import type { ChampIdentite } from './FicheIdentite';
import { moisCourantTexte, modifierMembre, nouvelEnfant, nouvellePersonne } from './foyerLumesse';
import { demander } from './piecesFoyer';
import type { GenreArrivee, useEcranFoyer } from './useEcranFoyer';

export type EtatFoyer = ReturnType<typeof useEcranFoyer>;
export type ModifierFoyer = (change: (f: Foyer) => Partial<Foyer>) => void;

export function useSectionsMembres(modifier: ModifierFoyer, setDossier: MiseAJourDossier, etat: EtatFoyer) {
  const { t } = useLangue();
  const moisCourant = moisCourantTexte();

  const fermer = () => {
    quitterChamp();
    etat.setModale(null);
  };
  const champMembre = (id: string) => (champ: ChampIdentite, valeur: string) =>
    modifier((f) => modifierMembre(f, id, champ, normaliserChampIdentite(champ, valeur)));
  const champLibre = (id: string, champ: string, valeur: unknown) =>
    modifier((f) => modifierMembre(f, id, champ, valeur));
  const periodes = (id: string) => ({
    onPeriode: (i: number, champ: 'de' | 'a' | 'garde', v: string) =>
      modifier((f) => modifierPeriode(f, id, i, champ, v)),
    onAjouter: () => modifier((f) => ajouterPeriode(f, id)),
    onRetirer: (i: number) => modifier((f) => supprimerPeriode(f, id, i)),
  });

  /** Closes the dialog and asks; yes ends the presence this month, no opens the dialog again. */
  const retirer = async (id: string, cle: string, rouvrir: () => void) => {
    fermer();
    if (await demander(t, cle)) modifier((f) => terminerPresence(f, id, moisCourant));
    else rouvrir();
  };

  /** The second adult still counted though gone: asks, then ends the presence this month. */
  const retirerA2Restant = async () => {
    if (await demander(t, 'foyer.confRetirerA2'))
      modifier((f) => terminerPresence(f, 'adulte2', moisCourant));
  };

  const arrivee = (mois: string | null, genre: GenreArrivee) => {
    etat.setArrivee(null);
    if (genre === 'adulte2') {
      setDossier((d) => remplacerDeuxiemeAdulte(d, mois));
      etat.setModale({ type: 'adulte2' });
    } else if (genre === 'enfant') {
      const enfant = nouvelEnfant(mois);
      modifier((f) => ({ ...f, enfants: [...(f.enfants ?? []), enfant] }));
      etat.setModale({ type: 'enfant', id: enfant.id as string });
    } else {
      const personne = nouvellePersonne(mois);
      modifier((f) => ({ ...f, autresPersonnes: [...(f.autresPersonnes ?? []), personne] }));
      etat.setModale({ type: 'personne', id: personne.id as string });
    }
  };

  /** The custody banner shows under the child whose custody just changed. */
  const bandeauOuvert = (id: string) => etat.bandeauGarde?.id === id;
  const garderPartout = (id: string) => {
    const mode = etat.bandeauGarde!.mode;
    modifier((f) => fixerGardePartout(f, id, mode));
    etat.setBandeauGarde(null);
  };
  const fermerBandeau = () => etat.setBandeauGarde(null);

  return {
    moisCourant,
    fermer,
    champMembre,
    champLibre,
    periodes,
    retirer,
    retirerA2Restant,
    arrivee,
    bandeauOuvert,
    garderPartout,
    fermerBandeau,
  };
}
