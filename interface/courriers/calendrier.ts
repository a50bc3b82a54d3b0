// The calendar engine: everything dated in a record as one sorted thread of events
// (appointments, legacy agenda entries, paydays, debits, debt instalments, letter
// follow-ups, contract deadlines, and the yearly tax return, which has no date).
// Events are never stored: they are derived from the record each time. The only
// calendar data of its own is the map of done-marks (and dismissals) in the
// profile's `echeances`, which ages out after 60 days when a mark is toggled.

import { estObjet, type Objet } from '../modele/commun';
import { aujourdhui, dateIso, lireDate } from '../modele/dates';
import { libellePersonne, traduireAvecRepli } from '../modele/foyer';
import { instant, type Environnement } from '../modele/horloge';
import { formaterEuros } from '../modele/montants';
import type { FonctionTraduction, Inconnu } from '../modele/types';
import { interpoler } from '../services/langue';
import { dictionnaireFr } from '../langues/fr';
import { echeancierDe, restantDu } from './dettes';
import { cleTypeContrat, typeContrat } from './contrats';

export type OrigineEvenement = 'perso' | 'paye' | 'facture' | 'dette' | 'officiel' | 'courrier' | 'contrat';

export interface Origine {
  cle: OrigineEvenement;
  /** French label (fallback of "calLume.orig" + the origin with a capital). */
  libelle: string;
  couleur: string;
  fond: string;
  texte: string;
}

/** The origins, in the order of the screen's legend. */
export const originesEvenement: readonly Origine[] = [
  {
    cle: 'perso',
    libelle: 'rendez-vous',
    couleur: '#7C5CD6',
    fond: 'rgba(124,92,214,.12)',
    texte: '#5b3e96',
  },
  { cle: 'paye', libelle: 'paye', couleur: '#10b981', fond: 'rgba(16,185,129,.13)', texte: '#047857' },
  { cle: 'facture', libelle: 'facture', couleur: '#f59e0b', fond: 'rgba(245,158,11,.14)', texte: '#92400e' },
  { cle: 'dette', libelle: 'échéancier', couleur: '#e2795c', fond: 'rgba(226,121,92,.14)', texte: '#9a3412' },
  {
    cle: 'officiel',
    libelle: 'démarche',
    couleur: '#3b82f6',
    fond: 'rgba(59,130,246,.12)',
    texte: '#1d4ed8',
  },
  {
    cle: 'courrier',
    libelle: 'courrier',
    couleur: '#5C6B84',
    fond: 'rgba(92,107,132,.14)',
    texte: '#42536F',
  },
  { cle: 'contrat', libelle: 'contrat', couleur: '#0d9488', fond: 'rgba(13,148,136,.12)', texte: '#0f766e' },
];

/** The row of an origin; any other origin takes the appointments' colours. */
export function origineEvenement(cle: unknown): Origine {
  return originesEvenement.find((o) => o.cle === cle) ?? originesEvenement[0];
}

export interface TypeRendezVous {
  titre: string;
  icone: string;
}

/** Appointment types: icon and default title; any other type reads as `autre`. */
export const typesRendezVous: Readonly<Record<string, TypeRendezVous>> = {
  as: { titre: 'Assistante sociale', icone: 'poignee' },
  banque: { titre: 'Banque', icone: 'institution' },
  caf: { titre: 'CAF', icone: 'famille_aides' },
  medecin: { titre: 'Médecin', icone: 'medical' },
  bailleur: { titre: 'Bailleur', icone: 'maison' },
  energie: { titre: 'Énergie / eau', icone: 'eclair' },
  autre: { titre: 'Autre', icone: 'epingle' },
};

export function typeRendezVous(type: unknown): TypeRendezVous {
  return typeof type === 'string' && Object.hasOwn(typesRendezVous, type)
    ? typesRendezVous[type]
    : typesRendezVous.autre;
}

export interface LienEvenement {
  /** Screen id to open. */
  vue: string;
  /** French label. */
  l: string;
  /** Label key. */
  cle: string;
}

export interface EvenementCalendrier {
  id: string;
  /** ISO day text; null for the official item without a date. */
  date: string | null;
  origine: OrigineEvenement;
  titre: string;
  sous: string;
  icone: string;
  cle?: string;
  vars?: Inconnu;
  cleSous?: string | null;
  varsSous?: Inconnu | null;
  cleRefDefaut?: boolean;
  cleCreancierDefaut?: boolean;
  cleType?: string;
  fournisseur?: string;
  lien?: LienEvenement;
  /** Appointments: editable. */
  rdv?: boolean;
  aConfirmer?: boolean;
  /** Appointments: the person concerned, or "" for the household. */
  pour?: string;
  adresse?: string;
  tel?: string;
  email?: string;
  /** Debt instalments: the debt and the instalment's position. */
  dette?: { id: string; idx: number };
  faitDirect?: boolean;
  fait: boolean;
  nature?: 'aRenseigner';
  org?: string;
}

