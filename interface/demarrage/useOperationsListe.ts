// Operations on the list of records itself: a record created from the wizard, a
// record deleted into the bin (through the delete dialog for a real one), the bin
// and its restore. Each reads the latest list after every wait.

import { useCallback, useState } from 'react';
import { confirmer } from '../design/confirmation';
import { identifierDossier } from '../modele/dossier';
import { instant } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import {
  listerCorbeille,
  restaurerDeCorbeille,
  viderCorbeille,
  type EntreeCorbeille,
} from '../persistance/corbeille';
import { ecrireDossier, leverTombe } from '../persistance/dossiers';
import { prefixeDossier } from '../services/cles';
import { retirerCle } from '../services/stockage';
import { estStockageNatif } from '../persistance/stockageNatif';
import { supprimerDossier } from '../persistance/suppression';
import { traduire } from '../services/langue';
import { indexApresRetrait } from './miseAJour';
import type { Cadre } from './useCadre';

export function useOperationsListe(cadre: Cadre, apresCreation: () => void) {
  const {
    refListe,
    refIllisibles,
    definirListe,
    appliquerDossiers,
    services,
    ouvrirDossier,
    afficherMessage,
  } = cadre;
  const { stockage, env } = services;
  const maintenant = useCallback(() => instant(env).getTime(), [env]);

  /** The index whose delete dialog is open. */
  const [suppression, setSuppression] = useState<number | null>(null);
  const [corbeille, setCorbeille] = useState<{ ouverte: boolean; message: string | null }>({
    ouverte: false,
    message: null,
  });
  const [entreesCorbeille, setEntreesCorbeille] = useState<EntreeCorbeille[]>(() =>
    listerCorbeille(maintenant(), stockage),
  );
  const rafraichirCorbeille = useCallback(
    () => setEntreesCorbeille(listerCorbeille(maintenant(), stockage)),
    [maintenant, stockage],
  );

  const creerDepuisAssistant = useCallback(
    (dossier: Dossier) => {
      cadre.setAssistantOuvert(false);
      let neuf: Dossier;
      try {
        neuf = identifierDossier(normaliserDossier(dossier, env), env);
      } catch {
        return;
      }
      const { dossiers } = refListe.current;
      appliquerDossiers([...dossiers, neuf], dossiers.length);
      ouvrirDossier(dossiers.length, 'profil');
      apresCreation();
    },
    [cadre, env, refListe, appliquerDossiers, ouvrirDossier, apresCreation],
  );

  /** Deletes the record at an index: a real one goes into the bin first. */
  const supprimerA = useCallback(
    async (index: number) => {
      setSuppression(null);
      const { dossiers, actif } = refListe.current;
      const dossier = dossiers[index];
      if (!dossier) return;
      const id =
        dossier.demo !== true && typeof dossier.id === 'string' && dossier.id !== '' ? dossier.id : null;
      if (id === null) {
        definirListe(
          dossiers.filter((_, i) => i !== index),
          indexApresRetrait(actif, index),
        );
        return;
      }
      const resultat = await supprimerDossier(dossiers, actif, index, {
        illisibles: refIllisibles.current,
        maintenant: maintenant(),
        stockage,
      });
      if (!resultat.ok) {
        afficherMessage(resultat.message);
        return;
      }
      rafraichirCorbeille();
      // The list may have changed while the mirror was written: the deletion applies to the latest.
      const dernier = refListe.current;
      const i = dernier.dossiers.findIndex((d) => d.id === id);
      if (i < 0) return;
      appliquerDossiers(
        dernier.dossiers.filter((_, j) => j !== i),
        indexApresRetrait(dernier.actif, i),
      );
    },
    [
      refListe,
      refIllisibles,
      definirListe,
      appliquerDossiers,
      maintenant,
      stockage,
      afficherMessage,
      rafraichirCorbeille,
    ],
  );

  /** From the station: a demonstration goes at once, a real record asks first. */
  const demanderSuppression = useCallback(
    (index: number, estDemo: boolean) => {
      if (estDemo) void supprimerA(index);
      else if (refListe.current.dossiers[index]) setSuppression(index);
    },
    [supprimerA, refListe],
  );

  const ouvrirCorbeille = useCallback(() => {
    rafraichirCorbeille();
    setCorbeille({ ouverte: true, message: null });
  }, [rafraichirCorbeille]);
  const fermerCorbeille = useCallback(() => setCorbeille({ ouverte: false, message: null }), []);
  const dire = (message: string) => setCorbeille((c) => ({ ...c, message }));

  const restaurerDepuisCorbeille = useCallback(
    (id: string) => {
      const { dossiers } = refListe.current;
      if (dossiers.some((d) => d.demo !== true && d.id === id)) {
        dire(traduire('corbeille.msgDejaLa'));
        return;
      }
      // The record is written before its entry leaves the bin: on a full storage the entry
      // could not be put back, and the record would be lost.
      const entree = listerCorbeille(maintenant(), stockage).find((e) => e.id === id);
      if (!entree) {
        rafraichirCorbeille();
        return;
      }
      let dossier: Dossier;
      try {
        dossier = identifierDossier(normaliserDossier({ ...entree.dossier, demo: false }, env), env);
      } catch {
        dire(traduire('corbeille.msgEchec'));
        return;
      }
      if (!ecrireDossier(String(dossier.id), dossier, stockage)) {
        rafraichirCorbeille();
        dire(traduire('corbeille.msgEchec'));
        return;
      }
      const sortirDeCorbeille = () => {
        restaurerDeCorbeille(id, maintenant(), stockage);
        rafraichirCorbeille();
        leverTombe(String(dossier.id), stockage);
        const dernier = refListe.current;
        appliquerDossiers([...dernier.dossiers, dossier], dernier.actif);
        dire(
          traduire('corbeille.msgRestaure', {
            nom: typeof dossier.libelle === 'string' ? dossier.libelle : '',
          }),
        );
      };
      // Inside the shell the record reaches the disk after this: it leaves the bin only
      // once written there.
      if (!estStockageNatif(stockage)) return sortirDeCorbeille();
      void stockage.vider().then((ecrit) => {
        if (ecrit) return sortirDeCorbeille();
        retirerCle(stockage, prefixeDossier + String(dossier.id));
        dire(traduire('corbeille.msgEchec'));
      });
    },
    [refListe, maintenant, stockage, rafraichirCorbeille, env, appliquerDossiers],
  );

  const viderLaCorbeille = useCallback(async () => {
    const oui = await confirmer(traduire('corbeille.confViderMsg'), {
      titre: traduire('corbeille.confViderTitre'),
      ok: traduire('corbeille.btnVider'),
      annuler: traduire('commun.annuler'),
    });
    if (!oui) return;
    viderCorbeille(stockage);
    setEntreesCorbeille([]);
    dire(traduire('corbeille.msgVidee'));
  }, [stockage]);

  return {
    creerDepuisAssistant,
    suppression,
    annulerSuppression: () => setSuppression(null),
    demanderSuppression,
    supprimerA,
    corbeille,
    entreesCorbeille,
    ouvrirCorbeille,
    fermerCorbeille,
    restaurerDepuisCorbeille,
    viderLaCorbeille,
  };
}

export type OperationsListe = ReturnType<typeof useOperationsListe>;
