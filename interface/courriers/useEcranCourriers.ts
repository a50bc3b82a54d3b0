// State of the letters screen: the view, the letter in progress, the save-as-template
// proposal, and every action that reads or writes the record through the frame.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { IntentionCourrier, Modificateur } from '../services/contexteEcran';
import { nomsMois, traduire } from '../services/langue';
import { marqueProduit, nomCourtProduit } from '../services/marqueProduit';
import { confirmer } from '../design/confirmation';
import { estObjet, type Objet } from '../modele/commun';
import { instant, type Environnement } from '../modele/horloge';
import type { Dossier, Inconnu, PieceCoffre, Profil, Reglages } from '../modele/types';
import { htmlLettre, sansMarqueurs, type EnteteLettre } from './corpsLettre';
import { imprimerHtml } from './impression';
import { entreeJournal, nomDestinataireLettre, type LettreConsignee } from './journalCourriers';
import {
  PREFIXE_PERSO,
  ajouterPiece,
  appliquerModelePerso,
  appliquerMotif,
  basculerOption,
  basculerPiece,
  coordonneesEnTete,
  enteteLettre,
  fichierTrace,
  lettreDeIntention,
  lettreRefaite,
  lettreReutilisee,
  lettreVide,
  modelePersoDe,
  nomDestinataireAffiche,
  rafraichirLettre,
  sourceDiscordante,
  texteCopieLettre,
  traceCourrier,
  valeursDe,
  type ContexteLettre,
} from './lettreEnCours';
import { libelleDestinataire, libelleMotif, rangContactDestinataire, type Lettre } from './lettres';
import { destinataireLettre } from './modelesLettres';
import { lireModeles, versModele, type ModeleCourrier } from './modelesPerso';
import type { PropositionModele } from './ModelesCourriers';

export type VueCourriers = 'choix' | 'modeles' | 'journal' | 'nouveau';

export interface OptionsEcranCourriers {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  setCourriersEnvoyes: Modificateur<Inconnu[]>;
  setCoffre: Modificateur<PieceCoffre[]>;
  setReglages: Modificateur<Reglages>;
  setModelesCourriers: Modificateur<Inconnu[]>;
  /** A letter asked for by another screen, and the function that clears it. */
  intention: IntentionCourrier | null;
  effacerIntention: () => void;
  /** The month selected by the frame; `mois` counts from 0. */
  annee: number;
  mois: number;
  lectureSeule: boolean;
  env?: Environnement;
}

const liste = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** Writes both clipboard formats when the web view can; else the plain text. Failures are ignored. */
async function copierLettre(texte: string, html: string): Promise<void> {
  const pp = globalThis.navigator?.clipboard;
  if (!pp) return;
  try {
    if (typeof ClipboardItem === 'function' && typeof pp.write === 'function') {
      await pp.write([
        new ClipboardItem({
          'text/plain': new Blob([texte], { type: 'text/plain' }),
          'text/html': new Blob([html], { type: 'text/html' }),
        }),
      ]);
      return;
    }
  } catch {
    // the plain text alone comes next
  }
  try {
    await pp.writeText(texte);
  } catch {
    // nothing to report: no confirmation is shown either way
  }
}

