// The household over time: who is present in a month, each member's weight,
// the household size and consumption units of a month, the persons offered in
// selectors and the sentence that describes the household. Presence bounds are
// calendar months YYYY-MM (01 to 12) and both are inclusive; every function
// here that takes a month takes a year and a 0-based month, like the journal.

import { dictionnaireFr } from '../langues/fr';
import { arrondir, enNombre, enTexte, estObjet, type Objet } from './commun';
import { ageEnAnnees, anneeDe, indexMois, indexMoisTexte, moisDeIndex, moisMinuscules } from './dates';
import { instant, type Environnement } from './horloge';
import type { AncienMembre, FonctionTraduction, Foyer, MembreFoyer, PeriodePresence } from './types';

/** The empty household. */
export function foyerVide(): Foyer {
  return {
    situation: null,
    adulte2: null,
    enfants: [],
    autresPersonnes: [],
    tailleManuelle: null,
    notes: '',
    anciens: [],
  };
}

/** Weight of a custody mode in the household size. */
export function poidsGarde(garde: unknown): number {
  switch (garde) {
    case 'charge':
      return 1;
    case 'alternee':
      return 0.5;
    case 'droit_visite':
    case 'autonome':
      return 0;
    default:
      return 1;
  }
}

type Table = readonly (readonly [cle: string, fr: string, cleDico: string])[];

export const situationsFr: Table = [
  ['celibataire', 'Célibataire', 'foyer.sitCelibataire'],
  ['couple_marie', 'Couple marié', 'foyer.sitCoupleMarie'],
  ['couple_pacse', 'Pacsé·e', 'foyer.sitCouplePacse'],
  ['couple_libre', 'Union libre', 'foyer.sitCoupleLibre'],
  ['divorce', 'Divorcé·e', 'foyer.sitDivorce'],
  ['separe', 'Séparé·e', 'foyer.sitSepare'],
  ['veuf', 'Veuf·ve', 'foyer.sitVeuf'],
];

export const gardesFr: Table = [
  ['charge', 'À charge', 'foyer.gardeCharge'],
  ['alternee', 'Garde alternée', 'foyer.gardeAlternee'],
  ['droit_visite', 'Droit de visite', 'foyer.gardeDroitVisite'],
  ['autonome', 'Autonome', 'foyer.gardeAutonome'],
];

export const liensFr: Table = [
  ['conjoint', 'Conjoint·e', 'foyer.lienConjoint'],
  ['concubin', 'Concubin·e', 'foyer.lienConcubin'],
  ['coparent', 'Coparent', 'foyer.lienCoparent'],
  ['autre', 'Autre', 'foyer.lienAutre'],
];

/** The translation of a dictionary key, or `defaut` when the key is missing or no function is given. */
export function traduireAvecRepli(
  t: FonctionTraduction | undefined,
  cle: string,
  defaut: string,
  valeurs?: Record<string, unknown>,
): string {
  const r = t?.(cle, valeurs);
  if (typeof r === 'string' && r !== '' && r !== cle) return r;
  return valeurs ? remplir(defaut, valeurs) : defaut;
}

function remplir(texte: string, valeurs: Record<string, unknown>): string {
  return texte.replace(/\{(\w+)\}/g, (tout, nom: string) =>
    valeurs[nom] == null ? tout : enTexte(valeurs[nom]),
  );
}

function libelleTable(table: Table, t: FonctionTraduction | undefined, cle: unknown): string {
  const ligne = table.find((l) => l[0] === cle);
  if (!ligne) return cle == null ? '' : enTexte(cle);
  return traduireAvecRepli(t, ligne[2], ligne[1]);
}

export function libelleSituation(t: FonctionTraduction | undefined, cle: unknown): string {
  return libelleTable(situationsFr, t, cle);
}
export function libelleGarde(t: FonctionTraduction | undefined, cle: unknown): string {
  return libelleTable(gardesFr, t, cle);
}
export function libelleLien(t: FonctionTraduction | undefined, cle: unknown): string {
  return libelleTable(liensFr, t, cle);
}

/** The presence periods of a member, bounds null when empty; from the legacy `entree` when it has none. */
export function periodesMembre(membre: unknown): PeriodePresence[] {
  if (!estObjet(membre)) return [{ de: null, a: null }];
  const r: PeriodePresence[] = [];
  if (Array.isArray(membre.periodes)) {
    for (const p of membre.periodes) {
      if (!estObjet(p)) continue;
      const periode: PeriodePresence = { de: (p.de as string) || null, a: (p.a as string) || null };
      if (p.garde) periode.garde = p.garde as string;
      r.push(periode);
    }
  }
  if (r.length === 0) r.push({ de: (membre.entree as string) || null, a: null });
  return r;
}

