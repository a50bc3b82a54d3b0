// State of the received-letter editor: its fields, the sender being typed, the
// delete confirmation, and the user's senders (read when the editor opens).

import { useState } from 'react';
import { majusculeInitiale } from '../modele/textes';
import { ajouterCategoriePerso, lireCategoriesPerso } from '../persistance/categories';
import { champsInitiaux, expediteurSaisi, type ChampsCourrier } from './courriersRecus';

export function useEditeurCourrierRecu(profil: unknown, courrier: unknown, aujourdhui: string) {
  const [champs, setChamps] = useState<ChampsCourrier>(() => champsInitiaux(courrier, aujourdhui));
  const [persos, setPersos] = useState(() => lireCategoriesPerso().expediteurs);
  const [saisieExpediteur, setSaisieExpediteur] = useState<string | null>(null);
  const [confirmeSuppression, setConfirmeSuppression] = useState(false);

  const changer = (modifs: Partial<ChampsCourrier>) => setChamps((c) => ({ ...c, ...modifs }));
  return {
    champs,
    persos,
    saisieExpediteur,
    confirmeSuppression,
    changer,
    /** A date after today becomes today: a letter is never received in the future. */
    changerDate: (date: string) => changer({ dateReception: date > aujourdhui ? aujourdhui : date }),
    /** Leaving the title or the note: spaces tidied, first letter in capitals. */
    tidier: (champ: 'titre' | 'note') => setChamps((c) => ({ ...c, [champ]: majusculeInitiale(c[champ]) })),
    ouvrirSaisieExpediteur: () => setSaisieExpediteur(''),
    setSaisieExpediteur,
    abandonnerSaisieExpediteur: () => setSaisieExpediteur(null),
    validerSaisieExpediteur: () => {
      const choix = saisieExpediteur === null ? null : expediteurSaisi(profil, saisieExpediteur);
      setSaisieExpediteur(null);
      if (!choix) return;
      if (choix.nouveau) setPersos(ajouterCategoriePerso('expediteurs', choix.valeur).expediteurs);
      changer({ expediteur: choix.valeur });
    },
    setConfirmeSuppression,
  };
}
