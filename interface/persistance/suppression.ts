// Deleting a record from the list: the bin first, then storage, the kept
// version, the snapshots and the mirror, then the shortened list is saved.
// When the bin cannot take the record (storage full), nothing is removed: a
// deleted record must always be restorable.

import { dictionnaireFr } from '../langues/fr';
import { traduireOu } from '../services/langue';
import { estObjet } from '../modele/commun';
import { mettreALaCorbeille } from './corbeille';
import { enregistrerDossiers, oublierAvant, supprimerDossierStocke } from './dossiers';
import { effacerInstantanes } from './instantanes';
import { miroirEspaceDurable } from './miroir';
import { cleCorbeille } from '../services/cles';
import {
  ecrireTexte,
  idTexte,
  lireTexte,
  retirerCle,
  stockageParDefaut,
  type Stockage,
} from '../services/stockage';
import { ecrituresTerminees } from './stockageNatif';

export interface OptionsSuppression {
  /** The unreadable ids the frame keeps from the start. */
  illisibles?: readonly string[];
  /** Current time in milliseconds (default now). */
  maintenant?: number;
  stockage?: Stockage | null;
}

export type ResultatSuppression<T> =
  | {
      readonly ok: true;
      readonly dossiers: T[];
      readonly actif: number | null;
      /** Whether the shortened list was saved. */
      readonly enregistre: boolean;
    }
  | { readonly ok: false; readonly message: string };

export async function supprimerDossier<T>(
  dossiers: readonly T[],
  actif: number | null,
  position: number,
  options: OptionsSuppression = {},
): Promise<ResultatSuppression<T>> {
  const stockage = options.stockage === undefined ? stockageParDefaut() : options.stockage;
  const dossier = dossiers[position];
  const id = estObjet(dossier) && dossier.demo !== true ? idTexte(dossier.id) : null;
  if (id !== null) {
    const refus = {
      ok: false,
      message: traduireOu('coque.suppCorbeillePleine', dictionnaireFr.coque.suppCorbeillePleine),
    } as const;
    const corbeilleAvant = lireTexte(stockage, cleCorbeille);
    if (!mettreALaCorbeille(dossier, options.maintenant ?? Date.now(), stockage)) return refus;
    // Inside the shell the bin reaches the disk after this: the record leaves only once
    // its copy in the bin is written; otherwise the bin goes back to what it was.
    if (!(await ecrituresTerminees(stockage))) {
      if (corbeilleAvant === null) retirerCle(stockage, cleCorbeille);
      else ecrireTexte(stockage, cleCorbeille, corbeilleAvant);
      return refus;
    }
    supprimerDossierStocke(id, stockage);
    oublierAvant(id, stockage);
    effacerInstantanes(id, stockage);
    await miroirEspaceDurable(stockage);
  }
  const restants = dossiers.filter((_, i) => i !== position);
  let nouvelActif = actif;
  if (actif === position) nouvelActif = null;
  else if (actif !== null && position < actif) nouvelActif = actif - 1;
  const enregistre = enregistrerDossiers(restants, nouvelActif, options.illisibles, stockage);
  return { ok: true, dossiers: restants, actif: nouvelActif, enregistre };
}
