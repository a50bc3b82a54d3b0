// The update path every change of the current record goes through: the workspace
// record in workspace mode, otherwise the open record unless it refuses changes.
// It reads the latest state from the references, never a copy taken earlier.

import { useCallback, type RefObject } from 'react';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { cleDossierCoffre, libelleOuDossier, migrerCoffreParId } from '../services/pontNatif';
import {
  appliquerChangement,
  appliquerChangementPro,
  refusModification,
  remplacerA,
  type RaisonRefus,
} from './miseAJour';
import type { ListeOuverte } from './useListeDossiers';

/** The label of a real record changed: its vault folder follows it, found by the record's id. */
function suivreLibelle(ancien: Dossier, neuf: Dossier): void {
  if (neuf.demo === true || typeof neuf.id !== 'string' || neuf.id === '') return;
  const libelle = typeof neuf.libelle === 'string' ? neuf.libelle.trim() : '';
  if (libelle === '' || libelle === (typeof ancien.libelle === 'string' ? ancien.libelle.trim() : '')) return;
  void migrerCoffreParId(neuf.id, cleDossierCoffre(neuf), libelleOuDossier(ancien));
}

export interface SourcesMiseAJour {
  readonly env: Environnement | undefined;
  readonly refListe: RefObject<ListeOuverte>;
  readonly refPro: RefObject<Dossier>;
  readonly refModePro: RefObject<boolean>;
  readonly appliquerDossiers: (dossiers: Dossier[], actif: number | null) => boolean;
  readonly appliquerPro: (espace: Dossier) => boolean;
  readonly signalerRefus: (cle: string) => void;
}

export function useMiseAJourDossier({
  env,
  refListe,
  refPro,
  refModePro,
  appliquerDossiers,
  appliquerPro,
  signalerRefus,
}: SourcesMiseAJour) {
  /** The refusal reason of the moment for the open record, read from the latest state. */
  const raisonRefus = useCallback((): RaisonRefus | null => {
    const { dossiers, actif } = refListe.current;
    return refusModification(actif === null ? undefined : dossiers[actif], refModePro.current);
  }, [refListe, refModePro]);

  const setDossier = useCallback(
    (f: (ancien: Dossier) => Dossier) => {
      if (refModePro.current) {
        const ancien = refPro.current;
        if (!ancien) return;
        const neuf = appliquerChangementPro(ancien, f, env);
        if (neuf !== ancien) appliquerPro(neuf);
        return;
      }
      const { dossiers, actif } = refListe.current;
      if (actif === null || !dossiers[actif]) return;
      const raison = refusModification(dossiers[actif], false);
      if (raison) {
        signalerRefus(raison);
        return;
      }
      const ancien = dossiers[actif];
      const neuf = appliquerChangement(ancien, f, env);
      if (neuf === ancien) return;
      suivreLibelle(ancien, neuf);
      appliquerDossiers(remplacerA(dossiers, actif, neuf), actif);
    },
    [refListe, refPro, refModePro, appliquerPro, appliquerDossiers, signalerRefus, env],
  );

  return { setDossier, raisonRefus };
}
