// The rules of the frame's one update path, apart from React: which records refuse
// edits, how a change becomes the new record (normalised, revision stamped), the
// field setters, the throttle of the refusal notice and the screen correction.

import { estObjet } from '../modele/commun';
import { marquerRevision, natureDossierPartage } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, Epargne, Inconnu, Objectif } from '../modele/types';
import { idDossierPro } from '../station/dossierPro';
import type { IdEcran } from '../services/contexteEcran';
import { ecransPro } from './navigation';

export type RaisonRefus = 'coque.refusArchive' | 'coque.refusConsultation' | 'coque.refusLectureSeule';

/** A real record (not a demonstration) put in the archives. */
export function estArchiveReel(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.demo !== true && dossier.archive != null;
}

/** A consultation share: a demonstration record received to be read only, never stored. */
export function estConsultation(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.consultation === true;
}

/** The reason an edit of the open record is refused, or null. The workspace never refuses. */
export function refusModification(dossier: unknown, pro: boolean): RaisonRefus | null {
  if (pro || !estObjet(dossier)) return null;
  if (estArchiveReel(dossier)) return 'coque.refusArchive';
  if (natureDossierPartage(dossier) === 'recu' && dossier.lectureSeule === true) {
    return estConsultation(dossier) ? 'coque.refusConsultation' : 'coque.refusLectureSeule';
  }
  return null;
}

/** Outside workspace mode: archived (not a demonstration) or received read-only. */
export function estLectureSeule(dossier: unknown, pro: boolean): boolean {
  return refusModification(dossier, pro) !== null;
}

/** f(old) normalised and stamped with a new revision; the old record itself when its content is unchanged. */
function stamper(ancien: Dossier, normal: Dossier, env?: Environnement): Dossier {
  const marque = marquerRevision(ancien, normal, env);
  return marque === normal ? ancien : marque;
}

/** The record a change gives: f(old) normalised, stamped with a new revision when its content changed. */
export function appliquerChangement(
  ancien: Dossier,
  f: (ancien: Dossier) => Dossier,
  env?: Environnement,
): Dossier {
  return stamper(ancien, normaliserDossier(f(ancien), env), env);
}

/** The same for the workspace record, which keeps its markers. */
export function appliquerChangementPro(
  ancien: Dossier,
  f: (ancien: Dossier) => Dossier,
  env?: Environnement,
): Dossier {
  return stamper(ancien, normaliserDossier({ ...f(ancien), pro: true, id: idDossierPro }, env), env);
}

/** The fields a screen sets through a setter named after them. */
export type ChampDossier =
  | 'profil'
  | 'coffre'
  | 'depenses'
  | 'dettes'
  | 'contrats'
  | 'objectifs'
  | 'epargne'
  | 'reglages'
  | 'courriersEnvoyes'
  | 'modelesCourriers'
  | 'proprietaire';

/** The value a setter works on, by field, where a record may have none yet. */
export interface ValeursChamps {
  profil: Dossier['profil'];
  coffre: Dossier['coffre'];
  depenses: Dossier['depenses'];
  dettes: Inconnu[];
  contrats: Inconnu[];
  objectifs: Objectif[];
  epargne: Epargne;
  reglages: Dossier['reglages'];
  courriersEnvoyes: Inconnu[];
  modelesCourriers: Inconnu[];
  proprietaire: Dossier['proprietaire'];
}

/** The fields held as lists: absent on a new or imported record, a setter still gets a list. */
const champsListes: ReadonlySet<ChampDossier> = new Set([
  'coffre',
  'dettes',
  'contrats',
  'objectifs',
  'courriersEnvoyes',
  'modelesCourriers',
]);

const epargneVide = (): Epargne => ({ montant: 0, mouvements: [] });