function contientMois(p: PeriodePresence, index: number, borneInvalideOuverte: boolean): boolean {
  const de = p.de == null ? null : indexMoisTexte(p.de);
  const a = p.a == null ? null : indexMoisTexte(p.a);
  const deInvalide = p.de != null && de === null;
  const aInvalide = p.a != null && a === null;
  // For presence a malformed bound makes the period contain every month; custody treats it as open.
  if (!borneInvalideOuverte && (deInvalide || aInvalide)) return true;
  return (de === null || index >= de) && (a === null || index <= a);
}

/** True when one of the member's periods contains the month. */
export function presentAuMois(membre: unknown, annee: number, mois: number): boolean {
  const index = indexMois(annee, mois);
  return periodesMembre(membre).some((p) => contientMois(p, index, false));
}

export function presentMaintenant(membre: unknown, env?: Environnement): boolean {
  const d = instant(env);
  return presentAuMois(membre, d.getFullYear(), d.getMonth());
}

function gardeMembre(membre: unknown): string {
  const g = estObjet(membre) ? membre.garde : undefined;
  return typeof g === 'string' && g ? g : 'charge';
}

/** The custody of the first period containing the month, else the member's own. */
export function gardeAuMois(membre: unknown, annee: number, mois: number): string {
  const index = indexMois(annee, mois);
  const p = periodesMembre(membre).find((x) => contientMois(x, index, true));
  return p?.garde || gardeMembre(membre);
}

/** The custody of the first open period, else the member's own. */
export function gardeActuelle(membre: unknown): string {
  const p = periodesMembre(membre).find((x) => x.a == null);
  return p?.garde || gardeMembre(membre);
}

export interface MembrePondere {
  id: string;
  membre: MembreFoyer | AncienMembre;
  poids: number;
  poidsAu: (annee: number, mois: number) => number;
}

function listeDe(foyer: unknown, cle: string): unknown[] {
  const v = estObjet(foyer) ? foyer[cle] : undefined;
  return Array.isArray(v) ? v : [];
}

function avecId(m: unknown): m is MembreFoyer & { id: string } {
  return estObjet(m) && m.id != null && m.id !== '';
}

/** The members with their weights: second adult, children, other persons, then former members. */
export function membresFoyer(foyer: unknown): MembrePondere[] {
  const r: MembrePondere[] = [];
  if (!estObjet(foyer)) return r;
  const un = () => 1;
  if (estObjet(foyer.adulte2))
    r.push({ id: 'adulte2', membre: foyer.adulte2 as MembreFoyer, poids: 1, poidsAu: un });
  for (const e of listeDe(foyer, 'enfants')) {
    if (!avecId(e)) continue;
    r.push({
      id: e.id,
      membre: e,
      poids: poidsGarde(gardeActuelle(e)),
      poidsAu: (a, m) => poidsGarde(gardeAuMois(e, a, m)),
    });
  }
  for (const p of listeDe(foyer, 'autresPersonnes')) {
    if (!avecId(p)) continue;
    const poids = p.aCharge === false ? 0 : 1;
    r.push({ id: p.id, membre: p, poids, poidsAu: () => poids });
  }
  for (const a of listeDe(foyer, 'anciens')) {
    if (!avecId(a) || r.some((x) => x.id === a.id)) continue;
    const poids = typeof a.poids === 'number' ? a.poids : 1;
    const membre = {
      ...a,
      periodes: [{ de: (a.entree as string) || null, a: (a.depuis as string) || null }],
    };
    r.push({ id: a.id, membre, poids, poidsAu: () => poids });
  }
  return r;
}

export function membreParId(foyer: unknown, id: unknown): MembrePondere | null {
  return membresFoyer(foyer).find((m) => m.id === id) ?? null;
}

export interface MembreParti {
  id: string;
  prenom: string;
  nom: string;
  naissance: string | null;
  entree: string | null;
  depuis: string | null;
  poids: number;
  periodes: PeriodePresence[];
}

