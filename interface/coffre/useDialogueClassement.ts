// State of the classification dialog for one file (or one entry in edition mode): the
// fields, the lines shown, the label being typed, and the save under way. A new file
// gets a new state: the screen mounts one dialog per file.

import { useState } from 'react';
import type { PieceCoffre } from '../modele/types';
import { ajouterCategoriePerso, lireCategoriesPerso } from '../persistance/categories';
import { basculerCoche, categorieSaisie, cocherAussi, etatInitial, type EtatClassement } from './classement';
import type { FichierEnAttente } from './documents';
import { categoriesDocuments, libelleSourceDocument, libelleTypeDocument } from './vocabulaire';

export type ChampCategorie = 'source' | 'type';

export function useDialogueClassement(
  element: FichierEnAttente | PieceCoffre,
  edition: boolean,
  anneeCourante: number,
  emetteurs: readonly string[],
) {
  const [etat, setEtat] = useState<EtatClassement>(() => etatInitial(element, edition, anneeCourante));
  const [categories, setCategories] = useState(() => lireCategoriesPerso());
  const [toutesAnnees, setToutesAnnees] = useState(false);
  const [plusOptions, setPlusOptions] = useState(false);
  const [saisie, setSaisie] = useState<{ champ: ChampCategorie; texte: string } | null>(null);
  const [enCours, setEnCours] = useState(false);

  const changer = (modifs: Partial<EtatClassement>) => setEtat((e) => ({ ...e, ...modifs }));
  return {
    etat,
    categories,
    toutesAnnees,
    plusOptions,
    saisie,
    enCours,
    changer,
    basculerLigne: (id: string) => setEtat((e) => ({ ...e, coches: basculerCoche(e.coches, id) })),
    cocherAussi: (ids: readonly string[]) => setEtat((e) => ({ ...e, coches: cocherAussi(e.coches, ids) })),
    toutDecocher: () => changer({ coches: [] }),
    basculerAnnees: () => setToutesAnnees((v) => !v),
    voirToutesAnnees: () => setToutesAnnees(true),
    basculerOptions: () => setPlusOptions((v) => !v),
    ouvrirSaisie: (champ: ChampCategorie) => setSaisie({ champ, texte: '' }),
    changerSaisie: (texte: string) => setSaisie((s) => (s ? { ...s, texte } : s)),
    abandonnerSaisie: () => setSaisie(null),
    validerSaisie: () => {
      if (!saisie) return;
      setSaisie(null);
      const source = saisie.champ === 'source';
      const choix = source
        ? categorieSaisie(saisie.texte, emetteurs, (v) => libelleSourceDocument(v))
        : categorieSaisie(saisie.texte, categoriesDocuments, (v) => libelleTypeDocument(v));
      if (!choix) return;
      if (choix.nouveau)
        setCategories(ajouterCategoriePerso(source ? 'docSources' : 'docTypes', choix.valeur));
      changer(source ? { source: choix.valeur, personneId: null } : { type: choix.valeur });
    },
    /** Runs the screen's classify function; the buttons stay disabled until it returns. */
    async executer(action: () => Promise<void>) {
      setEnCours(true);
      try {
        await action();
      } finally {
        setEnCours(false);
      }
    },
  };
}
