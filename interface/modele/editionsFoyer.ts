// Household edits that never rewrite the past: a person who leaves still
// counts in the months already entered, a custody change applies from the
// month given, and a second adult who replaces a former one takes over only
// what happened while they were there. Month texts are YYYY-MM, 01 to 12.

import { egauxJson, enNombre, estObjet, mapPartage } from './commun';
import { indexMoisTexte, texteMoisIndex } from './dates';
import {
  foyerVide,
  gardeActuelle,
  periodesMembre,
  phraseFoyer,
  presentAuMois,
  presentMaintenant,
  tailleFoyerActuelle,
} from './foyer';
import { idCourt, type Environnement } from './horloge';
import type { Dossier, Foyer, MembreFoyer, PeriodePresence, Profil } from './types';

type Emplacement = { liste: 'adulte2' } | { liste: 'enfants' | 'autresPersonnes'; index: number };

function trouver(foyer: Partial<Foyer>, id: string): Emplacement | null {
  if (id === 'adulte2') return estObjet(foyer.adulte2) ? { liste: 'adulte2' } : null;
  for (const liste of ['enfants', 'autresPersonnes'] as const) {
    const membres = foyer[liste];
    if (!Array.isArray(membres)) continue;
    const index = membres.findIndex((m) => estObjet(m) && m.id === id);
    if (index >= 0) return { liste, index };
  }
  return null;
}

/** Applies a change to one member (found by person id); the household itself when the member is missing or unchanged. */
function changerMembre<F extends Partial<Foyer>>(
  foyer: F,
  id: string,
  changement: (membre: MembreFoyer) => MembreFoyer,
): F {
  const ou = trouver(foyer, id);
  if (!ou) return foyer;
  if (ou.liste === 'adulte2') {
    const avant = foyer.adulte2 as MembreFoyer;
    const apres = changement(avant);
    return apres === avant ? foyer : { ...foyer, adulte2: apres };
  }
  const liste = foyer[ou.liste] as MembreFoyer[];
  const apres = changement(liste[ou.index]);
  if (apres === liste[ou.index]) return foyer;
  const copie = liste.slice();
  copie[ou.index] = apres;
  return { ...foyer, [ou.liste]: copie };
}

/** The member with new periods, its legacy `entree` dropped. */
function avecPeriodes(
  membre: MembreFoyer,
  periodes: PeriodePresence[],
  autres: Partial<MembreFoyer> = {},
): MembreFoyer {
  const r: MembreFoyer = { ...membre, ...autres, periodes };
  delete r.entree;
  return r;
}

function changerPeriodes<F extends Partial<Foyer>>(
  foyer: F,
  id: string,
  changement: (periodes: PeriodePresence[], membre: MembreFoyer) => PeriodePresence[] | null,
): F {
  return changerMembre(foyer, id, (membre) => {
    const periodes = changement(periodesMembre(membre), membre);
    return periodes ? avecPeriodes(membre, periodes) : membre;
  });
}

/** Closes the member's first open period at that month, which still counts. */
export function terminerPresence<F extends Partial<Foyer>>(foyer: F, id: string, mois: string): F {
  return changerPeriodes(foyer, id, (periodes) => {
    const i = periodes.findIndex((p) => p.a == null);
    if (i < 0) return null;
    const r = periodes.slice();
    r[i] = { ...r[i], a: mois };
    return r;
  });
}

/** The month text before a month text (January gives December of the year before), or null. */
function moisAvant(mois: string): string | null {
  const i = indexMoisTexte(mois);
  return i === null ? null : texteMoisIndex(i - 1);
}

/**
 * A new custody from a month on: the open period closes the month before,
 * keeping its custody, and a new period starts that month with the new mode.
 */
export function changerGardeDepuis<F extends Partial<Foyer>>(
  foyer: F,
  id: string,
  garde: string,
  mois: string,
): F {
  return changerMembre(foyer, id, (membre) => {
    const periodes = periodesMembre(membre);
    const i = periodes.findIndex((p) => p.a == null);
    if (i < 0) return membre.garde === garde ? membre : { ...membre, garde };
    const ouverte = periodes[i];
    const r = periodes.slice();
    if (ouverte.de === mois) {
      r[i] = { ...ouverte, garde };
    } else {
      const veille = moisAvant(mois);
      if (veille === null) return membre;
      r.splice(
        i,
        1,
        { ...ouverte, a: veille, garde: ouverte.garde || membre.garde || 'charge' },
        { de: mois, a: null, garde },
      );
    }
    return avecPeriodes(membre, r, { garde });
  });
}

