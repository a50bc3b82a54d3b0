// The record normaliser: brings a record of any earlier version to schema 5 and
// to the invariants every rule relies on. It runs on every load, import and
// update (several times a second while the user types), so it copies only what
// it changes: a record that is already normal comes back as the very same object.

import {
  aCle,
  assainir,
  cleSure,
  enNombre,
  enTexte,
  estObjet,
  mapPartage,
  nettoyerListe,
  type Objet,
  partager,
  recouvrir,
  sansVides,
} from './commun';
import { postesCharges } from './charges';
import { identifierContacts } from './contacts';
import { aujourdhui } from './dates';
import { amorcerEpargne } from './epargne';
import { instant, type Environnement } from './horloge';
import { lireMontant } from './montants';
import { profilParDefaut } from './profil';
import { tamponSchema } from './schema';
import type { Depenses, Dossier, LigneCharge, LigneJournal, PieceCoffre, Profil, Reglages } from './types';

const LISTES_DOSSIER = [
  'journal',
  'coffre',
  'revModele',
  'dettes',
  'contrats',
  'objectifs',
  'courriersEnvoyes',
  'agenda',
  'modelesCourriers',
] as const;

const LISTES_PROFIL = [
  'plafonds',
  'activites',
  'situationPeriodes',
  'asiPeriodes',
  'tropPercus',
  'courriersRecus',
  'rdvPerso',
  'jalons',
] as const;

const LISTES_FOYER = ['enfants', 'autresPersonnes', 'anciens'] as const;

/** `o` with each named key cleaned as a list; `o` itself when none changed. */
function nettoyerCles(o: Objet, cles: readonly string[]): Objet {
  const modifs: Objet = {};
  for (const cle of cles) {
    if (!aCle(o, cle)) continue;
    const v = nettoyerListe(o[cle]);
    if (v !== o[cle]) modifs[cle] = v;
  }
  return recouvrir(o, modifs);
}

function avecPeriodesNettoyees(membre: unknown): unknown {
  return estObjet(membre) ? nettoyerCles(membre, ['periodes']) : membre;
}

function nettoyerFoyer(foyer: Objet): Objet {
  const f = nettoyerCles(foyer, LISTES_FOYER);
  const modifs: Objet = {};
  if (estObjet(f.adulte2)) modifs.adulte2 = avecPeriodesNettoyees(f.adulte2);
  for (const cle of LISTES_FOYER) {
    const liste = f[cle];
    if (Array.isArray(liste)) modifs[cle] = mapPartage(liste, avecPeriodesNettoyees);
  }
  return recouvrir(f, modifs);
}

function nettoyerDettes(dettes: unknown): unknown {
  if (!Array.isArray(dettes)) return dettes;
  return mapPartage(dettes, (dette) => (estObjet(dette) ? nettoyerCles(dette, ['echeancier']) : dette));
}

function nettoyerDepenses(depenses: Objet): Objet {
  const d = nettoyerCles(depenses, ['modele']);
  const snapshots = d.snapshots;
  if (!estObjet(snapshots)) return d;
  const s = nettoyerCles(snapshots, Object.keys(snapshots));
  return recouvrir(d, { snapshots: s });
}

/** Lists without empty items, everywhere the record keeps lists. */
function nettoyerListes(dossier: Objet): Objet {
  const d = nettoyerCles(dossier, LISTES_DOSSIER);
  const modifs: Objet = { dettes: nettoyerDettes(d.dettes) };
  if (estObjet(d.profil)) {
    let profil = nettoyerCles(d.profil, LISTES_PROFIL);
    if (estObjet(profil.foyer)) profil = recouvrir(profil, { foyer: nettoyerFoyer(profil.foyer) });
    modifs.profil = profil;
  }
  if (estObjet(d.depenses)) modifs.depenses = nettoyerDepenses(d.depenses);
  return recouvrir(d, modifs);
}

/** Legacy `documentId` links of income lines move into the named document's `ecritureId`. */
function deplacerLiensDocuments(journal: unknown, coffre: unknown): { journal: unknown; coffre: unknown } {
  const lignes = Array.isArray(journal) ? journal : [];
  if (!lignes.some((l) => estObjet(l) && l.documentId != null)) return { journal, coffre };
  const pieces: unknown[] = Array.isArray(coffre) ? coffre.slice() : [];
  const indexParId = new Map<unknown, number>();
  pieces.forEach((p, i) => {
    if (estObjet(p)) indexParId.set(p.id, i);
  });
  const nouvellesLignes = mapPartage(lignes, (l) => {
    if (!estObjet(l) || l.documentId == null) return l;
    const i = indexParId.get(l.documentId);
    if (i === undefined) return l;
    const piece = pieces[i] as Objet;
    if (piece.ecritureId == null) pieces[i] = { ...piece, ecritureId: l.id };
    return recouvrir(l, {}, ['documentId']);
  });
  return {
    journal: nouvellesLignes,
    coffre: Array.isArray(coffre) ? mapPartage(coffre, (p, i) => pieces[i]) : coffre,
  };
}

