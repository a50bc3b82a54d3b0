// The frame's file actions: imports into the open record and into the list, the
// portfolio import, the way back to the version kept before an import, and the JSON
// export. Each intake waits for the user (questions, health triage) and then lays its
// result onto the latest list, never onto the one it started from.

import { useCallback, useMemo, useState } from 'react';
import { confirmer } from '../design/confirmation';
import { versionApp } from '../design/constantes';
import { instant } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { chargerDansListe, importerSurDossierOuvert, type ContexteAccueil } from '../persistance/accueil';
import { ecrireDossier, lireAvant, oublierAvant } from '../persistance/dossiers';
import { exporterDossierComplet, exporterDossierPersonnel } from '../persistance/exportsComplets';
import { extrairePersonne } from '../persistance/liensPieces';
import type { TriSante } from '../persistance/importation';
import { telechargerFichier } from '../persistance/telechargement';
import {
  deposerDansListe,
  entrantsPortefeuille,
  idReconnecte,
  integrerPortefeuille,
  messagePortefeuille,
  regressionsPortefeuille,
  texteCoque,
  versionAvant,
} from './accueilCadre';
import type { ActionsFichier, ResultatImport } from '../services/contexteEcran';
import { contenuExportJson, nomExportJson } from './exports';
import { estArchiveReel } from './miseAJour';
import type { Cadre } from './useCadre';
import { ecrituresTerminees } from '../persistance/stockageNatif';

/** The health triage waiting for the user. */
export interface DemandeTri {
  readonly tri: TriSante;
  readonly resoudre: (ecartes: ReadonlySet<number> | null) => void;
}

