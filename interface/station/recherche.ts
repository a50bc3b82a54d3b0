// The station's lists: which records are active, archived or counted, in which
// order they are listed, and which of them a search finds (by name, or by one of
// their references written with or without spaces).

import { trierParModif } from '../persistance/dossiers';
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

/** Lower case, white space removed: "AB 12 34" and "ab1234" compare equal. */
export function compacter(texte: string): string {
  return texte.toLocaleLowerCase('fr-FR').replace(/\s+/g, '');
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** The references of a record, in search order: its own, then the others that are not blank. */
export function referencesDossier(dossier: unknown): { ref: string; organisme: string | null }[] {
  const d = estObjet(dossier) ? dossier : {};
  const p = estObjet(d.profil) ? d.profil : {};
  const refs: { ref: string; organisme: string | null }[] = [];
  const propre = texte(p.refDossier).trim();
  if (propre) {
    const org = texte(p.refDossierOrganisme).trim().slice(0, 80);
    refs.push({ ref: propre, organisme: org || null });
  }
  if (Array.isArray(p.autresReferences)) {
    for (const autre of p.autresReferences) {
      if (!estObjet(autre)) continue;
      const ref = texte(autre.ref).trim();
      if (!ref) continue;
      const org = texte(autre.organisme).trim();
      refs.push({ ref, organisme: org || null });
    }
  }
  return refs;
}

const parNom: Trouvaille = Object.freeze({ par: 'nom' });

/** What a search reads of a record: its shown name in lower case, its references with their compacted form. */
export interface TexteRecherche {
  nom: string;
  references: { ref: string; organisme: string | null; compacte: string }[];
}

// A changed record is a new object: its search text is made once per revision, not at each
// keystroke, and goes with the record.
const textes = new WeakMap<object, TexteRecherche>();

/** The search text of a record, made once per record object. */
export function texteRecherche(dossier: unknown): TexteRecherche {
  const connu = estObjet(dossier) ? textes.get(dossier) : undefined;
  if (connu) return connu;
  const texte: TexteRecherche = {
    nom: nomAffichageDossier(dossier).toLocaleLowerCase('fr-FR'),
    references: referencesDossier(dossier).map((r) => ({ ...r, compacte: compacter(r.ref) })),
  };
  if (estObjet(dossier)) textes.set(dossier, texte);
  return texte;
}

// The typed text in its two forms, for the last text searched: a keystroke searches every record with it.
let derniere = { recherche: '', bas: '', compacte: '' };

function formes(recherche: string) {
  if (derniere.recherche !== recherche)
    derniere = {
      recherche,
      bas: recherche.trim().toLocaleLowerCase('fr-FR'),
      compacte: compacter(recherche),
    };
  return derniere;
}

/** Whether the search text finds a record by its search text, and how; null when it does not. */
export function trouver(texte: TexteRecherche, recherche: string): Trouvaille | null {
  const { bas, compacte: q } = formes(recherche);
  if (!bas) return null;
  if (texte.nom.includes(bas)) return parNom;
  if (!q) return null;
  let retenue: Trouvaille | null = null;
  for (const { ref, organisme, compacte } of texte.references) {
    if (!compacte.includes(q)) continue;
    const exacte = compacte === q;
    if (!retenue) retenue = { par: 'ref', ref, organisme, exacte };
    if (exacte) return { par: 'ref', ref, organisme, exacte };
  }
  return retenue;
}

/** Whether the search text finds the record, and how; null when it does not. */
export function chercherParReference(dossier: unknown, recherche: string): Trouvaille | null {
  return trouver(texteRecherche(dossier), recherche);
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
  const trouves: Resultat[] = [];
  for (const e of entrees) {
    const trouve = chercherParReference(e.dossier, recherche);
    if (trouve) trouves.push({ ...e, trouve });
  }
  return trierResultats(trouves);
}