export const ID_OFFICIEL_IMPOTS = 'off_impots';

const JOUR_MS = 86_400_000;
const T = dictionnaireFr.calLume;

function francais(texte: string, vars: Inconnu): string {
  return interpoler(texte, vars, true);
}

function liste(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

function texteDe(v: unknown): string {
  return typeof v === 'string' ? v : v == null ? '' : String(v);
}

/** A date as stored: any non-empty text (an event keeps it as it is). */
function dateDe(v: unknown): string | null {
  return typeof v === 'string' && v !== '' ? v : null;
}

const lienSaisie: LienEvenement = { vue: 'saisie', l: T.lienSaisie, cle: 'calLume.lienSaisie' };

// ---------------------------------------------------------------------------
// Dates

/** The ISO date n days before now (a negative n gives a future date). */
export function dateIlYA(n: number, env?: Environnement): string {
  return dateIso(new Date(instant(env).getTime() - n * JOUR_MS));
}

/** Whole days from a to b, rounded; NaN when either is not a date. */
export function joursEntre(a: unknown, b: unknown): number {
  const da = lireDate(a);
  const db = lireDate(b);
  if (!da || !db) return Number.NaN;
  const ta = new Date(da.annee, da.mois, da.jour).getTime();
  const tb = new Date(db.annee, db.mois, db.jour).getTime();
  return Math.round((tb - ta) / JOUR_MS);
}

/** True when the date's year lies within 3 years of the current year, both ends included. */
export function anneePlausible(date: unknown, env?: Environnement): boolean {
  const d = lireDate(date);
  if (!d) return false;
  return Math.abs(d.annee - instant(env).getFullYear()) <= 3;
}

// ---------------------------------------------------------------------------
// Contacts (shared with the accompaniment and organisation screens)

/** A contact's trimmed name, else its type, else "". */
export function nomContact(contact: unknown): string {
  if (!estObjet(contact)) return '';
  const nom = texteDe(contact.nom).trim();
  return nom || texteDe(contact.type);
}

/** The contact of the profile's `organismes` with that id, or null. */
export function contactParId(profil: unknown, id: unknown): Objet | null {
  if (!id || !estObjet(profil)) return null;
  for (const c of liste(profil.organismes)) if (estObjet(c) && c.id === id) return c;
  return null;
}

export { identifierContacts } from '../modele/contacts';

// ---------------------------------------------------------------------------
// Building the events

export interface OptionsCalendrier {
  /** First day of the range asked for (ISO, included); no bound when absent. */
  du?: string;
  /** Last day of the range asked for (ISO, included); no bound when absent. */
  au?: string;
  env?: Environnement;
}

/**
 * The events of a record, sorted by date (the dateless official item last, equal
 * dates in the order of their kinds). With a range, only the dated events inside
 * it are built, so a month or a year costs what it holds, whatever dates the
 * record carries; the dateless item is always there (unless in the workspace).
 */
export function evenementsCalendrier(
  dossier: unknown,
  options: OptionsCalendrier = {},
): EvenementCalendrier[] {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const { du, au, env } = options;
  const dansPlage = (date: string) => (du === undefined || date >= du) && (au === undefined || date <= au);
  const evenements: EvenementCalendrier[] = [];
  const ajouter = (e: Omit<EvenementCalendrier, 'fait'>) => evenements.push(e as EvenementCalendrier);

  // Appointments the user set.
  for (const r of liste(profil.rdvPerso)) {
    if (!estObjet(r)) continue;
    const date = dateDe(r.date);
    if (!date || !dansPlage(date)) continue;
    const type = typeRendezVous(r.type);
    const personne = texteDe(r.personneId);
    const contact = contactParId(profil, r.avecId);
    ajouter({
      id: texteDe(r.id),
      date,
      origine: 'perso',
      rdv: true,
      icone: type.icone,
      aConfirmer: r.aConfirmer === true,
      pour: personne ? libellePersonne(profil, personne, { vide: '', foyer: '' }, env) : '',
      titre: texteDe(r.titre) || type.titre,
      sous: [nomContact(contact), texteDe(r.heure), texteDe(r.lieu), texteDe(r.note)]
        .filter((x) => x !== '')
        .join(' · '),
      adresse: texteDe(r.adresse),
      tel: texteDe(r.tel),
      email: texteDe(r.email),
    });
  }

  // Agenda entries of older versions.
  for (const a of liste(d.agenda)) {
    if (!estObjet(a)) continue;
    const date = dateDe(a.date);
    if (!date || !dansPlage(date)) continue;
    ajouter({
      id: texteDe(a.id),
      date,
      origine: 'perso',
      icone: 'epingle',
      titre: texteDe(a.libelle) || T.titreAgendaDefaut,
      sous: '',
    });
  }

  // Paydays and debits of this month and the next.
  const maintenant = instant(env);
  const lienNet: LienEvenement = { vue: 'net', l: T.lienNet, cle: 'calLume.lienNet' };
  for (const decalage of [0, 1]) {
    const mois = new Date(maintenant.getFullYear(), maintenant.getMonth() + decalage, 1);
    const dernier = new Date(mois.getFullYear(), mois.getMonth() + 1, 0).getDate();
    const dateDuJour = (jour: unknown): string | null => {
      if (!jour) return null;
      const n = Math.trunc(Number(jour));
      if (n === 0) return null;
      const j = Number.isFinite(n) ? Math.min(Math.max(1, n), dernier) : 1;
      const date = dateIso(new Date(mois.getFullYear(), mois.getMonth(), j));
      return dansPlage(date) ? date : null;
    };
    for (const rev of liste(d.revModele)) {
      if (!estObjet(rev)) continue;
      const date = dateDuJour(rev.jourPaye);
      if (!date) continue;
      const ref = texteDe(rev.ref);
      const montant = formaterEuros(rev.netAttendu, true);
      const vars = { ref: ref || T.refPayeDefaut };
      ajouter({
        id: 'paye_' + texteDe(rev.id),
        date,
        origine: 'paye',
        icone: 'euro',
        titre: francais(T.titrePaye, vars),
        cle: 'calLume.titrePaye',
        vars: { ref },
        cleRefDefaut: !ref,
        sous: francais(T.sousPaye, { montant }),
        cleSous: 'calLume.sousPaye',
        varsSous: { montant },
        lien: lienSaisie,
      });
    }
    const depenses = estObjet(d.depenses) ? d.depenses : {};
    for (const c of liste(depenses.modele)) {
      if (!estObjet(c) || !c.compte) continue;
      const date = dateDuJour(c.jourPrelevement);
      if (!date) continue;
      const vars = { libelle: texteDe(c.libelle), montant: formaterEuros(c.montantDefaut, true) };
      const varsSous = { jour: texteDe(c.jourPrelevement) };
      ajouter({
        id: 'fact_' + texteDe(c.id),
        date,
        origine: 'facture',
        icone: 'document',
        titre: francais(T.titreFacture, vars),
        cle: 'calLume.titreFacture',
        vars,
        sous: francais(T.sousFacture, varsSous),
        cleSous: 'calLume.sousFacture',
        varsSous,
        lien: lienNet,
      });
    }
  }

  // Debt instalments.
  const lienDette: LienEvenement = { vue: 'suivi', l: T.lienDette, cle: 'calLume.lienDette' };
  for (const dette of liste(d.dettes)) {
    if (!estObjet(dette)) continue;
    const echeancier = echeancierDe(dette);
    let restant: string | null = null;
    for (let i = 0; i < echeancier.length; i++) {
      const m = echeancier[i];
      if (!estObjet(m)) continue;
      const date = dateDe(m.date);
      if (!date || !dansPlage(date)) continue;
      restant ??= formaterEuros(restantDu(dette), true);
      const creancier = texteDe(dette.creancier);
      const vars = { creancier, montant: formaterEuros(m.montant, true) };
      const id = texteDe(dette.id);
      ajouter({
        id: `det_${id}_${i}`,
        date,
        origine: 'dette',
        icone: 'poignee',
        titre: francais(T.titreDette, { ...vars, creancier: creancier || T.creancierDefaut }),
        cle: 'calLume.titreDette',
        vars,
        cleCreancierDefaut: !creancier,
        sous: francais(T.sousDette, { montant: restant }),
        cleSous: 'calLume.sousDette',
        varsSous: { montant: restant },
        lien: lienDette,
        dette: { id, idx: i },
        faitDirect: m.fait === true,
      });
    }
  }

  // Follow-ups of letters awaiting an answer.
  const lienCourriers: LienEvenement = { vue: 'courriers', l: T.lienCourriers, cle: 'calLume.lienCourriers' };
  for (const c of liste(d.courriersEnvoyes)) {
    if (!estObjet(c) || c.statut === 'repondu') continue;
    const date = dateDe(c.suivi);
    if (!date || !dansPlage(date)) continue;
    const dest = texteDe(c.destinataireNom) || texteDe(c.destinataire);
    ajouter({
      id: 'crr_suivi_' + texteDe(c.id),
      date,
      origine: 'courrier',
      icone: 'courriel',
      titre: francais(T.titreRelance, { dest }),
      cle: 'calLume.titreRelance',
      vars: { dest },
      sous: texteDe(c.objet),
      lien: lienCourriers,
    });
  }

  // Contract deadlines with their reminder on.
  const lienContrats: LienEvenement = { vue: 'contrats', l: T.lienContrats, cle: 'calLume.lienContrats' };
  for (const c of liste(d.contrats)) {
    if (!estObjet(c) || c.rappel !== true) continue;
    const date = dateDe(c.echeance);
    if (!date || !dansPlage(date)) continue;
    const type = typeContrat(c.type);
    const fournisseur = texteDe(c.fournisseur);
    const refClient = texteDe(c.refClient);
    const libelle = type.libelle + (fournisseur ? ` (${fournisseur})` : '');
    ajouter({
      id: 'ctr_' + texteDe(c.id),
      date,
      origine: 'contrat',
      icone: type.icone,
      titre: francais(T.titreContrat, { type: libelle }),
      cle: 'calLume.titreContrat',
      vars: { type: libelle },
      cleType: texteDe(c.type),
      fournisseur,
      sous: refClient ? francais(T.sousContrat, { refClient }) : T.sousContratSansRef,
      cleSous: refClient ? 'calLume.sousContrat' : null,
      varsSous: refClient ? { refClient } : null,
      lien: lienContrats,
    });
  }

  // The yearly tax return, whose date each person supplies.
  if (d.pro !== true) {
    ajouter({
      id: ID_OFFICIEL_IMPOTS,
      date: null,
      nature: 'aRenseigner',
      origine: 'officiel',
      org: 'impots',
      icone: 'institution',
      titre: T.titreOfficiel,
      cle: 'calLume.titreOfficiel',
      sous: T.sousOfficiel,
      cleSous: 'calLume.sousOfficiel',
      lien: lienSaisie,
    });
  }

  const marques = estObjet(profil.echeances) ? profil.echeances : {};
  for (const e of evenements) {
    if (e.faitDirect !== undefined) {
      e.fait = e.faitDirect;
    } else {
      const marque = marques[`${e.id}@${e.date}`];
      e.fait = estObjet(marque) && marque.fait === true;
    }
  }

  // Stable: equal dates keep the order in which their kinds were built.
  return evenements.sort((a, b) => {
    if (a.date === b.date) return 0;
    if (a.date === null) return 1;
    if (b.date === null) return -1;
    return a.date < b.date ? -1 : 1;
  });
}

// ---------------------------------------------------------------------------
// Translated texts

type Traduction = FonctionTraduction | undefined;

/** The event's title in the interface language, the French title when nothing translates it. */
export function titreEvenement(t: Traduction, e: EvenementCalendrier): string {
  if (!e.cle) return e.titre;
  const vars: Inconnu = { ...e.vars };
  if (e.cleRefDefaut) vars.ref = traduireAvecRepli(t, 'calLume.refPayeDefaut', T.refPayeDefaut);
  if (e.cleCreancierDefaut)
    vars.creancier = traduireAvecRepli(t, 'calLume.creancierDefaut', T.creancierDefaut);
  if (e.cleType) {
    const type = traduireAvecRepli(t, cleTypeContrat(e.cleType), '');
    if (type) vars.type = type + (e.fournisseur ? ` (${e.fournisseur})` : '');
  }
  return traduireAvecRepli(t, e.cle, e.titre, vars);
}

export function sousTitreEvenement(t: Traduction, e: EvenementCalendrier): string {
  return e.cleSous ? traduireAvecRepli(t, e.cleSous, e.sous, e.varsSous ?? undefined) : e.sous;
}

export function libelleLien(t: Traduction, lien: LienEvenement): string {
  return traduireAvecRepli(t, lien.cle, lien.l);
}

export function libelleOrigine(t: Traduction, origine: unknown): string {
  const cle = typeof origine === 'string' ? origine : '';
  const repli = originesEvenement.find((o) => o.cle === cle)?.libelle ?? cle;
  return cle
    ? traduireAvecRepli(t, 'calLume.orig' + cle.charAt(0).toUpperCase() + cle.slice(1), repli)
    : repli;
}

const ABREVIATIONS = [
  'janv',
  'févr',
  'mars',
  'avr',
  'mai',
  'juin',
  'juil',
  'août',
  'sept',
  'oct',
  'nov',
  'déc',
];

/** The month's abbreviation (month 1 to 12; anything else counts as 1). */
export function abregeMois(t: Traduction, mois: unknown): string {
  const n = Number(mois);
  const m = Number.isInteger(n) && n >= 1 && n <= 12 ? n : 1;
  return traduireAvecRepli(t, `calLume.moisAbr${m}`, ABREVIATIONS[m - 1]);
}

// ---------------------------------------------------------------------------
// Done-marks

/** The official dateless items still to date: not dismissed, and no appointment dates them. */
export function echeancesARenseigner(
  profil: unknown,
  evenements: readonly EvenementCalendrier[],
): EvenementCalendrier[] {
  const p = estObjet(profil) ? profil : {};
  const marques = estObjet(p.echeances) ? p.echeances : {};
  const datees = new Set(
    liste(p.rdvPerso)
      .filter(estObjet)
      .map((r) => r.echeanceId)
      .filter((x) => typeof x === 'string' && x !== ''),
  );
  return evenements.filter((e) => {
    if (e.nature !== 'aRenseigner') return false;
    const m = Object.hasOwn(marques, e.id) ? marques[e.id] : undefined;
    return !(estObjet(m) && m.ecarte === true) && !datees.has(e.id);
  });
}

function estRecurrent(r: Objet): boolean {
  return typeof r.recurrence === 'string' ? r.recurrence !== '' && r.recurrence !== 'aucune' : !!r.recurrence;
}

/** Marks younger than this are kept; contract, letter follow-up and recurring appointment marks always are. */
export const JOURS_CONSERVATION_MARQUES = 60;

/**
 * Toggles the done-mark of an event (keyed by its id and date), then purges the
 * marks done more than 60 days ago, taking one-off appointments whose mark goes
 * with them. Returns the new profile.
 */
export function basculerFait<P extends object>(
  profil: P,
  id: string,
  date: string | null,
  titre: string,
  env?: Environnement,
): P & { echeances: Record<string, unknown> } {
  const p = profil as Objet;
  const marques: Record<string, unknown> = estObjet(p.echeances) ? { ...p.echeances } : {};
  const cle = `${id}@${date}`;
  const actuelle = Object.hasOwn(marques, cle) ? marques[cle] : undefined;
  const maintenant = instant(env).getTime();
  if (estObjet(actuelle) && actuelle.fait === true) delete marques[cle];
  else marques[cle] = { fait: true, le: aujourdhui(env), faitLe: maintenant, t: String(titre) };

  const jourLimite = dateIlYA(JOURS_CONSERVATION_MARQUES, env);
  const momentLimite = maintenant - JOURS_CONSERVATION_MARQUES * JOUR_MS;
  const rdv = liste(p.rdvPerso);
  const recurrents = new Set(rdv.filter((r): r is Objet => estObjet(r) && estRecurrent(r)).map((r) => r.id));
  const purgees = new Set<string>();
  for (const k of Object.keys(marques)) {
    const m = marques[k];
    if (!estObjet(m) || m.fait !== true) continue;
    const arobase = k.indexOf('@');
    const idMarque = arobase < 0 ? k : k.slice(0, arobase);
    const dateMarque = arobase < 0 ? '' : k.slice(arobase + 1);
    let vieille: boolean;
    if (typeof m.faitLe === 'number' && Number.isFinite(m.faitLe) && m.faitLe > 0)
      vieille = m.faitLe < momentLimite;
    else if (typeof m.le === 'string' && m.le.length >= 10) vieille = m.le < jourLimite;
    else vieille = dateMarque !== '' && dateMarque < jourLimite;
    if (!vieille) continue;
    if (idMarque.startsWith('ctr_') || idMarque.startsWith('crr_suivi_') || recurrents.has(idMarque))
      continue;
    delete marques[k];
    purgees.add(k);
  }
  const r: Objet = { ...p, echeances: marques };
  if (purgees.size > 0) {
    const restants = rdv.filter(
      (x) => !(estObjet(x) && !estRecurrent(x) && purgees.has(`${x.id}@${x.date}`)),
    );
    if (restants.length !== rdv.length) r.rdvPerso = restants;
  }
  return r as P & { echeances: Record<string, unknown> };
}
