// State of the income entry dialog: the fields, the guided step, the open pickers,
// and the two saves ("Enregistrer" closes, "Enregistrer et ajouter" starts the next
// payment of the same month).

import { useState } from 'react';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import {
  activitesDuProfil,
  choisirActivite,
  construireLigne,
  etatInitial,
  etatSuivant,
  peutEnregistrer,
  type EtapeSaisie,
  type EtatSaisie,
} from './dialogueRevenu';

export interface OptionsDialogue {
  profil: Partial<Profil>;
  coffre: readonly PieceCoffre[];
  ligne: LigneJournal | null;
  guide: boolean;
  onEnregistrer: (ligne: LigneJournal, garderOuvert: boolean) => void;
  /** Called after "save and add", once the fields are cleared (focus goes back to the amount). */
  apresAjout?: () => void;
  maintenant?: () => Date;
}

export function useDialogueRevenu({
  profil,
  coffre,
  ligne,
  guide,
  onEnregistrer,
  apresAjout,
  maintenant,
}: OptionsDialogue) {
  const [etat, setEtat] = useState<EtatSaisie>(() =>
    etatInitial(profil, coffre, ligne, maintenant ? maintenant() : new Date()),
  );
  const [toutesSources, setToutesSources] = useState(false);
  const [choixActivite, setChoixActivite] = useState(false);
  const modifier = (champs: Partial<EtatSaisie>) => setEtat((e) => ({ ...e, ...champs }));
  const enregistrable = peutEnregistrer(etat);

  const choisirSource = (cle: string) => {
    if (cle === 'activite') {
      const activites = activitesDuProfil(profil);
      if (activites.length > 1) {
        setEtat((e) => ({ ...e, source: 'activite' }));
        setChoixActivite(true);
        return;
      }
      if (activites.length === 1) {
        setEtat((e) => choisirActivite(e, profil, 0));
        return;
      }
    }
    setEtat((e) => ({ ...e, source: cle }));
  };

  const enregistrer = (garderOuvert: boolean) => {
    if (!enregistrable) return;
    onEnregistrer(construireLigne(etat, profil, ligne), garderOuvert);
    if (garderOuvert) {
      setEtat((e) => etatSuivant(e, guide));
      apresAjout?.();
    }
  };

  const allerA = (etape: EtapeSaisie) => modifier({ etape });
  return {
    etat,
    modifier,
    enregistrable,
    toutesSources,
    basculerToutesSources: () => setToutesSources((v) => !v),
    choixActivite,
    fermerChoixActivite: () => setChoixActivite(false),
    choisirActivite: (i: number) => {
      setEtat((e) => choisirActivite(e, profil, i));
      setChoixActivite(false);
    },
    choisirSource,
    suivant: () => {
      if (etat.etape === 1 && etat.source === null) return;
      if (etat.etape < 4) allerA((etat.etape + 1) as EtapeSaisie);
    },
    precedent: () => {
      if (etat.etape > 1) allerA((etat.etape - 1) as EtapeSaisie);
    },
    enregistrer,
    attacher: (id: string) =>
      setEtat((e) => (e.pieces.includes(id) ? e : { ...e, pieces: [...e.pieces, id] })),
    detacher: (id: string) => setEtat((e) => ({ ...e, pieces: e.pieces.filter((p) => p !== id) })),
  };
}

/** What the dialog's parts read and call. */
export type SaisieRevenu = ReturnType<typeof useDialogueRevenu>;
