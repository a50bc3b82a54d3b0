// The user's own letter templates, kept in the record they were made in (never in
// a share file), and the in-memory template clipboard that carries one template
// from a record to another for as long as the interface runs.

import { estObjet } from '../modele/commun';
import { idCourt, instant, type Environnement } from '../modele/horloge';
import { paragraphes, sansMarqueurs } from './corpsLettre';
import { MARQUE_CHIFFRES, MARQUE_FOYER, type ChampLettre, type ValeursLettre } from './lettres';
import { estCleDestinataire } from './modelesLettres';

export interface ModeleCourrier {
  id: string;
  nom: string;
  dest: string;
  objet: string;
  corps: string;
  options: { chiffres: boolean; foyer: boolean };
  cree: string;
  modifie: string;
}

/** What the template clipboard holds. */
export type ModeleCopie = Pick<ModeleCourrier, 'nom' | 'dest' | 'objet' | 'corps' | 'options'>;

/** Templates a record keeps at most. */
export const MODELES_MAX = 200;
/** Longest template name. */
export const NOM_MODELE_MAX = 60;
const ID_MAX = 40;

/** A name with its white space runs as one space, trimmed, cut to 60 characters, trimmed again. */
export function nettoyerNomModele(nom: unknown): string {
  if (typeof nom !== 'string') return '';
  return nom.replace(/\s+/g, ' ').trim().slice(0, NOM_MODELE_MAX).trim();
}

/** The cleaned template, or null when it has no id, no body or no name. */
export function normaliserModeleLettre(valeur: unknown): ModeleCourrier | null {
  if (!estObjet(valeur)) return null;
  const { id, corps } = valeur;
  if (typeof id !== 'string' || id === '' || typeof corps !== 'string') return null;
  const nom = nettoyerNomModele(valeur.nom);
  if (nom === '') return null;
  const options = estObjet(valeur.options) ? valeur.options : {};
  return {
    id: id.slice(0, ID_MAX),
    nom,
    dest: estCleDestinataire(valeur.dest) ? valeur.dest : 'libre',
    objet: typeof valeur.objet === 'string' ? valeur.objet : '',
    corps,
    options: { chiffres: options.chiffres === true, foyer: options.foyer === true },
    cree: typeof valeur.cree === 'string' ? valeur.cree : '',
    modifie: typeof valeur.modifie === 'string' ? valeur.modifie : '',
  };
}

/** The valid templates of a stored list, cleaned, in order, at most the first 200. */
export function lireModeles(liste: unknown): ModeleCourrier[] {
  if (!Array.isArray(liste)) return [];
  const r: ModeleCourrier[] = [];
  for (const v of liste) {
    const m = normaliserModeleLettre(v);
    if (m) r.push(m);
    if (r.length === MODELES_MAX) break;
  }
  return r;
}

export function nouvelIdModele(env?: Environnement): string {
  return 'mdl_' + idCourt(env);
}

export type ResultatEnregistrement =
  { ok: true; liste: ModeleCourrier[]; modele: ModeleCourrier } | { ok: false; raison: 'plein' | 'invalide' };

/**
 * Saves a template: it replaces the one with its id (whose creation date it keeps)
 * or is appended. A new template in a record that already holds 200 is refused,
 * so that the caller can say so instead of reporting a save that did not happen.
 */
export function enregistrerModele(
  liste: unknown,
  modele: Partial<ModeleCourrier>,
  env?: Environnement,
): ResultatEnregistrement {
  const modeles = lireModeles(liste);
  const maintenant = instant(env).toISOString();
  const id =
    typeof modele.id === 'string' && modele.id !== '' ? modele.id.slice(0, ID_MAX) : nouvelIdModele(env);
  const rang = modeles.findIndex((m) => m.id === id);
  const propre = normaliserModeleLettre({
    ...modele,
    id,
    cree: rang >= 0 ? modeles[rang].cree : maintenant,
    modifie: maintenant,
  });
  if (!propre) return { ok: false, raison: 'invalide' };
  if (rang < 0 && modeles.length >= MODELES_MAX) return { ok: false, raison: 'plein' };
  const neuve = rang >= 0 ? modeles.map((m, i) => (i === rang ? propre : m)) : [...modeles, propre];
  return { ok: true, liste: neuve, modele: propre };
}

export function retirerModele(liste: unknown, id: string): ModeleCourrier[] {
  return lireModeles(liste).filter((m) => m.id !== id);
}

/** Renames a template; an empty cleaned name changes nothing. */
export function renommerModele(
  liste: unknown,
  id: string,
  nom: unknown,
  env?: Environnement,
): ModeleCourrier[] {
  const modeles = lireModeles(liste);
  const propre = nettoyerNomModele(nom);
  if (propre === '') return modeles;
  const maintenant = instant(env).toISOString();
  return modeles.map((m) => (m.id === id ? { ...m, nom: propre, modifie: maintenant } : m));
}