export function useFichier(cadre: Cadre) {
  const { refListe, appliquerDossiers, services, setAssistantOuvert, setPro, setOnglet, refOnglet } = cadre;
  const { stockage, env } = services;
  const [demandeTri, setDemandeTri] = useState<DemandeTri | null>(null);

  const contexteAccueil = useMemo<ContexteAccueil>(
    () => ({
      confirmer: (question, options) => confirmer(question, options),
      trierSante: (tri) =>
        new Promise((resoudre) =>
          setDemandeTri({
            tri,
            resoudre: (ecartes) => {
              setDemandeTri(null);
              resoudre(ecartes);
            },
          }),
        ),
      stockage,
      env,
    }),
    [stockage, env],
  );

  /** Shows a record brought in: the record view, on the screen shown, or its dashboard from the station. */
  const ouvrirRecu = useCallback(
    (dossiers: Dossier[], actif: number) => {
      const depuisStation = refListe.current.actif === null || cadre.refModePro.current;
      setAssistantOuvert(false);
      setPro(false);
      appliquerDossiers(dossiers, actif);
      if (depuisStation) setOnglet('dashboard');
      else setOnglet(refOnglet.current);
    },
    [refListe, cadre.refModePro, setAssistantOuvert, setPro, appliquerDossiers, setOnglet, refOnglet],
  );

  const importerDansDossierOuvert = useCallback(
    async (fichier: File): Promise<ResultatImport | undefined> => {
      const depart = refListe.current;
      const ouvert = depart.actif === null ? null : depart.dossiers[depart.actif];
      if (ouvert && estArchiveReel(ouvert)) return undefined;
      const issue = await importerSurDossierOuvert(depart, fichier, contexteAccueil);
      if (!issue.change) return { ok: false, texte: issue.message };
      const recu = issue.dossiers[issue.actif];
      const dernier = refListe.current;
      const place = deposerDansListe(dernier.dossiers, recu, (ouvert?.id as string | undefined) ?? null);
      appliquerDossiers(place.dossiers, place.actif);
      return { ok: true, texte: issue.message };
    },
    [refListe, contexteAccueil, appliquerDossiers],
  );

  const accueillirFichier = useCallback(
    async (fichier: File): Promise<string | void> => {
      const issue = await chargerDansListe(refListe.current, fichier, contexteAccueil);
      if (!issue.change) return issue.message;
      const recu = issue.dossiers[issue.actif];
      const dernier = refListe.current.dossiers;
      const place = deposerDansListe(dernier, recu, idReconnecte(dernier, recu));
      ouvrirRecu(place.dossiers, place.actif);
      return issue.message;
    },
    [refListe, contexteAccueil, ouvrirRecu],
  );

  const importerPortefeuille = useCallback(
    async (dossiers: readonly Dossier[], ignores: number): Promise<string> => {
      const entrants = entrantsPortefeuille(dossiers);
      if (entrants.length === 0) return texteCoque('msgPortefeuilleVide');
      const n = regressionsPortefeuille(refListe.current.dossiers, entrants);
      if (n > 0) {
        const oui = await confirmer(texteCoque('pfRegressionMsg', { n }), {
          titre: texteCoque('pfRegressionTitre'),
          ok: texteCoque('pfRegressionOk'),
          annuler: texteCoque('pfRegressionNon'),
        });
        if (!oui) return texteCoque('impAnnule');
      }
      const { dossiers: liste, actif } = refListe.current;
      const bilan = integrerPortefeuille(liste, entrants, (id, d) => ecrireDossier(id, d, stockage), env);
      appliquerDossiers(bilan.dossiers, actif);
      // Inside the shell the records reach the disk after this: the message waits for them.
      const compte = (await ecrituresTerminees(stockage))
        ? bilan
        : {
            ...bilan,
            ajoutes: 0,
            misAJour: 0,
            nonEnregistres: bilan.nonEnregistres + bilan.ajoutes + bilan.misAJour,
          };
      if (compte.nonEnregistres > 0) cadre.marquerSauveRefuse();
      return messagePortefeuille(compte, ignores);
    },
    [refListe, appliquerDossiers, stockage, env, cadre],
  );

  const restaurerAvantImport = useCallback(async (): Promise<ResultatImport> => {
    const { dossiers, actif } = refListe.current;
    const ouvert = actif === null ? null : dossiers[actif];
    const id = typeof ouvert?.id === 'string' ? ouvert.id : '';
    const avant = versionAvant(ouvert, id ? lireAvant(id, stockage) : null, env);
    if (!avant.ok) return { ok: false, texte: avant.texte };
    const place = deposerDansListe(dossiers, avant.dossier, id);
    // The kept version goes only once the record that replaces it is saved.
    if (!appliquerDossiers(place.dossiers, place.actif))
      return { ok: false, texte: texteCoque('restNonEnregistre') };
    oublierAvant(id, stockage);
    return { ok: true, texte: texteCoque('restFait') };
  }, [refListe, appliquerDossiers, stockage, env]);

  const exporterDossierJson = useCallback(async (): Promise<{ ok: boolean; nom?: string }> => {
    const { dossiers, actif } = refListe.current;
    const ouvert = actif === null ? null : dossiers[actif];
    if (!ouvert) return { ok: false };
    try {
      const nom = nomExportJson(ouvert, instant(env));
      telechargerFichier(nom, contenuExportJson(ouvert, versionApp), 'application/json');
      return { ok: true, nom };
    } catch {
      return { ok: false };
    }
  }, [refListe, env]);

  const ouvert = cadre.dossierOuvert;
  const idOuvert = typeof ouvert?.id === 'string' ? ouvert.id : '';
  // Read only for the file screen: the kept version is a whole record to parse.
  const photoDisponible = useMemo(
    () => cadre.onglet === 'fichier' && idOuvert !== '' && lireAvant(idOuvert, stockage) !== null,
    // The revision changes with every save, restores included.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [cadre.onglet, idOuvert, stockage, ouvert?.revision],
  );

  const actions: Omit<ActionsFichier, 'sauvegarde'> = {
    onExporter: exporterDossierJson,
    onImporter: importerDansDossierOuvert,
    // The open record read when the button is pressed, as the JSON export does.
    onExporterComplet: () => {
      const { dossiers, actif } = refListe.current;
      const d = actif === null ? null : dossiers[actif];
      return d ? exporterDossierComplet(d, versionApp, env) : Promise.resolve({ ok: false });
    },
    onPreparerVolet: (membreId, enPlus) => {
      const { dossiers, actif } = refListe.current;
      const d = actif === null ? null : dossiers[actif];
      if (!d) return Promise.resolve({ ok: false });
      return exporterDossierPersonnel(d, extrairePersonne(d, membreId, { enPlus, env }), versionApp, env);
    },
    onRestaurerAvantImport: restaurerAvantImport,
    photoDisponible,
    accueillir: accueillirFichier,
  };
  return { actions, demandeTri, importerPortefeuille };
}
