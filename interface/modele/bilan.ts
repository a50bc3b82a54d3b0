// The month computation: what came in, what the counted charges take, what is
// left to live on in total, per day, per person and per consumption unit, and
// whether that is below the minimum-income floor of the period. Months are
// (year, 0-based month) pairs like the journal's; a month is always 30 days.

import { enNombre, estObjet } from './commun';
import { chargesDeDepenses } from './charges';
import { indexMois, moisDeIndex, moisFr, moisMinuscules } from './dates';
import { figerMaintenant, instant, type Environnement } from './horloge';
import { membresFoyer, periodesMembre, presentAuMois, tailleFoyerAuMois, unitesConsommation } from './foyer';
import { lireMontant } from './montants';
import { sourceDe } from './sources';
import type { LigneInstantane, LigneJournal } from './types';

export { cleMois } from './dates';

export interface BilanMois {
  ressources: number;
  chargesComptees: number;
  resteAVivre: number;
  parJour: number;
  parJourParPersonne: number;
  uc: number | null;
  parJourParUC: number | null;
  sousPlancherRSA: boolean;
  seuilRSA: number;
  tailleFoyer: number;
  foyerRenseigne: boolean;
  lignesSansNet: number;
  lignesAvecNet: number;
}

/** The monthly RSA amount for a single person, by reference year (it changes every April). */
export const montantsRsa: Readonly<Record<number, number>> = {
  2023: 607.75,
  2024: 635.71,
  2025: 646.52,
  2026: 651.69,
};

const anneesRsa = Object.keys(montantsRsa)
  .map(Number)
  .sort((a, b) => a - b);

/** The floor of a month: the amount of the year before until March, of the year itself from April. */
export function seuilRsa(annee: number, mois = 11): number {
  const reference = mois < 3 ? annee - 1 : annee;
  if (reference in montantsRsa) return montantsRsa[reference];
  const premiere = anneesRsa[0];
  const derniere = anneesRsa[anneesRsa.length - 1];
  return montantsRsa[reference < premiere ? premiere : derniere];
}

function montantUtilisable(v: unknown): number | null {
  if (v == null || v === '') return null;
  const n = lireMontant(v);
  return Number.isFinite(n) ? n : null;
}

/**
 * The usable net of an income line: its net; for a source known by one amount
 * (a benefit), that amount when the net is missing; otherwise null.
 */
export function netDeLigne(ligne: unknown): number | null {
  if (!estObjet(ligne)) return null;
  const net = montantUtilisable(ligne.montantNet ?? ligne.net);
  if (net !== null) return net;
  const source = sourceDe(ligne.sourceKey);
  if (source && !source.compte) {
    return montantUtilisable(ligne.montantBrut ?? ligne.montant);
  }
  return null;
}

export function compterNets(
  lignes: readonly unknown[],
  lecteur: (ligne: LigneJournal) => number | null = netDeLigne,
): { total: number; comptees: number; sansNet: number } {
  let total = 0;
  let comptees = 0;
  let sansNet = 0;
  for (const l of lignes) {
    if (!estObjet(l)) continue;
    const v = lecteur(l as LigneJournal);
    if (v === null) sansNet += 1;
    else {
      total += v;
      comptees += 1;
    }
  }
  return { total, comptees, sansNet };
}

/** A journal's lines grouped by month then year, kept while the journal array lives. */
interface IndexMois {
  longueur: number;
  parMois: Map<unknown, Map<unknown, unknown[]>>;
  /** The months holding a line without a year, which counts as the current year. */
  moisSansAnnee: Set<unknown>;
}

// Journals are replaced, never changed in place, by the update path: an array seen
// before with the same length holds the same lines. Screens ask for many months of
// one journal per render, and a step of the month wheel asks again for the same ones.
const indexJournaux = new WeakMap<readonly unknown[], IndexMois>();

function indexDuJournal(lignes: readonly unknown[]): IndexMois {
  const connu = indexJournaux.get(lignes);
  if (connu && connu.longueur === lignes.length) return connu;
  const index: IndexMois = { longueur: lignes.length, parMois: new Map(), moisSansAnnee: new Set() };
  for (const l of lignes) {
    if (!estObjet(l)) continue;
    if (l.annee == null) {
      index.moisSansAnnee.add(l.mois);
      continue;
    }
    let parAnnee = index.parMois.get(l.mois);
    if (!parAnnee) index.parMois.set(l.mois, (parAnnee = new Map()));
    let liste = parAnnee.get(l.annee);
    if (!liste) parAnnee.set(l.annee, (liste = []));
    liste.push(l);
  }
  indexJournaux.set(lignes, index);
  return index;
}