/** The members not present this month. */
export function anciensMembres(foyer: unknown, env?: Environnement): MembreParti[] {
  return membresFoyer(foyer)
    .filter((m) => !presentMaintenant(m.membre, env))
    .map((m) => {
      const periodes = periodesMembre(m.membre);
      return {
        id: m.id,
        prenom: (m.membre.prenom as string) || '',
        nom: (m.membre.nom as string) || '',
        naissance: (m.membre.naissance as string) || null,
        entree: periodes[0].de,
        depuis: periodes[periodes.length - 1].a ?? null,
        poids: m.poids,
        periodes,
      };
    });
}

/** Household size now: the holder, the present second adult, children by custody, dependent persons. */
export function tailleFoyerActuelle(foyer: unknown, env?: Environnement): number {
  if (!estObjet(foyer)) return 1;
  let n = 1;
  if (estObjet(foyer.adulte2) && presentMaintenant(foyer.adulte2, env)) n += 1;
  for (const e of listeDe(foyer, 'enfants')) {
    if (estObjet(e) && presentMaintenant(e, env)) n += poidsGarde(gardeActuelle(e));
  }
  for (const p of listeDe(foyer, 'autresPersonnes')) {
    if (estObjet(p) && p.aCharge !== false && presentMaintenant(p, env)) n += 1;
  }
  return Math.max(1, n);
}

/**
 * Household size of a month. With persons counted outside the described
 * structure (`horsStructure`), the members present that month plus those;
 * otherwise the stored size (which describes today's household) corrected by
 * each member's presence then and now.
 */
export function tailleFoyerAuMois(
  foyer: unknown,
  annee: number | undefined,
  mois: number | undefined,
  repli?: number,
  env?: Environnement,
): number {
  const avecMois = typeof annee === 'number' && typeof mois === 'number';
  if (estObjet(foyer) && typeof foyer.horsStructure === 'number' && avecMois) {
    let n = 1;
    for (const m of membresFoyer(foyer))
      if (presentAuMois(m.membre, annee, mois)) n += m.poidsAu(annee, mois);
    return Math.max(1, n + foyer.horsStructure);
  }
  const base = typeof repli === 'number' && repli > 0 ? repli : tailleFoyerActuelle(foyer, env);
  if (!estObjet(foyer) || !avecMois) return base;
  let n = base;
  for (const m of membresFoyer(foyer)) {
    if (presentAuMois(m.membre, annee, mois)) n += m.poidsAu(annee, mois);
    if (presentMaintenant(m.membre, env)) n -= m.poids;
  }
  return Math.max(1, n);
}

/** The household size a profile declares now. */
export function tailleFoyerProfil(profil: unknown, env?: Environnement): number {
  const p = estObjet(profil) ? profil : {};
  const taille = enNombre(p.tailleFoyer);
  if (estObjet(p.foyer) && typeof p.foyer.horsStructure === 'number') {
    const d = instant(env);
    return tailleFoyerAuMois(p.foyer, d.getFullYear(), d.getMonth(), Math.max(1, taille || 1), env);
  }
  return Number.isNaN(taille) ? 0 : taille;
}

/**
 * Consumption units of a month on the OECD scale: 1 for the holder, 0.5 for a
 * present second adult and each dependent person, 0.5 for a child of 14 or
 * more and 0.3 for a younger one, weighted by that month's custody. Null
 * without a household, or with a size set by hand (no composition to weigh).
 */
export function unitesConsommation(foyer: unknown, annee: number, mois: number): number | null {
  if (!estObjet(foyer) || foyer.tailleManuelle != null) return null;
  let uc = 1;
  if (estObjet(foyer.adulte2) && presentAuMois(foyer.adulte2, annee, mois)) uc += 0.5;
  for (const e of listeDe(foyer, 'enfants')) {
    if (!estObjet(e) || !presentAuMois(e, annee, mois)) continue;
    const ne = anneeDe(e.naissance);
    const age = ne === null ? 15 : annee - ne;
    const facteur = age >= 14 ? 0.5 : 0.3;
    const garde = gardeAuMois(e, annee, mois);
    uc += facteur * (garde === 'charge' ? 1 : garde === 'alternee' ? 0.5 : 0);
  }
  for (const p of listeDe(foyer, 'autresPersonnes')) {
    if (estObjet(p) && p.aCharge !== false && presentAuMois(p, annee, mois)) uc += 0.5;
  }
  return arrondir(uc, 2);
}

/** True unless departed members are to be shown by name. */
export function masquerPartis(foyer: unknown): boolean {
  return !(estObjet(foyer) && foyer.montrerLesPartis === true);
}

