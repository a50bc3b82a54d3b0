// State of the share composer while it is open: the chosen recipient, its ticks, its
// trace choice, the files left out, the open file lists, the add form and the removal
// selection. Closing the composer drops all of it.

import { useMemo, useRef, useState } from 'react';
import type { CatalogueExtrait } from './catalogue';
import { basculerLigne, cochesDepart } from './compositeur';
import type { DestinatairePartage } from './extrait';

export type Exclusions = Readonly<Record<string, readonly string[]>>;

export interface EntreesCompositeur {
  catalogue: CatalogueExtrait;
  destinataires: readonly DestinatairePartage[];
  parDefaut: (d: DestinatairePartage) => readonly string[];
  raison: (d: DestinatairePartage, id: string) => string | null;
  apercu: (d: DestinatairePartage, coches: readonly string[], exclusions: Exclusions) => CatalogueExtrait;
  onCreer: (
    d: DestinatairePartage,
    coches: readonly string[],
    exclusions: Exclusions,
    trace: boolean,
  ) => string | Promise<string>;
  onAjouter: (nom: string, employeur: boolean, trace: boolean) => DestinatairePartage;
  onRetirer: (cles: readonly string[]) => void;
  memo: Readonly<Record<string, readonly string[]>>;
  traceDe: (d: DestinatairePartage) => boolean;
}

export interface FormulaireAjout {
  nom: string;
  employeur: boolean;
  trace: boolean;
  erreur: boolean;
}

interface Choix {
  destinataire: DestinatairePartage;
  coches: string[];
  trace: boolean;
  exclusions: Record<string, string[]>;
  ouverts: ReadonlySet<string>;
  statut: string;
}

export function useCompositeur(e: EntreesCompositeur) {
  const depart = (d: DestinatairePartage): Choix => ({
    destinataire: d,
    coches: cochesDepart(d, e.catalogue, e.memo, e.parDefaut, e.raison),
    trace: e.traceDe(d),
    exclusions: {},
    ouverts: new Set(),
    statut: '',
  });
  const [choix, setChoix] = useState<Choix>(() => depart(e.destinataires[0]));
  const [enCours, setEnCours] = useState(false);
  const creation = useRef(false);
  const [ajout, setAjout] = useState<FormulaireAjout | null>(null);
  const [retrait, setRetrait] = useState<ReadonlySet<string> | null>(null);

  // The chosen recipient as the list now holds it (it may have been removed meanwhile).
  const destinataire = e.destinataires.find((d) => d.cle === choix.destinataire.cle) ?? choix.destinataire;
  const apercu = useMemo(
    () => e.apercu(destinataire, choix.coches, choix.exclusions),
    // The preview depends on the choice only; `apercu` is the screen's, stable while it is shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [destinataire, choix.coches, choix.exclusions],
  );

  const choisir = (d: DestinatairePartage) => setChoix(depart(d));

  return {
    destinataire,
    coches: choix.coches,
    trace: choix.trace,
    exclusions: choix.exclusions,
    ouverts: choix.ouverts,
    statut: choix.statut,
    apercu,
    enCours,
    ajout,
    retrait,
    choisir,
    basculer: (id: string) => setChoix((c) => ({ ...c, coches: basculerLigne(c.coches, id, e.catalogue) })),
    basculerListe: (id: string) =>
      setChoix((c) => {
        const ouverts = new Set(c.ouverts);
        if (!ouverts.delete(id)) ouverts.add(id);
        return { ...c, ouverts };
      }),
    basculerFichier: (ligne: string, fichier: string) =>
      setChoix((c) => {
        const avant = c.exclusions[ligne] ?? [];
        const apres = avant.includes(fichier) ? avant.filter((f) => f !== fichier) : [...avant, fichier];
        return { ...c, exclusions: { ...c.exclusions, [ligne]: apres } };
      }),
    setTrace: (trace: boolean) => setChoix((c) => ({ ...c, trace })),
    /** Creates the file; a second click while one is being made does nothing. */
    creer: async () => {
      if (creation.current) return;
      creation.current = true;
      setEnCours(true);
      const pour = destinataire;
      try {
        const statut = await e.onCreer(pour, choix.coches, choix.exclusions, choix.trace);
        setChoix((c) => (c.destinataire.cle === pour.cle ? { ...c, statut } : c));
      } catch {
        // Nothing is said: the button comes back and the person may try again.
      } finally {
        creation.current = false;
        setEnCours(false);
      }
    },
    ouvrirAjout: () => setAjout({ nom: '', employeur: false, trace: false, erreur: false }),
    modifierAjout: (m: Partial<FormulaireAjout>) => setAjout((a) => (a ? { ...a, ...m, erreur: false } : a)),
    annulerAjout: () => setAjout(null),
    /** The new recipient, or null when the name is blank (the form then says so). */
    confirmerAjout: (): DestinatairePartage | null => {
      if (!ajout) return null;
      const nom = ajout.nom.trim();
      if (nom === '') {
        setAjout({ ...ajout, erreur: true });
        return null;
      }
      const nouveau = e.onAjouter(nom, ajout.employeur, ajout.trace);
      setAjout(null);
      choisir(nouveau);
      return nouveau;
    },
    commencerRetrait: () => setRetrait(new Set()),
    basculerRetrait: (cle: string) =>
      setRetrait((r) => {
        if (!r) return r;
        const s = new Set(r);
        if (!s.delete(cle)) s.add(cle);
        return s;
      }),
    annulerRetrait: () => setRetrait(null),
    confirmerRetrait: () => {
      if (!retrait) return;
      const cles = [...retrait];
      e.onRetirer(cles);
      setRetrait(null);
      if (cles.includes(destinataire.cle)) {
        const premier = e.destinataires.find((d) => !cles.includes(d.cle));
        if (premier) choisir(premier);
      }
    },
  };
}

export type EtatCompositeur = ReturnType<typeof useCompositeur>;
