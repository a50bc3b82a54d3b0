// The extract of a record handed to someone else: only what was chosen is in it,
// what was not chosen is absent (never masked). `construireExtrait` reduces a record
// by role and inclusions; `appliquerChoixPartage` turns the share composer's ticks
// into that extract; `refusEmployeur` keeps employer-side recipients away from what
// is none of their business. Pure: "today" comes from the injected clock.

import { lignesDuFoyer } from '../modele/bilan';
import { arrondiCentimes, enNombre, enTexte, estObjet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { masquerPartis, presentMaintenant } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import { lireMontant } from '../modele/montants';
import { normaliserDossier } from '../modele/normaliser';
import type { Depenses, Dossier, Inconnu, PieceCoffre } from '../modele/types';
import {
  champsMembrePartages,
  champsPiecePartages,
  decouperIdLigne,
  droitsDuRole,
  estInclus,
  estTitulaire,
  modeCategorie,
  modeDocument,
  natureDocument,
  roleDePartage,
  type ChoixPartage,
} from './roles';

/** The stamp every extract carries. */
export interface PartageVue {
  role: string;
  de: string;
  date: string;
  grille: string;
}

export const grillePartage = 'grille de droits, à faire valider par votre référent données / juridique';

/** A recipient as the composer and the extract builder read it. */
export interface DestinatairePartage {
  cle: string;
  role: string;
  employeur: boolean;
  paie?: boolean;
  trace: boolean;
  perso?: boolean;
  nom?: string;
}

const texteDe = (v: unknown): string => (v == null ? '' : enTexte(v));

/** The holder's first and last names, non-empty parts joined by a space ("" when both are empty). */
export function nomTitulaire(profil: unknown): string {
  const p = estObjet(profil) ? profil : {};
  return [p.prenom, p.nom]
    .map((x) => texteDe(x).trim())
    .filter((x) => x !== '')
    .join(' ')
    .trim();
}

/** The document group of an entry: its type, "Autres" when it has none. */
export function groupeDocument(piece: unknown): string {
  const type = estObjet(piece) ? piece.type : undefined;
  return typeof type === 'string' && type.trim() !== '' ? type : 'Autres';
}

const liste = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

function garderChamps(source: Inconnu, champs: readonly string[]): Inconnu {
  const r: Inconnu = {};
  for (const champ of champs)
    if (Object.prototype.hasOwnProperty.call(source, champ)) r[champ] = source[champ];
  return r;
}

function membreReduit(membre: unknown, masquer: boolean, env?: Environnement): Inconnu | null {
  if (!estObjet(membre)) return null;
  const r = garderChamps(membre, champsMembrePartages);
  // A member who left stays as an anonymous entry with its periods.
  if (masquer && !presentMaintenant(membre, env)) {
    delete r.prenom;
    delete r.nom;
    delete r.naissance;
  }
  return r;
}

function foyerReduit(foyer: Inconnu, complet: boolean, env?: Environnement): Inconnu {
  if (complet) {
    return {
      ...foyer,
      enfants: [...liste(foyer.enfants)],
      autresPersonnes: [...liste(foyer.autresPersonnes)],
    };
  }
  const masquer = masquerPartis(foyer);
  const membres = (v: unknown) =>
    liste(v)
      .map((m) => membreReduit(m, masquer, env))
      .filter((m): m is Inconnu => m !== null);
  const r: Inconnu = {
    situation: foyer.situation ?? null,
    adulte2: membreReduit(foyer.adulte2, masquer, env),
    enfants: membres(foyer.enfants),
    autresPersonnes: membres(foyer.autresPersonnes),
    tailleManuelle: foyer.tailleManuelle ?? null,
  };
  if (typeof foyer.horsStructure === 'number') r.horsStructure = foyer.horsStructure;
  return r;
}

const depensesVides = (): Depenses => ({ modele: [], snapshots: {} });

/** The charges without the uncounted lines not marked shareable (unchanged for the owner). */
export function retirerChargesPrivees(depenses: unknown, role: string): unknown {
  if (roleDePartage(role).mode === 'proprietaire' || !estObjet(depenses)) return depenses;
  const privees = new Set(
    liste(depenses.modele)
      .filter((l) => estObjet(l) && l.compte === false && l.partageable !== true)
      .map((l) => (l as Inconnu).id),
  );
  if (privees.size === 0) return depenses;
  const sansPrivees = (lignes: unknown) =>
    Array.isArray(lignes) ? lignes.filter((l) => !(estObjet(l) && privees.has(l.id))) : lignes;
  const snapshots: Inconnu = {};
  const sources = estObjet(depenses.snapshots) ? depenses.snapshots : {};
  for (const cle of Object.keys(sources)) snapshots[cle] = sansPrivees(sources[cle]);
  return { ...depenses, modele: sansPrivees(depenses.modele), snapshots };
}

export interface OptionsReduction {
  /** The counted charges go (as their total, or line by line with `detail`). */
  retenues: boolean;
  detail: boolean;
  /** The uncounted charges chosen one by one. */
  perso: ReadonlySet<string>;
  /** The label of the total line. */
  libelle: string;
}

function reduireLignes(lignes: unknown, champ: 'montantDefaut' | 'montant', o: OptionsReduction): unknown {
  if (!Array.isArray(lignes)) return lignes;
  const objets = lignes.filter(estObjet);
  const comptees = objets.filter((l) => l.compte !== false);
  const persos = objets.filter((l) => l.compte === false && o.perso.has(texteDe(l.id)));
  let retenues: Inconnu[] = [];
  if (o.retenues && comptees.length > 0) {
    if (o.detail) retenues = comptees;
    else {
      let somme = 0;
      for (const l of comptees) {
        const n = lireMontant(l[champ] ?? l.montant);
        if (Number.isFinite(n)) somme += n;
      }
      retenues = [{ id: '__total', libelle: o.libelle, compte: true, [champ]: arrondiCentimes(somme) }];
    }
  }
  return [...retenues, ...persos];
}

/** The charges reduced for a share, in the model and in every month snapshot alike. */
export function reduireCharges(depenses: unknown, options: OptionsReduction): Depenses {
  const d = estObjet(depenses) ? depenses : depensesVides();
  const snapshots: Inconnu = {};
  const sources = estObjet(d.snapshots) ? d.snapshots : {};
  for (const cle of Object.keys(sources)) snapshots[cle] = reduireLignes(sources[cle], 'montant', options);
  return {
    ...d,
    modele: reduireLignes(liste(d.modele), 'montantDefaut', options),
    snapshots,
  } as Depenses;
}

/**
 * A new normalised record holding only what the role and the inclusions allow,
 * stamped `partageVue`. Never the social security number, the address, a document's
 * amount, note or file, nor a letter's body.
 */
export function construireExtrait(
  dossier: unknown,
  role: string,
  choix?: ChoixPartage | null,
  env?: Environnement,
): Dossier {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const droits = droitsDuRole(role);
  const categorie = (id: string) => estInclus(modeCategorie(id), `cat:${id}`, choix);
  const foyerInclus = categorie('foyer');
  const revenus = categorie('revenus');
  const budget = categorie('budget');
  const contrats = categorie('contrats');
  const social = categorie('social');

  const taille = enNombre(profil.tailleFoyer);
  const complet = estInclus('choix', 'foyerStatut', choix);
  const profilExtrait: Inconnu = {
    civilite: texteDe(profil.civilite),
    prenom: texteDe(profil.prenom),
    nom: texteDe(profil.nom),
    refDossier: texteDe(profil.refDossier),
    tailleFoyer: foyerInclus && Number.isFinite(taille) && taille !== 0 ? taille : 1,
    foyer: foyerInclus && estObjet(profil.foyer) ? foyerReduit(profil.foyer, complet, env) : null,
    organismes: social && droits.financier === 'oui' ? liste(profil.organismes) : [],
    suiviSocial: social ? liste(profil.suiviSocial) : [],
  };

  let journal: unknown[] = [];
  if (revenus) {
    journal = roleDePartage(role).mode === 'proprietaire' ? liste(d.journal) : lignesDuFoyer(d, env);
    if (droits.financier === 'paie')
      journal = journal.filter(
        (l) =>
          estObjet(l) && (l.sourceKey === 'salaire' || l.sourceKey === 'interim') && estTitulaire(l.personne),
      );
  }

  const coffre = liste(d.coffre)
    .filter(
      (p): p is Inconnu =>
        estObjet(p) && estInclus(modeDocument(p, role), `doc:${texteDe(p.id)}`, choix) && p.id != null,
    )
    .map((p) => garderChamps(p, champsPiecePartages));
  const courriersEnvoyes = liste(d.courriersEnvoyes)
    .filter(
      (c): c is Inconnu => estObjet(c) && c.id != null && estInclus('choix', `crr:${texteDe(c.id)}`, choix),
    )
    .map(({ lettre: _lettre, ...reste }) => reste);

  const assemble: Inconnu = {
    id: d.id,
    libelle: d.libelle,
    demo: d.demo,
    profil: profilExtrait,
    journal,
    depenses: budget ? retirerChargesPrivees(d.depenses, role) : depensesVides(),
    objectifs: budget ? liste(d.objectifs) : [],
    revModele: revenus && droits.financier === 'oui' ? liste(d.revModele) : [],
    coffre,
    contrats: contrats ? liste(d.contrats) : [],
    courriersEnvoyes,
    dettes: social ? liste(d.dettes) : [],
  };
  if (budget && Object.prototype.hasOwnProperty.call(d, 'epargne')) assemble.epargne = d.epargne;

  const extrait = normaliserDossier(assemble, env);
  const titulaire = nomTitulaire(profil);
  const libelle = texteDe(d.libelle).trim();
  const partageVue: PartageVue = {
    role,
    de: titulaire || libelle || '—',
    date: aujourdhui(env),
    grille: grillePartage,
  };
  return { ...extrait, partageVue };
}

export type RaisonRefus = 'foyer' | 'sante' | 'pasEmployeur' | 'revenus' | 'budget' | 'rien' | 'seulesFiches';

const FICHES_DE_PAYE = new Set(['Fiche de paye', 'Fiches de paye']);
// Letters and other papers, as a category or as the document type stored records carry.
const POUR_CORRESPONDANT = new Set(['Courriers', 'Courrier', 'Autres', 'Autre']);

/** Why an employer-side recipient may not receive a composer line; null when it may. */
export function refusEmployeur(destinataire: DestinatairePartage, idLigne: string): RaisonRefus | null {
  if (!destinataire.employeur) return null;
  const { prefixe, reste } = decouperIdLigne(idLigne);
  const paie = destinataire.paie === true;
  const correspondant = destinataire.role === 'correspondant_handicap';
  const restreint = paie || correspondant;
  if (prefixe === 'foyer' || prefixe === 'foyerStatut') return 'foyer';
  if (prefixe === 'doc' && reste.trim() === 'Santé / mutuelle') return 'sante';
  if (prefixe === 'src') {
    if (paie) return reste === 'salaire' || reste === 'interim' ? null : 'pasEmployeur';
    return correspondant ? 'revenus' : null;
  }
  if (['charges', 'detailCharges', 'perso', 'enveloppes'].includes(prefixe))
    return restreint ? 'budget' : null;
  if (['contrats', 'courriers', 'social'].includes(prefixe)) return restreint ? 'rien' : null;
  if (prefixe === 'doc') {
    const type = reste.trim();
    if (paie) return FICHES_DE_PAYE.has(type) ? null : 'seulesFiches';
    if (correspondant) return POUR_CORRESPONDANT.has(type) ? null : 'budget';
  }
  return null;
}

/** The dictionary key of a refusal reason (section `partage`). */
export const clesRefus: Readonly<Record<RaisonRefus, string>> = {
  foyer: 'partage.f_rFoyer',
  sante: 'partage.f_rSante',
  pasEmployeur: 'partage.f_rPasEmployeur',
  budget: 'partage.f_rBudget',
  revenus: 'partage.f_rRevenus',
  rien: 'partage.f_rRien',
  seulesFiches: 'partage.f_rSeulesFiches',
};

/** Per document-group line id, the ids of the documents unticked inside it. */
export type ExclusionsPartage = Readonly<Record<string, Iterable<string> | undefined>>;

export interface OptionsChoixPartage {
  /** The label of the total charge line (default "Charges retenues"). */
  libelleTotalCharges?: string;
  env?: Environnement;
}

/** The extract of a composer choice: the lines ticked and not refused, less the files unticked. */
export function appliquerChoixPartage(
  dossier: Dossier,
  destinataire: DestinatairePartage,
  coches: Iterable<string>,
  exclusions: ExclusionsPartage = {},
  options: OptionsChoixPartage = {},
): Dossier {
  const choisies = new Set([...coches].filter((id) => refusEmployeur(destinataire, id) === null));
  const sources = new Set<string>();
  const persos = new Set<string>();
  for (const id of choisies) {
    const { prefixe, reste } = decouperIdLigne(id);
    if (prefixe === 'src') sources.add(reste);
    if (prefixe === 'perso') persos.add(reste);
  }
  const a = (id: string) => choisies.has(id);
  const budget = a('charges') || persos.size > 0 || a('enveloppes');
  const employeur = destinataire.employeur === true;

  const inclus: Record<string, boolean> = {};
  if (a('foyer')) inclus['cat:foyer'] = true;
  if (a('foyer') && a('foyerStatut')) inclus.foyerStatut = true;
  if (sources.size > 0) inclus['cat:revenus'] = true;
  if (budget) inclus['cat:budget'] = true;
  if (a('contrats')) inclus['cat:contrats'] = true;
  if (a('social')) inclus['cat:social'] = true;
  for (const piece of liste(dossier.coffre) as PieceCoffre[]) {
    if (!estObjet(piece) || piece.id == null) continue;
    const ligne = `doc:${groupeDocument(piece)}`;
    if (!a(ligne)) continue;
    const exclus = new Set(exclusions[ligne] ?? []);
    if (exclus.has(texteDe(piece.id))) continue;
    // Employer side: only the holder's documents, and never a medical one, whatever its filed type.
    if (employeur && (!estTitulaire(piece.personneId) || natureDocument(piece) === 'medical')) continue;
    inclus[`doc:${texteDe(piece.id)}`] = true;
  }
  if (a('courriers'))
    for (const c of liste(dossier.courriersEnvoyes))
      if (estObjet(c) && c.id != null) inclus[`crr:${texteDe(c.id)}`] = true;

  const extrait = construireExtrait(dossier, 'aidant', { inclus, exclus: {} }, options.env);
  const journal = extrait.journal.filter(
    (l) =>
      sources.has(typeof l.sourceKey === 'string' && l.sourceKey !== '' ? l.sourceKey : 'autre') &&
      (!employeur || estTitulaire(l.personne)),
  );
  const depenses = budget
    ? reduireCharges(dossier.depenses, {
        retenues: a('charges'),
        detail: a('detailCharges'),
        perso: persos,
        libelle: options.libelleTotalCharges ?? 'Charges retenues',
      })
    : depensesVides();
  const resultat: Dossier = { ...extrait, journal, depenses };
  if (!a('enveloppes')) {
    resultat.objectifs = [];
    delete resultat.epargne;
  }
  resultat.partageVue = { ...(extrait.partageVue as PartageVue), role: destinataire.role };
  return resultat;
}
