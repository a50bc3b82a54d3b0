// The frame's state: the records of this device, which one is open, the workspace
// record and mode, the screen, and the one update path every change goes through.
// The latest records and the latest {records, open index} are also kept in
// references, which event listeners and the later steps of asynchronous operations
// read instead of a copy taken when they started.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { cleDossierCoffre, libelleOuDossier, migrerCoffreParId } from '../services/pontNatif';
import { instant } from '../modele/horloge';
import type { Dossier, LigneJournal } from '../modele/types';
import { chargerDossiers, enregistrerDossiers } from '../persistance/dossiers';
import { prendreInstantane } from '../persistance/instantanes';
import { miroirEspaceDurable, restaurerEspaceDurable } from '../persistance/miroir';
import { estStockageNatif } from '../persistance/stockageNatif';
import { useEtatStockage } from '../persistance/useEtatStockage';
import { lireOptionsArchives, type OptionsArchives } from '../persistance/reglages';
import { chargerDossierPro, enregistrerDossierPro } from '../station/dossierPro';
import type { IdEcran, IntentionCourrier } from './contexteEcran';
import { ecrireAcceptation, lireAcceptation } from '../partage/acceptation';
import {
  appliquerChangement,
  appliquerChangementPro,
  corrigerEcran,
  dureeToast,
  listeApresChargement,
  refusASignaler,
  refusModification,
  remplacerA,
  type RaisonRefus,
} from './miseAJour';
import { planifierMiroir, type PlanMiroir } from './planMiroir';
import type { ServicesCadre } from './servicesCadre';
import { traduire } from '../services/langue';

export interface ListeOuverte {
  readonly dossiers: Dossier[];
  readonly actif: number | null;
}

/** The entry dialog: the line edited, or null for a new line. */
export interface EtatDialogueRevenu {
  readonly ouvert: boolean;
  readonly ligne: LigneJournal | null;
}

/** The received-mail editor: the letter edited, or null for a new one. */
export interface EtatEditeurCourrier {
  readonly ouvert: boolean;
  readonly courrier: Record<string, unknown> | null;
}

function moisCourant(services: ServicesCadre) {
  const d = instant(services.env);
  return { annee: d.getFullYear(), mois: d.getMonth() };
}

/** The label of a real record changed: its vault folder follows it, found by the record's id. */
function suivreLibelle(ancien: Dossier, neuf: Dossier): void {
  if (neuf.demo === true || typeof neuf.id !== 'string' || neuf.id === '') return;
  const libelle = typeof neuf.libelle === 'string' ? neuf.libelle.trim() : '';
  if (libelle === '' || libelle === (typeof ancien.libelle === 'string' ? ancien.libelle.trim() : '')) return;
  void migrerCoffreParId(neuf.id, cleDossierCoffre(neuf), libelleOuDossier(ancien));
}