/** The custody of the member and of every one of its periods (the mode was already the case before). */
export function fixerGardePartout<F extends Partial<Foyer>>(foyer: F, id: string, garde: string): F {
  return changerMembre(foyer, id, (membre) =>
    avecPeriodes(
      membre,
      periodesMembre(membre).map((p) => ({ ...p, garde })),
      { garde },
    ),
  );
}

/** Sets one field of one period (null for an empty value); an index outside the periods changes nothing. */
export function modifierPeriode<F extends Partial<Foyer>>(
  foyer: F,
  id: string,
  index: number,
  champ: 'de' | 'a' | 'garde',
  valeur: unknown,
): F {
  return changerPeriodes(foyer, id, (periodes) => {
    if (!Number.isInteger(index) || index < 0 || index >= periodes.length) return null;
    const r = periodes.slice();
    r[index] = { ...r[index], [champ]: valeur == null || valeur === '' ? null : valeur };
    return r;
  });
}

export function ajouterPeriode<F extends Partial<Foyer>>(foyer: F, id: string): F {
  return changerPeriodes(foyer, id, (periodes) => [...periodes, { de: null, a: null }]);
}

/** Removes one period, unless it is the member's only one. */
export function supprimerPeriode<F extends Partial<Foyer>>(foyer: F, id: string, index: number): F {
  return changerPeriodes(foyer, id, (periodes) => {
    if (periodes.length <= 1 || !Number.isInteger(index) || index < 0 || index >= periodes.length)
      return null;
    return periodes.filter((_, i) => i !== index);
  });
}

/** The periods of a new member arriving that month, or nothing for a member who was always there. */
export function periodeDepuis(mois?: string | null): { periodes?: PeriodePresence[] } {
  return mois ? { periodes: [{ de: mois, a: null }] } : {};
}

/**
 * Applies a household change to a profile and recomputes what follows from
 * it: each child's present custody, the persons counted outside the described
 * structure, the household size and the household sentence.
 */
export function modifierFoyer<P extends Partial<Profil>>(
  profil: P,
  changement: (foyer: Foyer) => Partial<Foyer>,
  env?: Environnement,
): P & { foyer: Foyer; tailleFoyer: number; situationFam: string } {
  const courant: Foyer = { ...foyerVide(), ...(estObjet(profil.foyer) ? profil.foyer : {}) };
  const change: Foyer = { ...foyerVide(), ...changement(courant) };
  const enfants = mapPartage(change.enfants ?? [], (e) => {
    if (!estObjet(e) || e.id == null || e.id === '') return e;
    const garde = gardeActuelle(e);
    return e.garde === garde ? e : { ...e, garde };
  });
  const nouveau: Foyer = { ...change, enfants };
  const calcule = tailleFoyerActuelle(nouveau, env);
  let taille: number;
  if (nouveau.tailleManuelle == null) {
    nouveau.horsStructure = 0;
    taille = calcule;
  } else {
    const manuelle = Math.max(1, enNombre(nouveau.tailleManuelle) || 1);
    const garder =
      courant.tailleManuelle != null &&
      enNombre(courant.tailleManuelle) === enNombre(nouveau.tailleManuelle) &&
      typeof courant.horsStructure === 'number';
    nouveau.horsStructure = garder ? (courant.horsStructure as number) : manuelle - calcule;
    taille = Math.max(1, calcule + nouveau.horsStructure);
    nouveau.tailleManuelle = taille;
  }
  const situationFam = phraseFoyer(nouveau, env);
  if (
    profil.tailleFoyer === taille &&
    profil.situationFam === situationFam &&
    estObjet(profil.foyer) &&
    egauxJson(profil.foyer, nouveau)
  ) {
    return profil as P & { foyer: Foyer; tailleFoyer: number; situationFam: string };
  }
  return { ...profil, foyer: nouveau, tailleFoyer: taille, situationFam };
}

const LISTES_DOSSIER = [
  'journal',
  'coffre',
  'revModele',
  'contrats',
  'dettes',
  'courriersEnvoyes',
  'agenda',
  'objectifs',
] as const;
// Self-employed activities name their person too: a second adult's activity
// must not pass silently to whoever takes the id "adulte2" next.
const LISTES_PROFIL = ['rdvPerso', 'courriersRecus', 'activites'] as const;

type Item = Record<string, unknown>;

/**
 * Gives every item of the record that names a person (`personne` or
 * `personneId`) equal to `ancien` the new value, or the value the function
 * returns for that item as it was.
 */