const PARTAGE_CARTE_DEFAUT = { civilite: true, nom: true, prenom: true, tel: true, email: true };

/** The settings as this version keeps them, legacy profile settings taken in. */
export function reglagesDuDossier(reglages: unknown, profil: unknown): Reglages {
  const r = estObjet(reglages) ? reglages : {};
  const p = estObjet(profil) ? profil : {};
  const carte = estObjet(r.carte) ? r.carte : {};
  const neuf: Objet = {};
  if (r.modeSaisie === 'guidee' || r.modeSaisie === 'rapide') neuf.modeSaisie = r.modeSaisie;
  neuf.modeRappelPause =
    r.modeRappelPause !== undefined
      ? r.modeRappelPause
      : p.modeRappelPause !== undefined
        ? p.modeRappelPause
        : null;
  neuf.carte = {
    partage: carte.partage ? carte.partage : p.cartePartage ? p.cartePartage : { ...PARTAGE_CARTE_DEFAUT },
    dest: carte.dest != null ? carte.dest : p.carteDest != null ? p.carteDest : '',
  };
  if (estObjet(r.courriers)) neuf.courriers = { coordonneesEnTete: r.courriers.coordonneesEnTete !== false };
  // Share the stored settings when they already have this exact shape.
  if (estObjet(reglages) && memeReglages(reglages, neuf)) return reglages as Reglages;
  return neuf as Reglages;
}

function memeReglages(stocke: Objet, neuf: Objet): boolean {
  const ks = Object.keys(stocke);
  const kn = Object.keys(neuf);
  if (ks.length !== kn.length || ks.some((k, i) => k !== kn[i])) return false;
  for (const k of kn) {
    const a = stocke[k];
    const b = neuf[k];
    if (k === 'carte' || k === 'courriers') {
      if (!estObjet(a) || !partagerSiEgal(a, b as Objet)) return false;
    } else if (a !== b) return false;
  }
  return true;
}

function partagerSiEgal(a: Objet, b: Objet): boolean {
  return partager(a, b) === a;
}

/** The factory profile overlaid with every stored field (undefined counts as missing). */
function profilReconstruit(stocke: unknown, env?: Environnement): Objet {
  const fabrique = profilParDefaut(env) as Objet;
  if (!estObjet(stocke)) return fabrique;
  const r: Objet = fabrique;
  for (const cle of Object.keys(stocke)) if (stocke[cle] !== undefined && cleSure(cle)) r[cle] = stocke[cle];
  return r;
}

/** A sibling record's ceilings kept as one dated entry. */
function plafondsDe(profil: Objet, env?: Environnement): unknown {
  if (Array.isArray(profil.plafonds) && profil.plafonds.length > 0) return undefined;
  const texte = (v: unknown) => (v == null ? '' : enTexte(v)).trim();
  if (!texte(profil.smab) && !texte(profil.smc)) return undefined;
  const annee = enNombre(profil.annee);
  return [
    {
      annee: Number.isFinite(annee) && annee !== 0 ? annee : instant(env).getFullYear(),
      smc: profil.smc ?? '',
      smab: profil.smab ?? '',
    },
  ];
}

/** The charges model with exactly its three keys; legacy charge amounts converted once. */
function depensesDe(stocke: unknown, profil: Objet): Depenses {
  const d = estObjet(stocke) ? stocke : {};
  let modele = (Array.isArray(d.modele) ? d.modele : []) as LigneCharge[];
  const snapshots = (
    d.snapshots && typeof d.snapshots === 'object' ? d.snapshots : {}
  ) as Depenses['snapshots'];
  const migrees = d.chargesMigrees === true;
  if (!migrees && modele.length === 0 && estObjet(profil.charges)) {
    const anciennes = profil.charges;
    const lignes: LigneCharge[] = [];
    for (const poste of postesCharges) {
      const m = lireMontant(anciennes[poste.cle]);
      const montant = Number.isFinite(m) ? m : 0;
      if (montant > 0) {
        lignes.push({
          id: `chg_${poste.cle}`,
          libelle: poste.libelle,
          montantDefaut: montant,
          compte: poste.compteDefaut,
        });
      }
    }
    if (lignes.length > 0) modele = lignes;
  }
  return partager(stocke, { modele, snapshots, chargesMigrees: true });
}

/**
 * A profile list (contacts, dated notes) without falsy items, the entries of the older
 * top-level list appended unless `deja` says the profile already has them.
 */