export function useCadre(services: ServicesCadre) {
  const { stockage, env } = services;
  const maintenant = useCallback(() => instant(env).getTime(), [env]);

  // ------------------------------------------------------------------ records
  const [liste, setListe] = useState<ListeOuverte>({ dossiers: [], actif: null });
  const refListe = useRef(liste);
  const [illisibles, setIllisibles] = useState<string[]>([]);
  const refIllisibles = useRef<string[]>([]);
  const [sauveRefuse, setSauveRefuse] = useState(false);
  const [charge, setCharge] = useState(false);

  // ------------------------------------------------------------------ workspace
  const [dossierPro, setDossierProEtat] = useState<Dossier>(() => chargerDossierPro(stockage, env));
  const refPro = useRef(dossierPro);
  const [sauveRefusePro, setSauveRefusePro] = useState(false);
  const [pro, setProEtat] = useState(false);
  const refModePro = useRef(false);

  // ------------------------------------------------------------------ view
  const [onglet, setOngletEtat] = useState<IdEcran>('dashboard');
  const refOnglet = useRef<IdEcran>('dashboard');
  const [periode, setPeriode] = useState(() => moisCourant(services));
  const [docEnEvidence, setDocEnEvidence] = useState<string | null>(null);
  const [bandeauxMasques, setBandeauxMasques] = useState<ReadonlySet<IdEcran>>(new Set());
  const [assistantOuvert, setAssistantOuvert] = useState(false);
  const [centimes, setCentimes] = useState(true);
  const [dialogueRevenu, setDialogueRevenu] = useState<EtatDialogueRevenu>({ ouvert: false, ligne: null });
  const [editeurCourrier, setEditeurCourrier] = useState<EtatEditeurCourrier>({
    ouvert: false,
    courrier: null,
  });
  const [intentionCourrier, setIntentionCourrier] = useState<IntentionCourrier | null>(null);
  const [conditionsAcceptees, setConditionsAcceptees] = useState(() => lireAcceptation(stockage));
  const [optionsArchives, setOptionsArchives] = useState<OptionsArchives>(() =>
    lireOptionsArchives(stockage),
  );
  const [toast, setToast] = useState('');
  const refDernierRefus = useRef<number | null>(null);

  // ------------------------------------------------------------------ the mirror
  // Inside the shell, storage writes each change itself: what is left to do when the
  // window goes is to wait for the writes under way.
  const etatStockage = useEtatStockage(stockage);
  const plan = useMemo<PlanMiroir>(
    () =>
      estStockageNatif(stockage)
        ? { demander() {}, vider: () => stockage.vider().then(() => undefined), arreter() {} }
        : planifierMiroir(
            () => miroirEspaceDurable(stockage),
            services.delaiMiroir,
            services.attenteMaxMiroir,
            maintenant,
          ),
    [stockage, services.delaiMiroir, services.attenteMaxMiroir, maintenant],
  );
  useEffect(() => () => plan.arreter(), [plan]);

  // ------------------------------------------------------------------ start
  useEffect(() => {
    let vivant = true;
    void (async () => {
      try {
        await restaurerEspaceDurable(stockage);
      } catch {
        // storage is read as it is
      }
      if (!vivant) return;
      const lus = chargerDossiers(stockage, env);
      refIllisibles.current = lus.illisibles;
      setIllisibles(lus.illisibles);
      // On a slow machine the user may already have created, imported or opened a record
      // while the mirror was read: it stays, and stays open.
      refListe.current = listeApresChargement(lus.dossiers, refListe.current);
      setListe(refListe.current);
      const espace = chargerDossierPro(stockage, env);
      refPro.current = espace;
      setDossierProEtat(espace);
      setOptionsArchives(lireOptionsArchives(stockage));
      setCharge(true);
    })();
    return () => {
      vivant = false;
    };
  }, [stockage, env]);

  // ------------------------------------------------------------------ list changes
  /** Sets the records without saving: demonstration lists, opening and closing. */
  const definirListe = useCallback((dossiers: Dossier[], actif: number | null) => {
    refListe.current = { dossiers, actif };
    setListe(refListe.current);
  }, []);

  /** The one way a new list takes effect: state, save of the open record and the index, mirror, snapshot. */
  const appliquerDossiers = useCallback(
    (dossiers: Dossier[], actif: number | null) => {
      definirListe(dossiers, actif);
      const ok = enregistrerDossiers(dossiers, actif, refIllisibles.current, stockage);
      setSauveRefuse(!ok);
      plan.demander();
      if (actif !== null && dossiers[actif]) {
        try {
          prendreInstantane(dossiers[actif], { now: maintenant() }, stockage);
        } catch {
          // a snapshot that fails is simply not taken
        }
      }
      return ok;
    },
    [definirListe, stockage, plan, maintenant],
  );

  /** Replaces the workspace record and saves it under its own key; false when the save failed. */
  const appliquerPro = useCallback(
    (espace: Dossier, options: { instantane?: boolean } = {}): boolean => {
      refPro.current = espace;
      setDossierProEtat(espace);
      const ok = enregistrerDossierPro(espace, stockage);
      setSauveRefusePro(!ok);
      if (!ok) return false;
      plan.demander();
      if (options.instantane !== false) {
        try {
          prendreInstantane(espace, { now: maintenant() }, stockage);
        } catch {
          // ignored
        }
      }
      return true;
    },
    [stockage, plan, maintenant],
  );

  // ------------------------------------------------------------------ refusals
  const signalerRefus = useCallback(
    (cle: string) => {
      const t = maintenant();
      if (!refusASignaler(refDernierRefus.current, t)) return;
      refDernierRefus.current = t;
      setToast(traduire(cle));
    },
    [maintenant],
  );
  useEffect(() => {
    if (!toast) return;
    const minuteur = setTimeout(() => setToast(''), dureeToast);
    return () => clearTimeout(minuteur);
  }, [toast]);

  /** The refusal reason of the moment for the open record, read from the latest state. */
  const raisonRefus = useCallback((): RaisonRefus | null => {
    const { dossiers, actif } = refListe.current;
    return refusModification(actif === null ? undefined : dossiers[actif], refModePro.current);
  }, []);

  // ------------------------------------------------------------------ the update path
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
    [appliquerPro, appliquerDossiers, signalerRefus, env],
  );

  // ------------------------------------------------------------------ mode and screen
  const setOnglet = useCallback((id: IdEcran) => {
    refOnglet.current = id;
    setOngletEtat(id);
    if (id !== 'documents') setDocEnEvidence(null);
  }, []);
  const setPro = useCallback((valeur: boolean) => {
    refModePro.current = valeur;
    setProEtat(valeur);
  }, []);

  // Each mode has its screens: a screen of the other mode is corrected once shown.
  useEffect(() => {
    const corrige = corrigerEcran(pro, onglet);
    if (corrige !== onglet) setOnglet(corrige);
  }, [pro, onglet, setOnglet]);

  const ouvrirDossier = useCallback(
    (index: number, ecran: IdEcran = 'dashboard') => {
      const { dossiers } = refListe.current;
      if (!dossiers[index]) return;
      setAssistantOuvert(false);
      setPro(false);
      definirListe(dossiers, index);
      setOnglet(ecran);
    },
    [definirListe, setOnglet, setPro],
  );

  /** Back to the station: the record closes, the workspace is left on its dashboard. */
  const allerAccueil = useCallback(() => {
    const { dossiers } = refListe.current;
    setAssistantOuvert(false);
    if (refModePro.current) setPro(false);
    definirListe(dossiers, null);
    setOnglet('dashboard');
  }, [definirListe, setOnglet, setPro]);

  const ouvrirPro = useCallback(
    (ecran: IdEcran = 'pro') => {
      const { dossiers } = refListe.current;
      setAssistantOuvert(false);
      definirListe(dossiers, null);
      setPro(true);
      setOnglet(corrigerEcran(true, ecran));
    },
    [definirListe, setOnglet, setPro],
  );

  const accepterConditions = useCallback(() => {
    ecrireAcceptation(stockage);
    setConditionsAcceptees(true);
  }, [stockage]);

  const setAnnee = useCallback((annee: number) => setPeriode((p) => ({ ...p, annee })), []);
  const setMois = useCallback((mois: number) => setPeriode((p) => ({ ...p, mois })), []);

  const dossierOuvert = liste.actif === null ? null : (liste.dossiers[liste.actif] ?? null);
  const dossierCourant = pro ? dossierPro : dossierOuvert;

  return {
    services,
    // state
    charge,
    dossiers: liste.dossiers,
    actif: liste.actif,
    illisibles,
    /** The last save failed, or the shell could not write it. */
    sauveRefuse: (pro ? sauveRefusePro : sauveRefuse) || etatStockage === 'echec',
    /** The shell is writing the last change: it is not saved yet. */
    sauveEnCours: etatStockage === 'enCours',
    /** The last save of the workspace record failed. */
    sauveRefusePro,
    pro,
    dossierPro,
    dossierOuvert,
    dossierCourant,
    onglet,
    annee: periode.annee,
    mois: periode.mois,
    docEnEvidence,
    bandeauxMasques,
    assistantOuvert,
    centimes,
    dialogueRevenu,
    editeurCourrier,
    intentionCourrier,
    conditionsAcceptees,
    optionsArchives,
    toast,
    // references
    refListe,
    refPro,
    refModePro,
    refOnglet,
    refIllisibles,
    // actions
    plan,
    definirListe,
    appliquerDossiers,
    appliquerPro,
    /** A write made outside `appliquerDossiers` failed: the header says so until the next good save. */
    marquerSauveRefuse: () => setSauveRefuse(true),
    setDossier,
    raisonRefus,
    signalerRefus,
    /** Shows a message at the foot of the window (not throttled). */
    afficherMessage: setToast,
    setOnglet,
    setPro,
    ouvrirDossier,
    ouvrirPro,
    allerAccueil,
    setAnnee,
    setMois,
    setDocEnEvidence,
    setBandeauxMasques,
    setAssistantOuvert,
    setCentimes,
    setDialogueRevenu,
    setEditeurCourrier,
    setIntentionCourrier,
    accepterConditions,
    setOptionsArchives,
  };
}

export type Cadre = ReturnType<typeof useCadre>;
