// Received letters (`CourrierRecu`, the profile's `courriersRecus`): sender kinds and
// their labels, the documents a letter may carry, the order of the letters view, and
// the letter the editor hands to the frame. Pure functions: no storage, no clock of
// their own (today and the current time are passed in).

import { traduireRegime } from '../services/langue';
import { estObjet } from '../modele/commun';
import type { PieceCoffre } from '../modele/types';
import { nettoyerCategorie } from '../persistance/categories';
import { sansLien } from '../persistance/liensPieces';

export interface CourrierRecu {
  id?: string;
  dateReception: string;
  expediteur: string;
  titre: string;
  note: string;
  docId: string | null;
  [autre: string]: unknown;
}

/** The sender kinds, in the order the editor offers them. */
export const expediteursCourrier = [
  'caisse',
  'employeur',
  'cse',
  'prevoyance',
  'mutuelle',
  'mdph',
  'francetravail',
  'autre',
] as const;

export type TraduireRegime = (regime: string | null | undefined, cle: string) => string;

const regimeDe = (profil: unknown): string | null =>
  estObjet(profil) && typeof profil.regimeSocial === 'string' ? profil.regimeSocial : null;

const estGenre = (texte: string): boolean => (expediteursCourrier as readonly string[]).includes(texte);

/** A sender as shown: a kind by its text in the interface language, any other text unchanged. */
export function libelleExpediteur(
  profil: unknown,
  expediteur: unknown,
  traduire: TraduireRegime = traduireRegime,
): string {
  const texte = typeof expediteur === 'string' ? expediteur : '';
  const genre = texte === '' ? 'autre' : texte;
  return estGenre(genre) ? traduire(regimeDe(profil), `courrierRecu.exp_${genre}`) : texte;
}

export interface OptionExpediteur {
  valeur: string;
  libelle: string;
}

const plie = (texte: string) => texte.toLocaleLowerCase('fr-FR');

/**
 * The sender select: the kinds whose text differs from those before them, the user's
 * senders not already there, and the current sender at the top when it is in neither.
 */
export function optionsExpediteur(
  profil: unknown,
  courant: string,
  persos: readonly string[],
  traduire: TraduireRegime = traduireRegime,
): OptionExpediteur[] {
  const options: OptionExpediteur[] = [];
  const libellesVus = new Set<string>();
  for (const genre of expediteursCourrier) {
    const libelle = libelleExpediteur(profil, genre, traduire);
    if (libellesVus.has(libelle)) continue;
    libellesVus.add(libelle);
    options.push({ valeur: genre, libelle });
  }
  const dejaLa = (texte: string) =>
    options.some(
      (o) => o.valeur === texte || plie(o.valeur) === plie(texte) || plie(o.libelle) === plie(texte),
    );
  for (const perso of persos) if (!dejaLa(perso)) options.push({ valeur: perso, libelle: perso });
  if (!options.some((o) => o.valeur === courant))
    options.unshift({ valeur: courant, libelle: libelleExpediteur(profil, courant, traduire) });
  return options;
}

/**
 * A sender typed in the editor: the kind it names (by text or key, ignoring case), or
 * the cleaned text to add to the user's senders; null when nothing is left of it.
 */
export function expediteurSaisi(
  profil: unknown,
  texte: unknown,
  traduire: TraduireRegime = traduireRegime,
): { valeur: string; nouveau: boolean } | null {
  const propre = nettoyerCategorie(texte);
  if (propre === null) return null;
  const cible = plie(propre);
  const genre = expediteursCourrier.find(
    (g) => g === cible || plie(libelleExpediteur(profil, g, traduire)) === cible,
  );
  return genre ? { valeur: genre, nouveau: false } : { valeur: propre, nouveau: true };
}

const listeCourriers = (courriers: unknown): CourrierRecu[] =>
  (Array.isArray(courriers) ? courriers : []).filter(estObjet) as CourrierRecu[];

/**
 * The documents a letter may carry: those linked to no income line and attached to
 * no other letter, in `coffre` order.
 */
