// What the share composer offers for a record: the lines that can be shared, grouped
// in sections with the values the recipient would see, and the lines each recipient
// gets ticked by default. Built from the record and today's date only; the same
// catalogue of an extract is the composer's exact preview of a share file.

import { lignesDuFoyer, chargesDuMois, netDeLigne } from '../modele/bilan';
import { arrondiCentimes, enTexte, estObjet } from '../modele/commun';
import { indexMois, moisDeIndex } from '../modele/dates';
import { soldeEpargne } from '../modele/epargne';
import type { Environnement } from '../modele/horloge';
import { formaterEuros } from '../modele/montants';
import { sourcesRevenus } from '../modele/sources';
import type { Dossier, Inconnu, LigneInstantane } from '../modele/types';
import { categoriesDocuments } from '../coffre/vocabulaire';
import { groupeDocument, nomTitulaire, refusEmployeur, type DestinatairePartage } from './extrait';
import { champsMembrePartages, clesFoyerReduit, decouperIdLigne } from './roles';

export interface FichierLigne {
  id: string;
  nom: string;
}

export interface LigneCatalogue {
  id: string;
  lib: string;
  /** The label of the preview, when it differs. */
  libVu?: string;
  aide?: string;
  /** An amount in euros. */
  montant?: number;
  /** A text shown instead of an amount. */
  texte?: string;
  details?: [string, number][];
  /** The line this one depends on: it cannot be ticked without it. */
  dependDe?: string;
  /** A document group's files. */
  fichiers?: FichierLigne[];
}

export interface SectionCatalogue {
  id: string;
  titre: string;
  aide?: string;
  total?: boolean;
  lignes: LigneCatalogue[];
}

export interface CatalogueExtrait {
  personne: { initiale: string; prenom: string; nom: string };
  sections: SectionCatalogue[];
}

export type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

export interface OptionsCatalogue {
  t: Traduction;
  /** A document type as shown. */
  libType: (type: string) => string;
  /** A 0-based month as shown (lower-case name in the interface language). */
  libMois: (mois: number) => string;
  /** A charge line as shown. */
  libPoste: (ligne: LigneInstantane) => string;
  /** A stored French month name in the interface language. */
  libMoisNom: (mois: string) => string;
  /** The household sentence. */
  decrireFoyer: (foyer: unknown) => string;
  /** Today (default now). */
  auj?: Date;
}

const liste = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const texteDe = (v: unknown): string => (v == null ? '' : enTexte(v));

const ordreSources = Object.keys(sourcesRevenus);

function sectionRevenus(
  dossier: Dossier,
  o: OptionsCatalogue,
  env: Environnement,
  auj: Date,
): SectionCatalogue {
  const lignes = lignesDuFoyer(dossier, env).filter(
    (l) => estObjet(l) && Number.isFinite(indexMois(Number(l.annee), Number(l.mois))),
  );
  const moisCourant = indexMois(auj.getFullYear(), auj.getMonth());
  let reference: number | null = null;
  for (const l of lignes) {
    const i = indexMois(Number(l.annee), Number(l.mois));
    if (i <= moisCourant && (reference === null || i > reference)) reference = i;
  }
  const cles: string[] = [];
  for (const l of lignes) {
    const cle = typeof l.sourceKey === 'string' && l.sourceKey !== '' ? l.sourceKey : 'autre';
    if (!cles.includes(cle)) cles.push(cle);
  }
  const rang = (cle: string) => {
    const i = ordreSources.indexOf(cle);
    return i < 0 ? ordreSources.length : i;
  };
  // A stable sort: keys outside the table keep their order of first appearance.
  cles.sort((a, b) => rang(a) - rang(b));
  const lignesCatalogue = cles.map((cle): LigneCatalogue => {
    const connue = ordreSources.includes(cle);
    const lib = connue ? o.t(`src.${cle}`) : o.t('saisieLume.srcAutre');
    const duMois = lignes.filter(
      (l) =>
        (typeof l.sourceKey === 'string' && l.sourceKey !== '' ? l.sourceKey : 'autre') === cle &&
        indexMois(Number(l.annee), Number(l.mois)) === reference,
    );
    if (duMois.length === 0) return { id: `src:${cle}`, lib, texte: o.t('partage.f_pasCeMois') };
    let somme = 0;
    for (const l of duMois) somme += netDeLigne(l) ?? 0;
    return { id: `src:${cle}`, lib, montant: arrondiCentimes(somme) };
  });
  let titre = o.t('partage.f_revenus');
  if (reference !== null) {
    const { annee, mois } = moisDeIndex(reference);
    titre = o.t('partage.f_revenusDe', { mois: `${o.libMois(mois)} ${annee}` });
  }
  return { id: 'revenus', titre, aide: o.t('partage.f_revenusAide'), total: true, lignes: lignesCatalogue };
}