const minuscules = (s: string) => s.toLocaleLowerCase('fr-FR');

/** The template of that recipient with that name, ignoring case. */
export function modeleDeMemeNom(liste: unknown, dest: string, nom: unknown): ModeleCourrier | undefined {
  const cherche = minuscules(nettoyerNomModele(nom));
  return lireModeles(liste).find((m) => m.dest === dest && minuscules(m.nom) === cherche);
}

/** The name itself when no template of the recipient has it, else the first "name (n)" free. */
export function nomLibre(liste: unknown, dest: string, nom: unknown): string {
  const base = nettoyerNomModele(nom) || 'Modèle';
  const pris = new Set(
    lireModeles(liste)
      .filter((m) => m.dest === dest)
      .map((m) => minuscules(m.nom)),
  );
  if (!pris.has(minuscules(base))) return base;
  for (let n = 2; n <= 999; n++) {
    const suffixe = ` (${n})`;
    const candidat = base.slice(0, NOM_MODELE_MAX - suffixe.length).trim() + suffixe;
    if (!pris.has(minuscules(candidat))) return candidat;
  }
  return base;
}

export type ConflitCollage =
  | { type: 'identique'; modele: ModeleCourrier }
  | { type: 'nom'; modele: ModeleCourrier; nomLibre: string }
  | null;

/** How a template from the clipboard meets the record's templates. */
export function conflitCollage(liste: unknown, copie: ModeleCopie): ConflitCollage {
  const modeles = lireModeles(liste);
  const identique = modeles.find(
    (m) =>
      m.dest === copie.dest &&
      m.objet === copie.objet &&
      m.corps === copie.corps &&
      m.options.chiffres === copie.options.chiffres &&
      m.options.foyer === copie.options.foyer,
  );
  if (identique) return { type: 'identique', modele: identique };
  const homonyme = modeleDeMemeNom(modeles, copie.dest, copie.nom);
  if (homonyme) return { type: 'nom', modele: homonyme, nomLibre: nomLibre(modeles, copie.dest, copie.nom) };
  return null;
}

/** The part of a template the clipboard keeps. */
export function copieDe(m: ModeleCourrier): ModeleCopie {
  return { nom: m.nom, dest: m.dest, objet: m.objet, corps: m.corps, options: { ...m.options } };
}

// The one clipboard of templates, shared by every record opened while the interface runs.
let enMemoire: ModeleCopie | null = null;

export function memoriserModele(m: ModeleCopie | null): void {
  enMemoire = m ? { ...m, options: { ...m.options } } : null;
}

export function modeleEnMemoire(): ModeleCopie | null {
  return enMemoire;
}

/** The person's data that go back to placeholders when a letter becomes a template. */
export const CHAMPS_REPRIS: readonly ChampLettre[] = [
  'prenomNom',
  'adresse',
  'tel',
  'email',
  'orgNom',
  'orgAdresse',
  'interlocuteur',
  'refClient',
  'dateJour',
  'moisCourant',
];

type Morceau = { texte: string } | { champ: string };

/**
 * Every exact occurrence of each value, longest first, becomes its placeholder.
 * A placeholder put in is never searched again, so a short value cannot match
 * inside one.
 */
function substituer(texte: string, paires: readonly (readonly [string, string])[]): string {
  let morceaux: Morceau[] = [{ texte }];
  for (const [champ, valeur] of paires) {
    morceaux = morceaux.flatMap((m): Morceau[] => {
      if (!('texte' in m) || !m.texte.includes(valeur)) return [m];
      const r: Morceau[] = [];
      m.texte.split(valeur).forEach((bout, i) => {
        if (i > 0) r.push({ champ });
        if (bout !== '') r.push({ texte: bout });
      });
      return r;
    });
  }
  return morceaux.map((m) => ('texte' in m ? m.texte : `{{${m.champ}}}`)).join('');
}

/** A letter turned into a template: the person's data back to placeholders. */
export function versModele(objet: string, corps: string, v: ValeursLettre): { objet: string; corps: string } {
  const paires = CHAMPS_REPRIS.map((c) => [c, v.champs[c]] as const)
    .filter(([, valeur]) => typeof valeur === 'string' && valeur.trim().length >= 3)
    .sort((a, b) => b[1].length - a[1].length);
  const blocs = paragraphes(corps).map((p) => {
    const nu = sansMarqueurs(p);
    if (nu.includes(MARQUE_CHIFFRES)) return '{{chiffres}}';
    if (nu.includes(MARQUE_FOYER)) return '{{foyerDetail}}';
    return substituer(p, paires);
  });
  return { objet: substituer(objet, paires), corps: blocs.join('\n\n') };
}