/** The role of a person in the household, in French. */
export function roleDansFoyer(foyer: unknown, id: unknown): string {
  if (id === 'adulte2') return 'Conjoint';
  if (listeDe(foyer, 'enfants').some((e) => estObjet(e) && e.id === id && id != null)) return 'Enfant';
  const m = membreParId(foyer, id)?.membre;
  if (m?.ancienDeuxiemeAdulte) return 'Conjoint';
  if (typeof m?.lien === 'string' && m.lien) return m.lien;
  return 'Personne au foyer';
}

function nomComplet(o: { prenom?: unknown; nom?: unknown }): string {
  return [o.prenom, o.nom]
    .filter((x): x is string => typeof x === 'string' && x.trim() !== '')
    .join(' ')
    .trim();
}

export interface PersonneDossier {
  id: string;
  libelle: string;
}

/** The persons offered in selectors: holder, present members, then the household as a whole. */
export function personnesDuDossier(
  profil: unknown,
  t?: FonctionTraduction,
  env?: Environnement,
): PersonneDossier[] {
  const p = estObjet(profil) ? profil : {};
  const foyer = estObjet(p.foyer) ? p.foyer : null;
  const r: PersonneDossier[] = [{ id: 'adulte1', libelle: nomComplet(p) || 'Titulaire du dossier' }];
  if (foyer) {
    if (estObjet(foyer.adulte2) && presentMaintenant(foyer.adulte2, env)) {
      r.push({ id: 'adulte2', libelle: nomComplet(foyer.adulte2) || '2e adulte' });
    }
    for (const e of listeDe(foyer, 'enfants')) {
      if (!avecId(e) || !presentMaintenant(e, env)) continue;
      const ne = anneeDe(e.naissance);
      r.push({ id: e.id, libelle: `${e.prenom || 'Enfant'}${ne === null ? '' : ` (${ne})`}` });
    }
    for (const o of listeDe(foyer, 'autresPersonnes')) {
      if (!avecId(o) || !presentMaintenant(o, env)) continue;
      r.push({ id: o.id, libelle: o.prenom || o.lien || 'Personne au foyer' });
    }
  }
  r.push({ id: 'foyer', libelle: traduireAvecRepli(t, 'foyer.membreFoyer', 'Foyer') });
  return r;
}

/** The month name used in departure labels, in lower case when it is a French one. */
function nomMoisDepart(mois: number, moisNoms?: readonly string[]): string {
  const nom = moisNoms?.[mois] ?? moisMinuscules[mois];
  return moisMinuscules.includes(nom.toLocaleLowerCase('fr-FR')) ? nom.toLocaleLowerCase('fr-FR') : nom;
}

/** "Conjoint · jusqu'à mars 2025": the role and the last month present, or the role alone. */
export function libelleDepart(foyer: unknown, id: unknown, moisNoms?: readonly string[]): string {
  const role = roleDansFoyer(foyer, id);
  const m = membreParId(foyer, id);
  if (!m) return role;
  const periodes = periodesMembre(m.membre);
  const depuis = indexMoisTexte(periodes[periodes.length - 1].a);
  if (depuis === null) return role;
  const { annee, mois } = moisDeIndex(depuis);
  return `${role} · jusqu'à ${nomMoisDepart(mois, moisNoms)} ${annee}`;
}

export interface OptionsLibellePersonne {
  vide?: string;
  foyer?: string;
  moisNoms?: readonly string[];
  ancienAdulte2?: string;
  anciennePersonne?: string;
}

/** Display label of a person id, also for members who have left. */
export function libellePersonne(
  profil: unknown,
  id: unknown,
  options: OptionsLibellePersonne = {},
  env?: Environnement,
): string {
  if (!id) return options.vide ?? '—';
  if (id === 'foyer' || id === '_foyer') return options.foyer ?? 'Foyer';
  const trouve = personnesDuDossier(profil, undefined, env).find((x) => x.id === id);
  if (trouve) return trouve.libelle;
  const foyer = estObjet(profil) ? profil.foyer : undefined;
  const m = membreParId(foyer, id);
  if (m) {
    const nom = nomComplet(m.membre);
    if (nom) return masquerPartis(foyer) ? libelleDepart(foyer, id, options.moisNoms) : nom;
  }
  if (id === 'adulte2') return options.ancienAdulte2 ?? 'Ancien 2e adulte';
  return options.anciennePersonne ?? 'Ancienne personne du foyer';
}

