// The share composer's rules apart from React: the ticks a recipient starts with,
// ticking and unticking with dependent lines, the texts it fills itself, and what
// the preview column shows for each line.

import { arrondiCentimes } from '../modele/commun';
import { formaterEuros } from '../modele/montants';
import type { CatalogueExtrait, LigneCatalogue, SectionCatalogue } from './catalogue';
import type { DestinatairePartage } from './extrait';

/** The composer's texts, already translated: the keys of the `partage` section. */
export type TextesPartage = Readonly<Record<string, string>>;

/** Fills "{name}" placeholders; one whose value is not given stays as written, braces included. */
export function remplirTexte(texte: string, valeurs: Readonly<Record<string, string | number>>): string {
  return texte.replace(/\{([A-Za-z0-9_]+)\}/g, (tout, nom: string) =>
    Object.prototype.hasOwnProperty.call(valeurs, nom) ? String(valeurs[nom]) : tout,
  );
}

/** A text of the composer, or its key when the texts lack it. */
export function texte(
  T: TextesPartage,
  cle: string,
  valeurs?: Readonly<Record<string, string | number>>,
): string {
  const brut = T[cle] ?? cle;
  return valeurs ? remplirTexte(brut, valeurs) : brut;
}

export function lignesDe(catalogue: CatalogueExtrait): LigneCatalogue[] {
  return catalogue.sections.flatMap((s) => s.lignes);
}

/** The ticks a recipient starts with: its remembered ones, else its defaults, kept when they exist and may go. */
export function cochesDepart(
  destinataire: DestinatairePartage,
  catalogue: CatalogueExtrait,
  memo: Readonly<Record<string, readonly string[]>>,
  parDefaut: (d: DestinatairePartage) => readonly string[],
  raison: (d: DestinatairePartage, id: string) => string | null,
): string[] {
  const existantes = new Set(lignesDe(catalogue).map((l) => l.id));
  const source = memo[destinataire.cle] ?? parDefaut(destinataire);
  return source.filter((id) => existantes.has(id) && raison(destinataire, id) === null);
}

/** Unticking a line unticks the lines that depend on it; ticking ticks it alone. */
export function basculerLigne(coches: readonly string[], id: string, catalogue: CatalogueExtrait): string[] {
  if (!coches.includes(id)) return [...coches, id];
  const dependantes = new Set(
    lignesDe(catalogue)
      .filter((l) => l.dependDe === id)
      .map((l) => l.id),
  );
  return coches.filter((c) => c !== id && !dependantes.has(c));
}

/** A line that depends on an unticked line cannot be ticked. */
export function ligneBloquee(ligne: LigneCatalogue, coches: readonly string[]): boolean {
  return ligne.dependDe !== undefined && !coches.includes(ligne.dependDe);
}

/** "Oui : explication" → the bold head and the explanation; no head when the colon is absent or too far. */
export function couperOption(texteOption: string): { tete: string | null; explication: string } {
  const i = texteOption.search(/[:：]/);
  if (i >= 1 && i <= 24) {
    return { tete: texteOption.slice(0, i).trim(), explication: texteOption.slice(i + 1).trim() };
  }
  return { tete: null, explication: texteOption };
}

/** The add button's label: without a leading "+" and spaces. */
export function sansPlus(texteBouton: string): string {
  return texteBouton.replace(/^[+\s]+/, '');
}

/** The sum a preview section ends with: a section marked total with more than one amount line. */
export function totalSection(section: SectionCatalogue): number | null {
  if (!section.total) return null;
  const montants = section.lignes.filter((l) => typeof l.montant === 'number');
  if (montants.length < 2) return null;
  return arrondiCentimes(montants.reduce((s, l) => s + (l.montant as number), 0));
}

/** What the preview shows as a line's value: its amount, its file count, or its text. */
export function valeurApercu(ligne: LigneCatalogue, T: TextesPartage): string {
  if (typeof ligne.montant === 'number')
    return formaterEuros(ligne.montant, !Number.isInteger(ligne.montant));
  if (ligne.fichiers) {
    const k = ligne.fichiers.length;
    return k === 1 ? texte(T, 'f_unFichier') : texte(T, 'f_nFichiers', { k });
  }
  return ligne.texte ?? '';
}

/** The class of a line's value: amounts stay on one line, a text (the household sentence) wraps inside the column. */
export const classeValeur = (ligne: LigneCatalogue) =>
  typeof ligne.montant === 'number' ? 'ptg-valeur' : 'ptg-valeur texte';

/** The same value in the left column (a document group shows nothing there). */
export function valeurCatalogue(ligne: LigneCatalogue): string {
  if (typeof ligne.montant === 'number')
    return formaterEuros(ligne.montant, !Number.isInteger(ligne.montant));
  return ligne.texte ?? '';
}

export const libelleDestinataire = (d: DestinatairePartage, T: TextesPartage) =>
  d.perso ? (d.nom ?? '') : texte(T, `f_dest_${d.cle}`);

export const titreApercu = (d: DestinatairePartage, T: TextesPartage) =>
  d.perso ? texte(T, 'f_ceQueVerraPerso', { nom: d.nom ?? '' }) : texte(T, `f_ceQueVerra_${d.cle}`);

export function libelleCreer(d: DestinatairePartage, T: TextesPartage, enCours: boolean): string {
  if (enCours) return texte(T, 'f_creation');
  return d.perso ? texte(T, 'f_creerPerso', { nom: d.nom ?? '' }) : texte(T, `f_creer_${d.cle}`);
}

/** The number of files of a document group not left out. */
export function fichiersRetenus(ligne: LigneCatalogue, exclus: ReadonlySet<string> | undefined): number {
  return (ligne.fichiers ?? []).filter((f) => !exclus?.has(f.id)).length;
}
