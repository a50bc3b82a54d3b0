// The station's lists: which records are active, archived or counted, in which
// order they are listed, and which of them a search finds (by name, words in any
// order, or by one of their references), accents, case, spaces, hyphens and dots
// aside.

import { trierParModif } from '../persistance/dossiers';
import { referencesDuDossier } from '../budget/references';
import { plier } from '../coffre/devinerClassement';
import { estObjet } from '../modele/commun';
import type { Dossier } from '../modele/types';
import { estArchive } from './archives';
import { nomAffichageDossier } from './carte';

/** A record with its position in the frame's list. */
export interface EntreeStation {
  dossier: Dossier;
  index: number;
}

export interface ListesStation {
  /** Real records not archived. */
  actifs: EntreeStation[];
  /** Real records archived. */
  archives: EntreeStation[];
  /** Every record but the archived real ones. */
  comptes: EntreeStation[];
  /** The active records, most recently changed first, then the demonstrations in list order. */
  listes: EntreeStation[];
}

export function estDemo(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.demo === true;
}

export function listesStation(dossiers: readonly (Dossier | null | undefined)[]): ListesStation {
  const actifs: EntreeStation[] = [];
  const archives: EntreeStation[] = [];
  const comptes: EntreeStation[] = [];
  const demos: EntreeStation[] = [];
  dossiers.forEach((dossier, index) => {
    if (!estObjet(dossier)) return;
    const entree = { dossier, index };
    if (estDemo(dossier)) {
      demos.push(entree);
      comptes.push(entree);
    } else if (estArchive(dossier)) {
      archives.push(entree);
    } else {
      actifs.push(entree);
      comptes.push(entree);
    }
  });
  return { actifs, archives, comptes, listes: [...trierParModif(actifs, (e) => e.dossier), ...demos] };
}

/** How a search found a record. */
export type Trouvaille =
  { par: 'nom' } | { par: 'ref'; ref: string; organisme: string | null; exacte: boolean };

const parNom: Trouvaille = Object.freeze({ par: 'nom' });

/** Lower case, accents dropped ("Élodie" and "elodie" compare equal). */
const plierRecherche = plier;

/** A reference as a search compares it: folded, without spaces, hyphens or dots ("AS-2026-107" → "as2026107"). */
export function compacterRecherche(texte: string): string {
  return plierRecherche(texte).replace(/[\s.\-‐-―]+/g, '');
}

/** What a search reads of a record, computed once per record: its folded name and its compacted references. */
export interface TexteRecherche {
  nom: string;
  references: { ref: string; organisme: string | null; compacte: string }[];
}

// A changed record is a new object: its search text is made once per revision, not at each
// keystroke, and goes with the record.
const textes = new WeakMap<object, TexteRecherche>();

export function texteRecherche(dossier: unknown): TexteRecherche {
  const connu = estObjet(dossier) ? textes.get(dossier) : undefined;
  if (connu) return connu;
  const texte: TexteRecherche = {
    nom: plierRecherche(nomAffichageDossier(dossier)),
    references: referencesDuDossier(dossier).map((r) => ({ ...r, compacte: compacterRecherche(r.ref) })),
  };
  if (estObjet(dossier)) textes.set(dossier, texte);
  return texte;
}

/**
 * A search text ready to compare: its folded words, each also compacted as a
 * reference is, and the whole text compacted.
 */
export interface Requete {
  mots: string[];
  /** The words as a reference compares them, in the order of `mots`. */
  motsCompactes: string[];
  compacte: string;
}

// The last text searched, prepared: a keystroke searches every record with it.
let derniere: { recherche: string; requete: Requete } | null = null;

export function preparerRequete(recherche: string): Requete {
  if (derniere?.recherche !== recherche) {
    const mots = plierRecherche(recherche).split(/\s+/).filter(Boolean);
    derniere = {
      recherche,
      requete: { mots, motsCompactes: mots.map(compacterRecherche), compacte: compacterRecherche(recherche) },
    };
  }
  return derniere.requete;
}

/**
 * Whether a prepared search finds a record, and how; null when it does not. By name
 * when every typed word is in the name, in any order; else by the reference holding
 * the whole text (an exact one wins over a partial one); else by reference when every
 * word is in the name or in a reference.
 */
export function trouverDans(texte: TexteRecherche, requete: Requete): Trouvaille | null {
  if (requete.mots.length === 0 || !requete.compacte) return null;
  if (requete.mots.every((m) => texte.nom.includes(m))) return parNom;
  let retenue: Trouvaille | null = null;
  for (const { ref, organisme, compacte } of texte.references) {
    if (!compacte.includes(requete.compacte)) continue;
    const exacte = compacte === requete.compacte;
    if (exacte) return { par: 'ref', ref, organisme, exacte };
    retenue ??= { par: 'ref', ref, organisme, exacte };
  }
  if (retenue) return retenue;
  let parMot: (typeof texte.references)[number] | null = null;
  for (let i = 0; i < requete.mots.length; i++) {
    if (texte.nom.includes(requete.mots[i]!)) continue;
    const c = requete.motsCompactes[i]!;
    const r = c ? texte.references.find((x) => x.compacte.includes(c)) : undefined;
    if (!r) return null;
    parMot ??= r;
  }
  return parMot ? { par: 'ref', ref: parMot.ref, organisme: parMot.organisme, exacte: false } : parNom;
}

/** Whether the search text finds the record, and how; null when it does not. */
export function chercherParReference(dossier: unknown, recherche: string): Trouvaille | null {
  return trouverDans(texteRecherche(dossier), preparerRequete(recherche));
}

export interface Resultat extends EntreeStation {
  trouve: Trouvaille | null;
}

function rang(r: Resultat): number {
  const exacte = r.trouve?.par === 'ref' && r.trouve.exacte;
  return (estDemo(r.dossier) ? 2 : 0) + (exacte ? 0 : 1);
}

/** Results by sort value (an exact reference first, demonstrations after real records), equal ones in list order. */
export function trierResultats<T extends Resultat>(resultats: readonly T[]): T[] {
  return resultats
    .map((r, i) => ({ r, i, v: rang(r) }))
    .sort((a, b) => a.v - b.v || a.i - b.i)
    .map((x) => x.r);
}

/** The entries a search text keeps, in the order they are shown; every entry when the text is blank. */
export function rechercher(entrees: readonly EntreeStation[], recherche: string): Resultat[] {
  if (!recherche.trim()) return entrees.map((e) => ({ ...e, trouve: null }));
  const requete = preparerRequete(recherche);
  const trouves: Resultat[] = [];
  for (const e of entrees) {
    const trouve = trouverDans(texteRecherche(e.dossier), requete);
    if (trouve) trouves.push({ ...e, trouve });
  }
  return trierResultats(trouves);
}
