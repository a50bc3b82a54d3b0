// The frame's operations that go beyond one field of the open record: income lines
// and their proofs, received letters, appointments copied into the workspace, and
// the entry dialog and editor they open and close.

import { useCallback } from 'react';
import { confirmer } from '../design/confirmation';
import type { Inconnu, LigneJournal } from '../modele/types';
import { normaliserDossier } from '../modele/normaliser';
import { idDossierPro } from '../station/dossierPro';
import { traduire } from '../services/langue';
import {
  avecCourrierRecu,
  avecLigneEnregistree,
  avecRdvCopie,
  sansCourrierRecu,
  sansLigne,
} from './operations';
import type { Cadre } from './useCadre';

export function useOperations(cadre: Cadre) {
  const { setDossier, setDialogueRevenu, setEditeurCourrier, appliquerPro, refPro, services } = cadre;
  const env = services.env;

  const enregistrerLigne = useCallback(
    (ligne: LigneJournal, garderOuvert: boolean) => {
      setDossier((d) => avecLigneEnregistree(d, ligne, env));
      if (!garderOuvert) setDialogueRevenu({ ouvert: false, ligne: null });
    },
    [setDossier, setDialogueRevenu, env],
  );

  const supprimerLigne = useCallback(
    async (idLigne: string) => {
      const oui = await confirmer(traduire('coque.suppRevenuMsg'), {
        titre: traduire('coque.suppRevenuTitre'),
        ok: traduire('coque.suppRevenuOk'),
        annuler: traduire('coque.suppRevenuAnnuler'),
      });
      if (oui) setDossier((d) => sansLigne(d, idLigne));
    },
    [setDossier],
  );

  const fermerEditeur = useCallback(
    () => setEditeurCourrier({ ouvert: false, courrier: null }),
    [setEditeurCourrier],
  );
  const enregistrerCourrierRecu = useCallback(
    (courrier: Inconnu) => {
      setDossier((d) => avecCourrierRecu(d, courrier, env));
      fermerEditeur();
    },
    [setDossier, fermerEditeur, env],
  );
  const supprimerCourrierRecu = useCallback(
    (id: string) => {
      setDossier((d) => sansCourrierRecu(d, id));
      fermerEditeur();
    },
    [setDossier, fermerEditeur],
  );

  /** Copies an appointment of a record's calendar into the workspace; true once saved there. */
  const envoyerRdvVersPro = useCallback(
    (rdv: unknown): boolean => {
      const espace = refPro.current;
      if (!espace) return false;
      const avec = avecRdvCopie(espace, rdv, env);
      if (!avec) return false;
      const neuf = normaliserDossier({ ...avec, pro: true, id: idDossierPro }, env);
      return appliquerPro(neuf);
    },
    [refPro, appliquerPro, env],
  );

  return {
    enregistrerLigne,
    supprimerLigne,
    enregistrerCourrierRecu,
    supprimerCourrierRecu,
    fermerEditeur,
    envoyerRdvVersPro,
  };
}

export type Operations = ReturnType<typeof useOperations>;