/** What a setter of the field receives: the stored value, or an empty one of its shape when there is none. */
export function valeurChamp<K extends ChampDossier>(dossier: Dossier, champ: K): ValeursChamps[K] {
  const v: unknown = dossier[champ];
  if (champsListes.has(champ)) return (Array.isArray(v) ? v : []) as ValeursChamps[K];
  if (champ === 'epargne' && !estObjet(v)) return epargneVide() as ValeursChamps[K];
  return v as ValeursChamps[K];
}

/**
 * A record whose field is replaced by a value, or by a function of its current value
 * (an empty list or savings record when the record has none yet). The same record when
 * nothing changed, an absent field left empty included.
 */
export function avecChamp<K extends ChampDossier>(
  dossier: Dossier,
  champ: K,
  valeur: ValeursChamps[K] | ((actuel: ValeursChamps[K]) => ValeursChamps[K]),
): Dossier {
  const actuel = valeurChamp(dossier, champ);
  const suivante =
    typeof valeur === 'function'
      ? (valeur as (actuel: ValeursChamps[K]) => ValeursChamps[K])(actuel)
      : valeur;
  if (Object.is(suivante, dossier[champ]) || Object.is(suivante, actuel)) return dossier;
  if (dossier[champ] === undefined && Array.isArray(suivante) && suivante.length === 0) return dossier;
  return { ...dossier, [champ]: suivante };
}

/** The refusal notice shows at most once per this many milliseconds. */
export const ecartRefus = 4000;
/** How long the refusal notice stays. */
export const dureeToast = 4200;

/** Whether a refusal notice may show now, given when the previous one showed (null: never). */
export function refusASignaler(precedent: number | null, maintenant: number): boolean {
  return precedent === null || maintenant - precedent >= ecartRefus;
}

/** The screen once corrected for the mode: the workspace has its own screens, a record never shows them. */
export function corrigerEcran(pro: boolean, ecran: IdEcran): IdEcran {
  if (pro) return (ecransPro as readonly IdEcran[]).includes(ecran) ? ecran : 'pro';
  return ecran === 'pro' || ecran === 'partagePro' ? 'dashboard' : ecran;
}

/** The list with position i replaced; the same list when that position already holds the record. */
export function remplacerA<T>(liste: readonly T[], i: number, element: T): T[] {
  if (liste[i] === element) return liste as T[];
  const copie = [...liste];
  copie[i] = element;
  return copie;
}

/** The open index after removing position i. */
export function indexApresRetrait(actif: number | null, i: number): number | null {
  if (actif === null || actif === i) return null;
  return i < actif ? actif - 1 : actif;
}

/**
 * The list once the stored records are loaded, given what the frame holds meanwhile
 * (records created, imported or shown while the start-up was still reading the
 * mirror): the stored records in their order, a held record in place of the stored
 * one of the same id (it is the later of the two), the held records not stored after
 * them, and the record that was open still open. Nothing held: the stored records,
 * none open.
 */
export function listeApresChargement(
  charges: readonly Dossier[],
  tenue: { readonly dossiers: readonly Dossier[]; readonly actif: number | null },
): { dossiers: Dossier[]; actif: number | null } {
  const idDe = (d: Dossier) => (typeof d.id === 'string' && d.id !== '' ? d.id : null);
  const tenus = new Map<string, Dossier>();
  for (const d of tenue.dossiers) {
    const id = idDe(d);
    if (id !== null) tenus.set(id, d);
  }
  const dossiers = charges.map((d) => {
    const id = idDe(d);
    return id !== null && tenus.has(id) ? (tenus.get(id) as Dossier) : d;
  });
  const vus = new Set(charges.map(idDe));
  for (const d of tenue.dossiers) if (idDe(d) === null || !vus.has(idDe(d))) dossiers.push(d);
  const ouvert = tenue.actif === null ? undefined : tenue.dossiers[tenue.actif];
  const actif = ouvert === undefined ? -1 : dossiers.indexOf(ouvert);
  return { dossiers, actif: actif >= 0 ? actif : null };
}