export function piecesAttachables(
  coffre: readonly PieceCoffre[],
  courriers: unknown,
  courrierEdite: { id?: unknown } | null | undefined,
): PieceCoffre[] {
  const pris = new Set<unknown>();
  for (const c of listeCourriers(courriers)) {
    if (courrierEdite && c.id !== undefined && c.id === courrierEdite.id) continue;
    if (c.docId != null && c.docId !== '') pris.add(c.docId);
  }
  return coffre.filter((p) => estObjet(p) && sansLien(p) && !pris.has(p.id));
}

/** The letters by reception date, newest first; equal dates keep the list's order. */
export function courriersTries(courriers: unknown): CourrierRecu[] {
  const date = (c: CourrierRecu) => (typeof c.dateReception === 'string' ? c.dateReception : '');
  return listeCourriers(courriers)
    .map((c, i) => ({ c, i }))
    .sort((a, b) => (date(a.c) < date(b.c) ? 1 : date(a.c) > date(b.c) ? -1 : a.i - b.i))
    .map(({ c }) => c);
}

/** The letter that carries a document (the last one of the list when several do). */
export function courrierDuDocument(courriers: unknown, docId: unknown): CourrierRecu | null {
  if (docId == null || docId === '') return null;
  const liste = listeCourriers(courriers);
  for (let i = liste.length - 1; i >= 0; i--) if (liste[i].docId === docId) return liste[i];
  return null;
}

/** "2024-03-05" as "05/03/2024"; a text of another form unchanged. */
export function dateJourMoisAnnee(date: unknown): string {
  if (typeof date !== 'string') return '';
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(date);
  return m ? `${m[3]}/${m[2]}/${m[1]}` : date;
}

// ---------------------------------------------------------------------------
// The editor's fields

export interface ChampsCourrier {
  dateReception: string;
  expediteur: string;
  titre: string;
  note: string;
  docId: string | null;
}

/** The editor's first values: the letter's own, else today, "caisse" and nothing else. */
export function champsInitiaux(courrier: unknown, aujourdhui: string): ChampsCourrier {
  if (!estObjet(courrier))
    return { dateReception: aujourdhui, expediteur: 'caisse', titre: '', note: '', docId: null };
  const texte = (v: unknown) => (typeof v === 'string' ? v : '');
  return {
    dateReception: texte(courrier.dateReception),
    expediteur: texte(courrier.expediteur),
    titre: texte(courrier.titre),
    note: texte(courrier.note),
    docId: typeof courrier.docId === 'string' && courrier.docId !== '' ? courrier.docId : null,
  };
}

export function peutEnregistrer(champs: ChampsCourrier): boolean {
  return champs.titre.trim() !== '' && champs.dateReception !== '';
}

/** The letter handed to the frame: the edited one with the fields changed, other fields kept. */
export function courrierEnregistre(courrier: unknown, champs: ChampsCourrier): CourrierRecu {
  const base = estObjet(courrier) ? courrier : {};
  return {
    ...base,
    dateReception: champs.dateReception,
    expediteur: champs.expediteur,
    titre: champs.titre.trim(),
    note: champs.note.trim(),
    docId: champs.docId,
  };
}

/** The letters after a save: the letter of that id replaced, or a new one appended as "cr" + `maintenant`. */
export function courriersApresEnregistrement(
  courriers: unknown,
  courrier: CourrierRecu,
  maintenant: number,
): CourrierRecu[] {
  const liste = listeCourriers(courriers);
  const id = courrier.id;
  if (typeof id === 'string' && id !== '' && liste.some((c) => c.id === id))
    return liste.map((c) => (c.id === id ? courrier : c));
  if (typeof id === 'string' && id !== '') return [...liste, courrier];
  return [...liste, { ...courrier, id: `cr${maintenant}` }];
}

export function courriersApresSuppression(courriers: unknown, id: unknown): CourrierRecu[] {
  return listeCourriers(courriers).filter((c) => c.id !== id);
}