export function useEcranCourriers(o: OptionsEcranCourriers) {
  const { dossier, env } = o;
  const [vue, setVue] = useState<VueCourriers>('choix');
  const [lettre, setLettre] = useState<Lettre | null>(null);
  const [proposition, setProposition] = useState<PropositionModele | null>(null);
  const [avertPiece, setAvertPiece] = useState<string | null>(null);
  // A contact field written into the profile refreshes the letter once the record has it.
  const rafraichirApres = useRef(false);

  const modeles = useMemo(() => lireModeles(dossier.modelesCourriers), [dossier.modelesCourriers]);
  const noms = nomsMois();
  const contexte: ContexteLettre = useMemo(
    () => ({
      dossier,
      modeles,
      valeurs: { annee: o.annee, mois: o.mois, nomsMois: noms, aujourdhui: instant(env) },
    }),
    [dossier, modeles, o.annee, o.mois, noms, env],
  );
  const contexteCourant = useRef(contexte);
  contexteCourant.current = contexte;

  useEffect(() => {
    if (!rafraichirApres.current) return;
    rafraichirApres.current = false;
    setLettre((l) => (l ? rafraichirLettre(l, contexte) : l));
  }, [contexte]);

  // Each intent object is handled once: a letter started for it, then cleared.
  const intentionVue = useRef<IntentionCourrier | null>(null);
  const { intention, effacerIntention } = o;
  useEffect(() => {
    if (!intention || intentionVue.current === intention) return;
    intentionVue.current = intention;
    setLettre(lettreDeIntention(intention, contexteCourant.current));
    setAvertPiece(null);
    setVue('nouveau');
    effacerIntention();
  }, [intention, effacerIntention]);

  const valeurs = lettre ? valeursDe(lettre, contexte) : null;
  const entete: EnteteLettre | null =
    lettre && valeurs ? enteteLettre(dossier, valeurs, coordonneesEnTete(dossier.reglages)) : null;
  const profil = dossier.profil;

  const nouvelle = useCallback((dest: string) => {
    setLettre(lettreVide(dest));
    setAvertPiece(null);
  }, []);

  const t = traduire;
  const corpsEdite = !!lettre?.corpsModifie;

  const changerDestinataire = async () => {
    if (corpsEdite) {
      const ok = await confirmer(t('courriers.confAbandonMsg'), {
        titre: t('courriers.confAbandonTitre'),
        ok: t('courriers.confAbandonOui'),
        annuler: t('courriers.confAbandonNon'),
      });
      if (!ok) return;
    }
    setLettre(null);
    setAvertPiece(null);
  };

  const choisirMotif = async (motif: string) => {
    if (!lettre || lettre.motif === motif) return;
    if (corpsEdite) {
      const ok = await confirmer(t('courriers.confMotifMsg'), {
        titre: t('courriers.confMotifTitre'),
        ok: t('courriers.confMotifOui'),
        annuler: t('courriers.btnGarder'),
      });
      if (!ok) return;
    }
    const perso = modelePersoDe(motif, modeles);
    setLettre((l) =>
      l ? (perso ? appliquerModelePerso(l, perso, contexte) : appliquerMotif(l, motif, contexte)) : l,
    );
  };

  const modifier = (f: (l: Lettre) => Lettre) => setLettre((l) => (l ? f(l) : l));

  const champLibre = (champ: 'libreNom' | 'libreAdresse' | 'libreRef', valeur: string) =>
    modifier((l) => (l[champ] === valeur ? l : rafraichirLettre({ ...l, [champ]: valeur }, contexte)));

  /** Writes one field of the recipient's contact into the profile. */
  const champContact = (champ: 'nom' | 'interlocuteur' | 'adresse' | 'refClient', valeur: string) => {
    if (!lettre) return;
    const rang = rangContactDestinataire(profil, lettre.dest);
    if (rang < 0) return;
    const actuel = liste(profil.organismes)[rang];
    if (estObjet(actuel) && (actuel[champ] ?? '') === valeur) return;
    rafraichirApres.current = true;
    o.setProfil((p) => {
      const orgs = liste(p.organismes);
      const c = orgs[rang];
      if (!estObjet(c)) return p;
      return { ...p, organismes: orgs.map((x, i) => (i === rang ? { ...c, [champ]: valeur } : x)) };
    });
  };

  const ajouterContact = () => {
    if (!lettre) return;
    const d = destinataireLettre(lettre.dest);
    if (!d) return;
    const contact = {
      type: d.typeDefaut,
      nom: d.nomDefaut || d.label,
      adresse: '',
      refClient: '',
    };
    o.setProfil((p) => ({ ...p, organismes: [...liste(p.organismes), contact] }));
  };

  const retablir = async () => {
    const ok = await confirmer(t('courriers.confRetablirMsg'), {
      titre: t('courriers.confRetablirTitre'),
      ok: t('courriers.confRetablirOui'),
      annuler: t('courriers.confRetablirNon'),
    });
    if (ok) modifier((l) => rafraichirLettre({ ...l, objetModifie: false, corpsModifie: false }, contexte));
  };

  /** The name the letter is addressed to: a free recipient's typed name, else the contact's or the label. */
  const nomDest = (l: Lettre) =>
    l.dest === 'libre'
      ? l.libreNom.trim()
      : nomDestinataireAffiche(profil, l, libelleDestinataire(t, l.dest));

  const cocherPiece = (piece: PieceCoffre, nom: string, coche: boolean) => {
    if (!lettre) return;
    modifier((l) => basculerPiece(l, nom, coche));
    if (!coche) {
      setAvertPiece(null);
      return;
    }
    const dest = nomDest(lettre);
    const source = sourceDiscordante(piece, dest);
    setAvertPiece(source ? t('courriers.avertSourcePiece', { source, dest }) : null);
  };

  const imprimer = (l: { entete: EnteteLettre; objet: string; corps: string; pj: readonly string[] }) => {
    imprimerHtml(htmlLettre(l, { nomCourt: nomCourtProduit, domaine: marqueProduit.domaine }));
  };

  const imprimerAtelier = async () => {
    if (!lettre || !entete) return;
    imprimer({ entete, objet: lettre.objet, corps: lettre.corps, pj: lettre.options.pj });
    if (o.lectureSeule) return;
    const dest = nomDestinataireLettre(profil, lettre);
    const message = [
      t('courriers.traceMsg'),
      t('courriers.traceLigne', { fichier: fichierTrace(dest, env), dest }),
      t('courriers.traceNote'),
    ].join('\n');
    const ok = await confirmer(message, {
      titre: t('courriers.traceTitre'),
      ok: t('courriers.btnGarder'),
      annuler: t('courriers.traceNon'),
      neutre: true,
    });
    if (ok) o.setCoffre((c) => [...c, traceCourrier(dest, lettre.objet, env)]);
  };

  const copier = () => {
    if (!lettre || !valeurs) return;
    const { texte, html } = texteCopieLettre(lettre, valeurs.champs.prenomNom);
    void copierLettre(texte, html);
  };

  const consigner = () => {
    if (!lettre || !entete || o.lectureSeule) return;
    const entree = entreeJournal(profil, lettre, entete, env);
    o.setCourriersEnvoyes((l) => [...(liste(l) as Inconnu[]), entree as unknown as Inconnu]);
    modifier((l) => ({ ...l, consigne: true }));
  };

  const proposerModele = () => {
    if (!lettre || !valeurs) return;
    const perso = modelePersoDe(lettre.motif, modeles);
    const objetNu = sansMarqueurs(lettre.objet).trim();
    const { objet, corps } = versModele(lettre.objet, lettre.corps, valeurs);
    setProposition({
      nom:
        perso?.nom ??
        (objetNu ||
          (lettre.motif && !lettre.motif.startsWith(PREFIXE_PERSO)
            ? libelleMotif(t, lettre.dest, lettre.motif)
            : '')),
      dest: lettre.dest,
      objet,
      corps,
      options: { chiffres: lettre.options.chiffres, foyer: lettre.options.foyer },
    });
  };

  const modeleEnregistre = (listeModeles: ModeleCourrier[], m: ModeleCourrier) => {
    o.setModelesCourriers(listeModeles as unknown as Inconnu[]);
    modifier((l) => (l.dest === m.dest ? { ...l, motif: PREFIXE_PERSO + m.id } : l));
    setProposition(null);
  };

  const utiliserModele = (m: ModeleCourrier) => {
    setLettre(appliquerModelePerso(lettreVide(m.dest), m, contexte));
    setAvertPiece(null);
    setVue('nouveau');
  };

  const reutiliser = (l: LettreConsignee) => {
    setLettre(lettreReutilisee(l, contexte));
    setAvertPiece(null);
    setVue('nouveau');
  };

  const refaire = (entree: Objet) => {
    const l = lettreRefaite(entree, contexte);
    if (!l) return;
    setLettre(l);
    setAvertPiece(null);
    setVue('nouveau');
  };

  return {
    vue,
    setVue,
    lettre,
    valeurs,
    entete,
    modeles,
    contexte,
    proposition,
    setProposition,
    avertPiece,
    nouvelle,
    changerDestinataire,
    choisirMotif,
    setObjet: (objet: string) => modifier((l) => ({ ...l, objet, objetModifie: true })),
    setCorps: (corps: string) => modifier((l) => ({ ...l, corps, corpsModifie: true })),
    champLibre,
    champContact,
    ajouterContact,
    retablir,
    basculerOption: (option: 'chiffres' | 'foyer', actif: boolean) =>
      modifier((l) => basculerOption(l, option, actif, contexte)),
    setCoordonnees: (actif: boolean) =>
      o.setReglages((r) => ({
        ...r,
        courriers: { ...(estObjet(r.courriers) ? r.courriers : {}), coordonneesEnTete: actif },
      })),
    cocherPiece,
    ajouterPiece: (nom: string) => modifier((l) => ajouterPiece(l, nom)),
    retirerPiece: (nom: string) => modifier((l) => basculerPiece(l, nom, false)),
    nomDest,
    imprimer,
    imprimerAtelier,
    copier,
    consigner,
    proposerModele,
    modeleEnregistre,
    utiliserModele,
    reutiliser,
    refaire,
  };
}