function sectionBudget(dossier: Dossier, charges: LigneInstantane[], o: OptionsCatalogue): SectionCatalogue {
  const lignes: LigneCatalogue[] = [];
  const comptees = charges.filter((c) => c.compte);
  if (comptees.length > 0) {
    let somme = 0;
    for (const c of comptees) somme += c.montant;
    lignes.push({
      id: 'charges',
      lib: o.t('partage.f_charges'),
      libVu: o.t('partage.f_chargesVu'),
      montant: arrondiCentimes(somme),
    });
    // An extract's charges may be one total line already: there is no detail to offer.
    if (!(comptees.length === 1 && comptees[0].id === '__total'))
      lignes.push({
        id: 'detailCharges',
        lib: o.t('partage.f_detail'),
        aide: o.t('partage.f_detailAide'),
        dependDe: 'charges',
        details: comptees.map((c) => [o.libPoste(c) || '?', c.montant]),
      });
  }
  const objectifs = liste(dossier.objectifs).length;
  const solde = soldeEpargne(dossier.epargne);
  if (objectifs > 0 || solde !== 0) {
    const parties: string[] = [];
    if (solde !== 0) parties.push(o.t('partage.f_epargne', { montant: formaterEuros(solde) }));
    if (objectifs > 0)
      parties.push(
        objectifs === 1 ? o.t('partage.f_objectifUn') : o.t('partage.f_objectifsPl', { n: objectifs }),
      );
    lignes.push({ id: 'enveloppes', lib: o.t('partage.f_enveloppes'), texte: parties.join(' · ') });
  }
  return { id: 'budget', titre: o.t('partage.f_budget'), lignes };
}

// The reduced form's keys, and the notes it leaves out but the catalogue offers.
const CLES_FOYER_CONNUES = new Set<string>([...clesFoyerReduit, 'notes']);
const CHAMPS_MEMBRE = new Set<string>(champsMembrePartages);

const estVide = (v: unknown) => v == null || v === '' || (Array.isArray(v) && v.length === 0);

/** True when the household holds more than its reduced form carries. */
export function foyerSensible(foyer: unknown): boolean {
  if (!estObjet(foyer)) return false;
  if (texteDe(foyer.notes).trim() !== '') return true;
  for (const cle of Object.keys(foyer)) if (!CLES_FOYER_CONNUES.has(cle) && !estVide(foyer[cle])) return true;
  const membres = [foyer.adulte2, ...liste(foyer.enfants), ...liste(foyer.autresPersonnes)];
  return membres.some((m) => estObjet(m) && Object.keys(m).some((cle) => !CHAMPS_MEMBRE.has(cle)));
}

const elements = (n: number, o: OptionsCatalogue) =>
  n === 1 ? o.t('partage.f_unElement') : o.t('partage.f_nElements', { n });

function nomDeFichier(piece: Inconnu, o: OptionsCatalogue): string {
  const nom = texteDe(piece.nom) || texteDe(piece.nomFichier) || texteDe(piece.id);
  const periode = estObjet(piece.periode) ? piece.periode : {};
  const mois = texteDe(periode.mois).trim();
  const annee = texteDe(periode.annee).trim();
  if (!mois && !annee) return nom;
  return `${nom} · ${[mois ? o.libMoisNom(mois) : '', annee].filter((x) => x !== '').join(' ')}`;
}

function sectionDocuments(dossier: Dossier, o: OptionsCatalogue): SectionCatalogue {
  const groupes = new Map<string, FichierLigne[]>();
  for (const p of liste(dossier.coffre)) {
    if (!estObjet(p)) continue;
    const type = groupeDocument(p);
    if (!groupes.has(type)) groupes.set(type, []);
    groupes.get(type)!.push({ id: texteDe(p.id), nom: nomDeFichier(p, o) });
  }
  const rang = (type: string) => {
    const i = categoriesDocuments.indexOf(type);
    return i < 0 ? categoriesDocuments.length : i;
  };
  const types = [...groupes.keys()].sort((a, b) => rang(a) - rang(b));
  return {
    id: 'documents',
    titre: o.t('partage.f_documents'),
    aide: o.t('partage.f_documentsAide'),
    lignes: types.map((type) => ({ id: `doc:${type}`, lib: o.libType(type), fichiers: groupes.get(type)! })),
  };
}