function fusionnerListe(
  duProfil: unknown,
  duDossier: unknown,
  deja: (entree: Objet, profil: unknown[]) => boolean,
): unknown[] {
  const haut = Array.isArray(duDossier) ? duDossier.filter(Boolean) : [];
  if (!Array.isArray(duProfil)) return haut;
  const propres = duProfil.every(Boolean) ? duProfil : duProfil.filter(Boolean);
  if (haut.length === 0) return propres;
  const ajouts = haut.filter((e) => !deja(e as Objet, propres));
  return ajouts.length ? [...propres, ...ajouts] : propres;
}

function memeContact(entree: Objet, profil: unknown[]): boolean {
  return profil.some((c) => estObjet(c) && c.type === entree?.type && c.nom === entree?.nom);
}

function memeNote(entree: Objet, profil: unknown[]): boolean {
  const id = entree?.id;
  return id != null && id !== '' && profil.some((n) => estObjet(n) && n.id === id);
}

const MOIS_TEXTE = /^\s*\d{1,2}\s*$/;
const ANNEE_TEXTE = /^\s*\d{4}\s*$/;

/** An income line with `montantBrut`/`montantNet` and numeric months; the same line when already so. */
export function convertirLigne<T>(ligne: T): T {
  if (!estObjet(ligne)) return ligne;
  const l = ligne as Objet;
  const modifs: Objet = {};
  if (l.montantBrut == null && l.montant != null) modifs.montantBrut = l.montant;
  if (l.montantNet == null && l.net != null) modifs.montantNet = l.net;
  if (typeof l.mois === 'string' && MOIS_TEXTE.test(l.mois)) modifs.mois = enNombre(l.mois);
  if (typeof l.annee === 'string' && ANNEE_TEXTE.test(l.annee)) modifs.annee = enNombre(l.annee);
  return recouvrir(l, modifs, ['montant', 'net']) as T;
}

/** A document entry with `nomFichier` and the singular letter type; the same entry when already so. */
export function convertirPiece<T>(piece: T): T {
  if (!estObjet(piece)) return piece;
  const p = piece as Objet;
  const modifs: Objet = {};
  if (!p.nomFichier && typeof p.nom === 'string' && p.nom) modifs.nomFichier = p.nom;
  if (typeof p.type === 'string' && p.type.trim() === 'Courriers') modifs.type = 'Courrier';
  return recouvrir(p, modifs) as T;
}

/**
 * Brings any record (or nothing) to schema 5. Never raises, never modifies its
 * argument, shares every part that needs no change, and returns the argument
 * itself when it is already normal; normalising twice gives the same record.
 */
export function normaliserDossier(dossier: unknown, env?: Environnement): Dossier {
  // Nothing storage would write otherwise: non-finite numbers null, no prototype keys.
  const source: Objet = estObjet(dossier) ? assainir(dossier) : {};
  const d1 = nettoyerListes(source);

  const liens = deplacerLiensDocuments(d1.journal, d1.coffre);
  const reglages = reglagesDuDossier(d1.reglages, d1.profil);

  const profil = profilReconstruit(d1.profil, env);
  // Legacy received mail.
  if (Array.isArray(profil.courriers) && profil.courriers.length > 0) {
    if (!(Array.isArray(profil.courriersRecus) && profil.courriersRecus.length > 0)) {
      // Cleaned as the list it joins: the next pass would otherwise drop its empty items.
      profil.courriersRecus = sansVides(profil.courriers);
    }
  }
  delete profil.courriers;
  // The legacy settings keys, taken in by the settings above.
  delete profil.modeRappelPause;
  delete profil.cartePartage;
  delete profil.carteDest;
  const plafonds = plafondsDe(profil, env);
  if (plafonds) profil.plafonds = plafonds;

  const depenses = depensesDe(d1.depenses, profil);

  // Contacts get their ids here, once, so that appointments can point to them and no
  // screen has to write the record just because it is shown.
  profil.organismes = identifierContacts(fusionnerListe(profil.organismes, d1.organismes, memeContact));
  const epargne = amorcerEpargne(d1.epargne, aujourdhui(env), env);
  profil.suiviSocial = fusionnerListe(profil.suiviSocial, d1.suiviSocial, memeNote);
  const profilFinal = partager(d1.profil, profil) as unknown as Profil;

  const journal = Array.isArray(liens.journal)
    ? mapPartage(liens.journal as LigneJournal[], convertirLigne)
    : [];
  const coffre = Array.isArray(liens.coffre) ? mapPartage(liens.coffre as PieceCoffre[], convertirPiece) : [];
  const { schema, schemaAdditif } = tamponSchema(d1);

  const resultat = recouvrir(
    d1,
    {
      profil: profilFinal,
      epargne: aCle(d1, 'epargne') ? epargne : undefined,
      journal,
      coffre,
      reglages,
      depenses,
      proprietaire: d1.proprietaire !== undefined ? d1.proprietaire : null,
      archive: d1.archive !== undefined ? d1.archive : null,
      demo: Boolean(d1.demo),
      schema,
      schemaAdditif,
    },
    ['organismes', 'suiviSocial'],
  );
  return resultat as unknown as Dossier;
}