/** The lines of a month; a line without a year counts as the current year. Years and months compare strictly. */
export function lignesDuMois<T>(lignes: readonly T[], annee: number, mois: number, env?: Environnement): T[] {
  if (Number.isNaN(annee) || Number.isNaN(mois)) return [];
  const index = indexDuJournal(lignes);
  if (!index.moisSansAnnee.has(mois)) return ((index.parMois.get(mois)?.get(annee) ?? []) as T[]).slice();
  // A month with lines without a year keeps the journal's order between both kinds.
  let anneeCourante: number | undefined;
  const r: T[] = [];
  for (const l of lignes) {
    if (!estObjet(l) || l.mois !== mois) continue;
    let a = l.annee;
    if (a == null) a = anneeCourante ??= instant(env).getFullYear();
    if (a === annee) r.push(l);
  }
  return r;
}

type Dossierish = Record<string, unknown>;

function foyerDe(dossier: unknown): Record<string, unknown> | null {
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  return estObjet(profil) && estObjet(profil.foyer) ? profil.foyer : null;
}

/** Removes from a list of lines those of a person who was not in the household in the line's month. */
function filtrerParPresence<T>(lignes: readonly T[], dossier: unknown, env?: Environnement): T[] {
  const membres = membresFoyer(foyerDe(dossier));
  if (!membres.some((m) => periodesMembre(m.membre).some((p) => p.de != null || p.a != null)))
    return lignes as T[];
  const parId = new Map(membres.map((m) => [m.id, m.membre]));
  // A person's presence is read once per month, not once per line.
  const presences = new Map<string, boolean>();
  let anneeCourante: number | undefined;
  return lignes.filter((l) => {
    if (!estObjet(l)) return true;
    const p = l.personne;
    if (!p || p === 'foyer' || p === 'adulte1') return true;
    const membre = parId.get(p as string);
    if (!membre) return true;
    const annee = l.annee == null ? (anneeCourante ??= instant(env).getFullYear()) : enNombre(l.annee);
    const mois = enNombre(l.mois);
    const cle = `${p as string}|${annee}|${mois}`;
    let present = presences.get(cle);
    if (present === undefined) presences.set(cle, (present = presentAuMois(membre, annee, mois)));
    return present;
  });
}

/** The journal kept for its household, per journal array: the household and the year it was read with. */
const journauxDuFoyer = new WeakMap<
  readonly unknown[],
  { longueur: number; foyer: unknown; annee: number; lignes: LigneJournal[] }
>();

/**
 * The journal without the lines of a person who was not in the household in
 * the line's month (only when some member has a dated presence period).
 */
export function lignesDuFoyer(dossier: unknown, env?: Environnement): LigneJournal[] {
  const journal =
    estObjet(dossier) && Array.isArray(dossier.journal) ? (dossier.journal as LigneJournal[]) : [];
  const foyer = foyerDe(dossier);
  const annee = instant(env).getFullYear();
  const connu = journauxDuFoyer.get(journal);
  // The same result array for the same journal and household, so that later month lookups reuse their index.
  if (connu && connu.longueur === journal.length && connu.foyer === foyer && connu.annee === annee)
    return connu.lignes;
  const lignes = filtrerParPresence(journal, dossier, env);
  journauxDuFoyer.set(journal, { longueur: journal.length, foyer, annee, lignes });
  return lignes;
}

/** The month's kept lines: its lines, without those of absent persons. */
function lignesGardeesDuMois(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): LigneJournal[] {
  const journal =
    estObjet(dossier) && Array.isArray(dossier.journal) ? (dossier.journal as LigneJournal[]) : [];
  return filtrerParPresence(lignesDuMois(journal, annee, mois, env), dossier, env);
}

/** The charge lines of a month: its snapshot when it has one (even empty), else the model. */
export function chargesDuMois(dossier: unknown, annee: number, mois: number): LigneInstantane[] {
  return chargesDeDepenses(estObjet(dossier) ? dossier.depenses : undefined, annee, mois);
}

/** The sum of a month's counted charges. */
export function chargesComptees(dossier: unknown, annee: number, mois: number): number {
  let total = 0;
  for (const c of chargesDuMois(dossier, annee, mois)) if (c.compte) total += c.montant;
  return total;
}

function tailleDeclaree(profil: Dossierish): number {
  const n = enNombre(profil.tailleFoyer);
  return Math.max(1, n || 1);
}