function premiereLettre(texte: string): string {
  const [c] = [...texte.trim()];
  return c ?? '';
}

/** The catalogue of what can be shared from a record, sections without lines left out. */
export function catalogueExtrait(dossier: Dossier, o: OptionsCatalogue): CatalogueExtrait {
  const auj = o.auj ?? new Date();
  const env: Environnement = { maintenant: () => auj };
  const profil: Inconnu = estObjet(dossier.profil) ? dossier.profil : {};
  const charges = chargesDuMois(dossier, auj.getFullYear(), auj.getMonth());

  const sections: SectionCatalogue[] = [
    sectionRevenus(dossier, o, env, auj),
    sectionBudget(dossier, charges, o),
  ];
  sections.push({
    id: 'perso',
    titre: o.t('partage.f_perso'),
    aide: o.t('partage.f_persoAide'),
    total: true,
    lignes: charges
      .filter((c) => !c.compte)
      .map((c) => ({ id: `perso:${texteDe(c.id)}`, lib: o.libPoste(c) || '?', montant: c.montant })),
  });
  if (estObjet(profil.foyer)) {
    const lignes: LigneCatalogue[] = [
      { id: 'foyer', lib: o.t('partage.f_foyer'), texte: o.decrireFoyer(profil.foyer) },
    ];
    if (foyerSensible(profil.foyer))
      lignes.push({
        id: 'foyerStatut',
        lib: o.t('partage.f_foyerStatut'),
        aide: o.t('partage.f_foyerStatutAide'),
        dependDe: 'foyer',
        texte: o.t('partage.f_inclus'),
      });
    sections.push({ id: 'foyer', titre: o.t('partage.f_foyerTitre'), lignes });
  }
  const suivi: LigneCatalogue[] = [];
  const nContrats = liste(dossier.contrats).length;
  const nCourriers = liste(dossier.courriersEnvoyes).length;
  const nSocial = liste(dossier.dettes).length + liste(profil.suiviSocial).length;
  if (nContrats > 0)
    suivi.push({ id: 'contrats', lib: o.t('partage.f_contrats'), texte: elements(nContrats, o) });
  if (nCourriers > 0)
    suivi.push({ id: 'courriers', lib: o.t('partage.f_courriers'), texte: elements(nCourriers, o) });
  if (nSocial > 0) suivi.push({ id: 'social', lib: o.t('partage.f_social'), texte: elements(nSocial, o) });
  sections.push({ id: 'suivi', titre: o.t('partage.f_suivi'), lignes: suivi });
  sections.push(sectionDocuments(dossier, o));

  const prenom = texteDe(profil.prenom);
  const initiale = (premiereLettre(prenom) || premiereLettre(texteDe(profil.nom)) || '?').toUpperCase();
  return {
    personne: { initiale, prenom, nom: nomTitulaire(profil) || texteDe(dossier.libelle) },
    sections: sections.filter((s) => s.lignes.length > 0),
  };
}

/** The lines ticked by default for a recipient, refused lines left out. */
export function cochesParDefaut(
  destinataire: DestinatairePartage,
  sections: readonly SectionCatalogue[],
  dossier: Dossier,
): string[] {
  const ids = sections.flatMap((s) => s.lignes.map((l) => l.id));
  let coches: string[] = [];
  if (destinataire.perso) coches = [];
  else if (destinataire.role === 'assistant_social') {
    const partageables = new Set(
      liste(dossier.depenses?.modele)
        .filter((l) => estObjet(l) && l.partageable === true)
        .map((l) => texteDe((l as Inconnu).id)),
    );
    coches = ids.filter((id) => {
      if (id === 'detailCharges' || id === 'foyerStatut') return false;
      const { prefixe, reste } = decouperIdLigne(id);
      return prefixe !== 'perso' || partageables.has(reste);
    });
  } else if (destinataire.role === 'rh_paie') {
    coches = ids.filter((id) => id.startsWith('src:') || id.startsWith('doc:'));
  }
  return coches.filter((id) => refusEmployeur(destinataire, id) === null);
}
