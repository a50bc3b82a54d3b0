// The references under which organisations know the person: one main reference
// with its organisation, and any number of further ones. A professional finds a
// record by typing one of them in the station's search, so they are compared in a
// compact form (lower case, no white space).

import { estObjet, type Objet } from '../modele/commun';
import { idCourt, type Environnement } from '../modele/horloge';

/** A reference holds at most 30 characters, its organisation at most 80. */
export const LONGUEUR_REFERENCE = 30;
export const LONGUEUR_ORGANISME_REF = 80;

export interface AutreReference {
  id: string;
  ref: string;
  organisme: string;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

function couper(v: unknown, longueur: number): string {
  return texte(v).trim().slice(0, longueur).trim();
}

/** A reference trimmed, cut to 30 characters and trimmed again. */
export function normaliserReference(ref: unknown): string {
  return couper(ref, LONGUEUR_REFERENCE);
}

/** An organisation name trimmed, cut to 80 characters and trimmed again. */
export function normaliserOrganismeRef(organisme: unknown): string {
  return couper(organisme, LONGUEUR_ORGANISME_REF);
}

/** The form every comparison uses: "AB 12 34" and "ab1234" are one reference. */
export function compacterReference(ref: string): string {
  return ref.toLocaleLowerCase('fr-FR').replace(/\s+/g, '');
}

/** The record's references in search order: the main one, then the further ones that are not blank. */
export function referencesDuDossier(dossier: unknown): { ref: string; organisme: string | null }[] {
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

/** A new id of a further reference: "ref_" + the time in base 36 + 4 random base-36 characters. */
export function idReference(env?: Environnement): string {
  return `ref_${idCourt(env)}`;
}

function autres(profil: Objet): unknown[] {
  return Array.isArray(profil.autresReferences) ? profil.autresReferences : [];
}

/** The profile with one more further reference; unchanged when the reference is empty once normalised. */
export function ajouterReference<P extends object>(
  profil: P,
  valeurs: { ref: unknown; organisme?: unknown },
  id: string,
): P {
  const ref = normaliserReference(valeurs.ref);
  if (!ref) return profil;
  const p = profil as Objet;
  const nouvelle: AutreReference = { id, ref, organisme: normaliserOrganismeRef(valeurs.organisme) };
  return { ...p, autresReferences: [...autres(p), nouvelle] } as P;
}

/** The profile with one field (`ref` or `organisme`) of a further reference normalised and stored. */
export function modifierReference<P extends object>(
  profil: P,
  id: string,
  champ: string,
  valeur: unknown,
): P {
  if (champ !== 'ref' && champ !== 'organisme') return profil;
  const p = profil as Objet;
  const liste = autres(p);
  const i = liste.findIndex((r) => estObjet(r) && r.id === id);
  if (i < 0) return profil;
  const propre = champ === 'ref' ? normaliserReference(valeur) : normaliserOrganismeRef(valeur);
  const ancienne = liste[i] as Objet;
  if (ancienne[champ] === propre) return profil;
  const copie = liste.slice();
  copie[i] = { ...ancienne, [champ]: propre };
  return { ...p, autresReferences: copie } as P;
}

/** The profile without that further reference. */
export function retirerReference<P extends object>(profil: P, id: string): P {
  const p = profil as Objet;
  const liste = autres(p);
  const reste = liste.filter((r) => !(estObjet(r) && r.id === id));
  return reste.length === liste.length ? profil : ({ ...p, autresReferences: reste } as P);
}

/**
 * The first other real record (not a demonstration, not `idPropre`) whose main
 * reference is the same once compacted, as {id, nom}; null when there is none or
 * when the reference is empty.
 */
export function doublonReference(
  dossiers: readonly unknown[],
  idPropre: unknown,
  ref: unknown,
): { id: string; nom: string } | null {
  const cherche = compacterReference(texte(ref));
  if (!cherche) return null;
  for (const d of dossiers) {
    if (!estObjet(d) || d.demo === true || (idPropre != null && d.id === idPropre)) continue;
    const p = estObjet(d.profil) ? d.profil : {};
    if (compacterReference(texte(p.refDossier)) !== cherche) continue;
    const nom = [texte(p.prenom).trim(), texte(p.nom).trim()].filter(Boolean).join(' ');
    return { id: texte(d.id), nom: nom || texte(d.libelle).trim() };
  }
  return null;
}

/** The profile with its main reference set (normalised); its organisation too when given. */
export function poserReferencePrincipale<P extends object>(profil: P, ref: unknown, organisme?: unknown): P {
  const p = profil as Objet;
  const r = normaliserReference(ref);
  const modifs: Objet = { refDossier: r };
  if (organisme !== undefined) modifs.refDossierOrganisme = normaliserOrganismeRef(organisme);
  if (Object.keys(modifs).every((cle) => p[cle] === modifs[cle])) return profil;
  return { ...p, ...modifs } as P;
}

/** The profile without a main reference (a further one is never promoted in its place). */
export function retirerReferencePrincipale<P extends object>(profil: P): P {
  return poserReferencePrincipale(profil, '', '');
}