/** The figures of one month of a record. */
export function calculerMois(dossier: unknown, annee: number, mois: number, env?: Environnement): BilanMois {
  const e = figerMaintenant(env);
  const profil = estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
  const foyer = estObjet(profil.foyer) ? profil.foyer : null;

  const nets = compterNets(lignesGardeesDuMois(dossier, annee, mois, e));
  const ressources = nets.total;
  const charges = chargesComptees(dossier, annee, mois);
  const resteAVivre = ressources - charges;

  const repli = tailleDeclaree(profil);
  const tailleFoyer = foyer ? Math.max(1, tailleFoyerAuMois(foyer, annee, mois, repli, e) || 1) : repli;
  const uc = foyer ? unitesConsommation(foyer, annee, mois) : null;
  const seuilRSA = seuilRsa(annee, mois);
  const taille = profil.tailleFoyer;
  return {
    ressources,
    chargesComptees: charges,
    resteAVivre,
    parJour: resteAVivre / 30,
    parJourParPersonne: resteAVivre / tailleFoyer / 30,
    uc,
    parJourParUC: uc ? resteAVivre / uc / 30 : null,
    sousPlancherRSA: (ressources > 0 || charges > 0) && resteAVivre < seuilRSA,
    seuilRSA,
    tailleFoyer,
    foyerRenseigne: foyer !== null || (taille != null && taille !== '' && enNombre(taille) !== 1),
    lignesSansNet: nets.sansNet,
    lignesAvecNet: nets.comptees,
  };
}

export interface MoisAM {
  a: number;
  m: number; // 0-based
}

export function estMoisCourant(annee: number, mois: number, date: Date = new Date()): boolean {
  return annee === date.getFullYear() && mois === date.getMonth();
}

/** The month before a date's month (January gives December of the year before). */
export function moisPrecedent(date: Date = new Date()): MoisAM {
  const { annee, mois } = moisDeIndex(indexMois(date.getFullYear(), date.getMonth()) - 1);
  return { a: annee, m: mois };
}

/** The distinct months of the journal lines that have a year and a month, ascending. */
export function moisSaisis(dossier: unknown): MoisAM[] {
  const journal = estObjet(dossier) && Array.isArray(dossier.journal) ? dossier.journal : [];
  const index = new Set<number>();
  for (const l of journal) {
    if (!estObjet(l) || l.annee == null || l.mois == null) continue;
    const a = enNombre(l.annee);
    const m = enNombre(l.mois);
    if (Number.isFinite(a) && Number.isFinite(m)) index.add(indexMois(a, m));
  }
  return [...index]
    .sort((x, y) => x - y)
    .map((i) => {
      const { annee, mois } = moisDeIndex(i);
      return { a: annee, m: mois };
    });
}

/** The latest month strictly before the date's month that holds a journal line, or null. */
export function dernierMoisSaisi(dossier: unknown, date: Date = new Date()): MoisAM | null {
  const limite = indexMois(date.getFullYear(), date.getMonth());
  const avant = moisSaisis(dossier).filter((x) => indexMois(x.a, x.m) < limite);
  return avant.length ? avant[avant.length - 1] : null;
}

/** The last 12 months with data up to the given month and before the current one. */
export function moisMoyennes(
  dossier: unknown,
  annee: number,
  mois: number,
  options: { auj?: Date } = {},
): MoisAM[] {
  const prec = moisPrecedent(options.auj ?? new Date());
  const limite = Math.min(indexMois(annee, mois), indexMois(prec.a, prec.m));
  return moisSaisis(dossier)
    .filter((x) => indexMois(x.a, x.m) <= limite)
    .slice(-12);
}

export function moyenneResteAVivre(
  dossier: unknown,
  annee: number,
  mois: number,
  calculateur: (dossier: unknown, annee: number, mois: number) => { resteAVivre: number },
  options: { auj?: Date } = {},
): { valeur: number; nbMois: number } | null {
  const liste = moisMoyennes(dossier, annee, mois, options);
  if (liste.length === 0) return null;
  let somme = 0;
  for (const x of liste) somme += calculateur(dossier, x.a, x.m).resteAVivre;
  return { valeur: somme / liste.length, nbMois: liste.length };
}

export function moyennesDouzeMois(
  dossier: unknown,
  annee: number,
  mois: number,
  options: { auj?: Date } = {},
): { ressources: number; charges: number; reste: number } | null {
  const liste = moisMoyennes(dossier, annee, mois, options);
  if (liste.length === 0) return null;
  const env: Environnement | undefined = options.auj ? { maintenant: () => options.auj as Date } : undefined;
  let r = 0;
  let c = 0;
  for (const x of liste) {
    const b = calculerMois(dossier, x.a, x.m, env);
    r += b.ressources;
    c += b.chargesComptees;
  }
  const ressources = r / liste.length;
  const charges = c / liste.length;
  return { ressources, charges, reste: ressources - charges };
}

/** "1er mars 2026", "15 mars 2026". */
export function dateDuJourEnLettres(date: Date = new Date()): string {
  const jour = date.getDate();
  return `${jour === 1 ? '1er' : jour} ${moisMinuscules[date.getMonth()]} ${date.getFullYear()}`;
}

/** For the current month, the notice that more payments may still arrive; "" for any other month. */
export function avisMoisEnCours(annee: number, mois: number, date: Date = new Date()): string {
  if (!estMoisCourant(annee, mois, date)) return '';
  return `${moisFr[mois]} ${annee} est en cours (chiffres au ${dateDuJourEnLettres(date)}) : d'autres versements peuvent encore arriver.`;
}