// The French texts of the household sentence are the dictionary's own.
type ClePhrase = Extract<keyof typeof dictionnaireFr.foyer, `fr${string}`>;
const TEXTES_PHRASE: Readonly<Record<ClePhrase, string>> = dictionnaireFr.foyer;

/** A counted part of the household sentence: the count, its singular and plural keys, other values. */
type Compter = (n: number, un: ClePhrase, plusieurs: ClePhrase, valeurs?: Record<string, unknown>) => string;

function construirePhrase(
  foyer: Objet,
  texte: (cle: ClePhrase, valeurs?: Record<string, unknown>) => string,
  situation: string,
  env?: Environnement,
  compter: Compter = (n, un, plusieurs, valeurs) => texte(n > 1 ? plusieurs : un, { ...valeurs, n }),
): string {
  const parties: string[] = [situation];
  parties.push(
    texte(estObjet(foyer.adulte2) && presentMaintenant(foyer.adulte2, env) ? 'frAdulte2' : 'frAdulte1'),
  );
  const groupes: Record<string, string[]> = { charge: [], alternee: [], droit_visite: [], autonome: [] };
  for (const e of listeDe(foyer, 'enfants')) {
    if (!estObjet(e) || !presentMaintenant(e, env)) continue;
    const prenom = typeof e.prenom === 'string' && e.prenom ? e.prenom : texte('frEnfantDefaut');
    const age = e.naissance ? ageEnAnnees(e.naissance, env) : null;
    const garde = typeof e.garde === 'string' && e.garde in groupes ? e.garde : 'charge';
    groupes[garde].push(age === null ? prenom : texte('frAge', { prenom, n: age }));
  }
  const groupe = (liste: string[], un: ClePhrase, plusieurs: ClePhrase, avecQui: boolean) => {
    if (liste.length === 0) return;
    const valeurs: Record<string, unknown> = {};
    if (avecQui) valeurs.qui = liste.join(' · ');
    parties.push(compter(liste.length, un, plusieurs, valeurs));
  };
  groupe(groupes.charge, 'frCharge1', 'frChargeN', true);
  groupe(groupes.alternee, 'frAlternee1', 'frAlterneeN', true);
  groupe(groupes.droit_visite, 'frVisite1', 'frVisiteN', true);
  groupe(groupes.autonome, 'frAutonome1', 'frAutonomeN', false);
  const heberges = listeDe(foyer, 'autresPersonnes').filter(
    (p) => estObjet(p) && p.aCharge !== false && presentMaintenant(p, env),
  ).length;
  if (heberges > 0) parties.push(compter(heberges, 'frHeberge1', 'frHebergeN'));
  return parties.join(' · ');
}

/** The French household sentence: "Couple marié · 2 adultes · 2 enfants à charge (A, 8 ans · B)". */
export function phraseFoyer(foyer: unknown, env?: Environnement): string {
  if (!estObjet(foyer)) return '';
  const texte = (cle: ClePhrase, valeurs?: Record<string, unknown>) =>
    valeurs ? remplir(TEXTES_PHRASE[cle], valeurs) : TEXTES_PHRASE[cle];
  const s = foyer.situation;
  const situation = s == null || s === '' ? TEXTES_PHRASE.frSituationNon : libelleSituation(undefined, s);
  return construirePhrase(foyer, texte, situation, env);
}

/**
 * The household sentence in the interface language, each part falling back to French;
 * `tn`, the counted-text lookup, gives the counts the forms of the language.
 */
export function phraseFoyerTraduite(
  t: FonctionTraduction | undefined,
  foyer: unknown,
  env?: Environnement,
  tn?: (n: number, un: string, plusieurs: string, valeurs?: Record<string, unknown>) => string,
): string {
  if (!t) return phraseFoyer(foyer, env);
  if (!estObjet(foyer)) return '';
  const texte = (cle: ClePhrase, valeurs?: Record<string, unknown>) =>
    traduireAvecRepli(t, `foyer.${cle}`, TEXTES_PHRASE[cle], valeurs);
  const s = foyer.situation;
  const situation = s == null || s === '' ? texte('frSituationNon') : libelleSituation(t, s);
  const compter: Compter | undefined = tn
    ? (n, un, plusieurs, valeurs) => tn(n, `foyer.${un}`, `foyer.${plusieurs}`, valeurs)
    : undefined;
  return construirePhrase(foyer, texte, situation, env, compter);
}