export function reattribuerPersonne<D extends Record<string, unknown>>(
  dossier: D,
  ancien: string,
  valeur: string | ((item: Item) => string),
): D {
  if (!estObjet(dossier) || !ancien || !valeur) return dossier;
  const changerItem = (item: unknown): unknown => {
    if (!estObjet(item)) return item;
    const parPersonne = item.personne === ancien;
    const parId = item.personneId === ancien;
    if (!parPersonne && !parId) return item;
    const v = typeof valeur === 'function' ? valeur(item) : valeur;
    if (v === ancien) return item;
    const r: Item = { ...item };
    if (parPersonne) r.personne = v;
    if (parId) r.personneId = v;
    return r;
  };
  const changerListes = <O extends Record<string, unknown>>(o: O, cles: readonly string[]): O => {
    let r = o;
    for (const cle of cles) {
      const liste = o[cle];
      if (!Array.isArray(liste)) continue;
      const apres = mapPartage(liste, changerItem);
      if (apres !== liste) r = { ...r, [cle]: apres };
    }
    return r;
  };
  let r = changerListes(dossier, LISTES_DOSSIER);
  if (estObjet(r.profil)) {
    const profil = changerListes(r.profil, LISTES_PROFIL);
    if (profil !== r.profil) r = { ...r, profil };
  }
  if (typeof valeur === 'string') r = deplacerPassage(r, ancien, valeur);
  return r;
}

function deplacerPassage<D extends Record<string, unknown>>(dossier: D, ancien: string, nouveau: string): D {
  const passages = dossier.passagesInvalidite;
  if (!estObjet(passages) || !Object.prototype.hasOwnProperty.call(passages, ancien)) return dossier;
  const r: Record<string, unknown> = { ...passages, [nouveau]: passages[ancien] };
  delete r[ancien];
  return { ...dossier, passagesInvalidite: r };
}

function aAnneeEtMois(item: Item): boolean {
  return item.annee != null && item.mois != null;
}

/**
 * A new second adult, arriving that month (or always there). A present second
 * adult is never replaced. A former one becomes an other person of the
 * household with a new id and keeps what happened while they were there; the
 * new adult takes over only the months of their own presence.
 */
export function remplacerDeuxiemeAdulte(
  dossier: Dossier,
  arrivee: string | null,
  env?: Environnement,
): Dossier {
  const profil = (estObjet(dossier.profil) ? dossier.profil : {}) as Profil;
  const foyer: Foyer = { ...foyerVide(), ...(estObjet(profil.foyer) ? profil.foyer : {}) };
  const nouvel: MembreFoyer = {
    prenom: '',
    nom: '',
    naissance: null,
    lien: 'conjoint',
    revenusAuJournal: true,
    ...periodeDepuis(arrivee),
  };
  const ancien = foyer.adulte2;
  if (!estObjet(ancien)) {
    return { ...dossier, profil: modifierFoyer(profil, (f) => ({ ...f, adulte2: nouvel }), env) };
  }
  if (presentMaintenant(ancien, env)) return dossier;

  const O = `p_${idCourt(env)}`;
  const autre = (foyer.autresPersonnes ?? []).find((p) => estObjet(p) && p.id === 'adulte2') ?? null;
  let Q: string | null = autre ? `p_${idCourt(env)}` : null;
  if (Q === O) Q = `${O}_`;

  let r = reattribuerPersonne(dossier, 'adulte2', (item) => {
    if (!aAnneeEtMois(item)) return O;
    const a = enNombre(item.annee);
    const m = enNombre(item.mois);
    if (presentAuMois(ancien, a, m)) return O;
    if (autre && Q && presentAuMois(autre, a, m)) return Q;
    if (presentAuMois(nouvel, a, m)) return 'adulte2';
    return O;
  });
  r = deplacerPassage(r, 'adulte2', O);
  const profilReattribue = (estObjet(r.profil) ? r.profil : profil) as Profil;
  const nouveauProfil = modifierFoyer(
    profilReattribue,
    (f) => ({
      ...f,
      adulte2: nouvel,
      autresPersonnes: [
        ...(f.autresPersonnes ?? []).map((p) =>
          estObjet(p) && p.id === 'adulte2' ? { ...p, id: Q as string, ancienDeuxiemeAdulte: true } : p,
        ),
        { ...ancien, id: O, aCharge: true, ancienDeuxiemeAdulte: true },
      ],
    }),
    env,
  );
  return { ...r, profil: nouveauProfil };
}
