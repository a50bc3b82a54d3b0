// Rules of the income entry dialog: the sources offered by the profile's switches,
// the amount rules (which box is required, when the gross is advised), the captions
// and hints they call for, the documents a line may be proved by, and the line the
// dialog hands to the frame. Pure: no React, the clock comes in as a date.

import { estObjet } from '../../modele/commun';
import { moisMinuscules } from '../../modele/dates';
import { brutDeLigne, formaterSaisieMontant, lireMontant, netSaisi } from '../../modele/montants';
import {
  champMontantPrincipal,
  champsConserves,
  montantCompte,
  questionsSaisieDefaut,
  sourceDe,
  sourceDistingueBrutNet,
  sourcesAutorisees,
  tauxAbattement,
  type MontantCompte,
} from '../../modele/sources';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import { documentLieA, lignesLiees, sansLien } from '../../persistance/liensPieces';

/** The free source: a payment outside the table, named by the user. */
export const SOURCE_AUTRE = 'autre';
export const REGIME_REEL = 'Réel / autre';
export const REGIME_DEFAUT = 'Services (BIC)';
export const regimes: readonly string[] = Object.keys(tauxAbattement);

export type EtapeSaisie = 1 | 2 | 3 | 4;

export interface EtatSaisie {
  /** The chosen source key ("autre" for the free source), or null. */
  source: string | null;
  brut: string;
  net: string;
  /** 0-based. */
  mois: number;
  annee: number;
  date: string;
  /** Person id, '' for "À préciser". */
  personne: string;
  ref: string;
  regime: string;
  /** Position of the chosen activity in the profile's `activites`, or null. */
  activite: number | null;
  autreLabel: string;
  /** Ids of the attached documents, in the order attached. */
  pieces: string[];
  etape: EtapeSaisie;
}

/** A line on its way to the frame: the attached documents ride along until the save links them. */
export type LigneSaisie = LigneJournal & { _justifDocIds: string[] };

export function activitesDuProfil(profil: Partial<Profil> | null | undefined): Record<string, unknown>[] {
  const liste = profil && Array.isArray(profil.activites) ? profil.activites : [];
  return liste.filter(estObjet);
}

function regimeDe(activite: Record<string, unknown> | undefined): string | undefined {
  return typeof activite?.regime === 'string' && activite.regime ? activite.regime : undefined;
}

/** The dialog's state for a new line (`ligne` null) or for the edited line. */
export function etatInitial(
  profil: Partial<Profil> | null | undefined,
  coffre: readonly unknown[],
  ligne: LigneJournal | null,
  maintenant: Date,
): EtatSaisie {
  const activites = activitesDuProfil(profil);
  const regimeNeuf = regimeDe(activites[0]) ?? REGIME_DEFAUT;
  if (!ligne) {
    return {
      source: null,
      brut: '',
      net: '',
      mois: maintenant.getMonth(),
      annee: maintenant.getFullYear(),
      date: '',
      personne: '',
      ref: '',
      regime: regimeNeuf,
      activite: activites.length ? 0 : null,
      autreLabel: '',
      pieces: [],
      etape: 1,
    };
  }
  const brut = brutDeLigne(ligne);
  const net = netSaisi(ligne);
  const choisie = activites.findIndex((a) => a.alias === ligne.activite);
  return {
    source: typeof ligne.sourceKey === 'string' && ligne.sourceKey ? ligne.sourceKey : null,
    brut: Number.isFinite(brut) ? formaterSaisieMontant(brut) : '',
    net: net == null || net === '' ? '' : formaterSaisieMontant(net),
    mois:
      typeof ligne.mois === 'number' && ligne.mois >= 0 && ligne.mois <= 11
        ? ligne.mois
        : maintenant.getMonth(),
    annee:
      typeof ligne.annee === 'number' && Number.isFinite(ligne.annee)
        ? ligne.annee
        : maintenant.getFullYear(),
    date: typeof ligne.date === 'string' ? ligne.date : '',
    personne: typeof ligne.personne === 'string' ? ligne.personne : '',
    ref: typeof ligne.ref === 'string' ? ligne.ref : '',
    regime: typeof ligne.regime === 'string' && ligne.regime ? ligne.regime : regimeNeuf,
    activite: activites.length ? Math.max(0, choisie) : null,
    autreLabel: typeof ligne.autreLabel === 'string' ? ligne.autreLabel : '',
    pieces: Array.isArray(coffre)
      ? coffre.filter((d) => documentLieA(d, ligne.id)).map((d) => String((d as PieceCoffre).id))
      : [],
    etape: 1,
  };
}

const INTERRUPTEURS: readonly (readonly [string, keyof Profil])[] = [
  ['salaire', 'srcSalaire'],
  ['interim', 'srcInterim'],
  ['activite', 'srcIndep'],
  ['chomage', 'srcChomage'],
];

/**
 * The chips: first those whose profile switch is on (then always the free source),
 * and under "all sources" the other offered ones in table order.
 */
export function sourcesOffertes(profil: Partial<Profil> | null | undefined): {
  premieres: string[];
  autres: string[];
} {
  const permises = new Set(sourcesAutorisees());
  const allumees = new Set(
    INTERRUPTEURS.filter(([cle, interrupteur]) => permises.has(cle) && profil?.[interrupteur] === true).map(
      ([cle]) => cle,
    ),
  );
  return {
    premieres: INTERRUPTEURS.map(([cle]) => cle).filter((cle) => allumees.has(cle)),
    autres: sourcesAutorisees().filter((cle) => !allumees.has(cle)),
  };
}

/** An amount text holding at least one digit that reads as a number of at least 0. */
export function montantValide(texte: string): boolean {
  if (!/\d/.test(texte)) return false;
  const n = lireMontant(texte);
  return Number.isFinite(n) && n >= 0;
}

/** Whether the net is the amount that must be given ("net"), or the one amount of the first box. */
export function montantPrincipal(source: string | null): 'net' | 'montant' {
  return champMontantPrincipal(source === null || sourceDistingueBrutNet(source));
}

export function peutEnregistrer(etat: EtatSaisie): boolean {
  if (etat.source === null) return false;
  return montantValide(montantPrincipal(etat.source) === 'net' ? etat.net : etat.brut);
}

/** The gross is advised for payslip sources and for self-employed turnover outside the real regime. */
export function brutConseille(etat: EtatSaisie): boolean {
  if (etat.source === null || montantPrincipal(etat.source) !== 'net') return false;
  if (sourceDe(etat.source)?.bulletin) return true;
  return etat.source === 'activite' && etat.regime !== REGIME_REEL;
}

/** Dictionary key of the first box's caption. */
export function legendeBrut(etat: EtatSaisie): string {
  if (etat.source === 'activite') return etat.regime === REGIME_REEL ? 'sai.capBenefice' : 'sai.capCa';
  if (etat.source !== null && sourceDe(etat.source)?.bulletin) return 'sai.capBrutSS';
  return montantPrincipal(etat.source) === 'net' ? 'sai.capBrut' : 'sai.capMontant';
}

/** Dictionary key of the hint under the two boxes, once a source is chosen. */
export function aideMontants(etat: EtatSaisie): string | null {
  if (etat.source === null) return null;
  if (etat.source === 'activite' && etat.regime === REGIME_REEL) return 'sai.hintReel';
  // A disability pension is no longer offered, but an older record's line can be edited.
  if (etat.source === 'pension') return 'sai.hintBrutPension';
  if (sourceDe(etat.source)?.bulletin) return 'sai.hintBulletin';
  return montantPrincipal(etat.source) === 'net' ? 'sai.hintBrutNet' : 'sai.hintUnMontant';
}

/** Keys of the reminder shown when the net is there and the advised gross is not. */
export function rappelMontants(etat: EtatSaisie): string[] {
  if (!brutConseille(etat) || !montantValide(etat.net) || montantValide(etat.brut)) return [];
  return etat.source === 'activite' ? ['sai.rappelCa', 'sai.rappelCaTrimestre'] : ['sai.rappelBrut'];
}

/** Key of the status line while the line cannot be saved, or null when it can. */
export function manqueAvantEnregistrement(etat: EtatSaisie): string | null {
  if (peutEnregistrer(etat)) return null;
  if (etat.source === null) return 'sai.manqueSource';
  return montantPrincipal(etat.source) === 'net' ? 'sai.manqueNet' : 'sai.manqueMontant';
}

/** The allowance rate of a regime as a whole percentage (71 for "Vente (BIC)"). */
export function tauxPourcent(regime: string): number {
  return Math.round((Object.hasOwn(tauxAbattement, regime) ? tauxAbattement[regime] : 0) * 100);
}

/** What the line counts for, when it can be saved and its gross is valid; null otherwise. */
export function apercuCompte(etat: EtatSaisie): MontantCompte | null {
  if (!peutEnregistrer(etat) || !montantValide(etat.brut)) return null;
  return montantCompte({
    sourceKey: etat.source,
    montantBrut: lireMontant(etat.brut),
    regime: etat.regime,
    ...(etat.source === SOURCE_AUTRE ? { autreLabel: etat.autreLabel || 'Autre' } : {}),
  });
}

/** Choosing an activity of the profile sets its regime. */
export function choisirActivite(
  etat: EtatSaisie,
  profil: Partial<Profil> | null | undefined,
  i: number,
): EtatSaisie {
  const a = activitesDuProfil(profil)[i];
  if (!a) return etat;
  return { ...etat, source: 'activite', activite: i, regime: regimeDe(a) ?? etat.regime };
}

/**
 * The line handed to the save: the edited line's fields the dialog does not show,
 * then the dialog's own fields, then the attached documents.
 */
export function construireLigne(
  etat: EtatSaisie,
  profil: Partial<Profil> | null | undefined,
  edite: LigneJournal | null,
): LigneSaisie {
  const source = etat.source ?? SOURCE_AUTRE;
  const ligne: LigneJournal = edite
    ? (champsConserves(edite, { src: source, questions: questionsSaisieDefaut }) as LigneJournal)
    : {};
  ligne.sourceKey = source;
  ligne.mois = etat.mois;
  ligne.annee = etat.annee;
  ligne.date = etat.date;
  ligne.ref = etat.ref;
  if (montantValide(etat.brut)) ligne.montantBrut = lireMontant(etat.brut);
  if (source === 'activite') {
    ligne.regime = etat.regime;
    const activites = activitesDuProfil(profil);
    const a = etat.activite === null ? undefined : activites[etat.activite];
    if (a) {
      ligne.activite = typeof a.alias === 'string' ? a.alias : '';
      if (a.couleur !== undefined) ligne.couleur = a.couleur as string;
    } else if (activites.length === 0 && edite && edite.activite !== undefined) {
      ligne.activite = edite.activite;
      if (edite.couleur !== undefined) ligne.couleur = edite.couleur;
    } else {
      ligne.activite = '';
    }
  }
  if (source === SOURCE_AUTRE) ligne.autreLabel = etat.autreLabel || 'Autre';
  if (montantValide(etat.net)) ligne.montantNet = lireMontant(etat.net);
  if (etat.personne) ligne.personne = etat.personne;
  if (edite) {
    if (edite.id !== undefined) ligne.id = edite.id;
    if (edite.risqueReclamation !== undefined) ligne.risqueReclamation = edite.risqueReclamation;
    if (edite.reclame !== undefined) ligne.reclame = edite.reclame;
  }
  return { ...ligne, _justifDocIds: [...etat.pieces] };
}

/** After "save and add": same source, month, year, date, person and names; amounts, reference and proofs cleared. */
export function etatSuivant(etat: EtatSaisie, guide: boolean): EtatSaisie {
  return { ...etat, brut: '', net: '', ref: '', pieces: [], etape: guide ? 2 : etat.etape };
}

/** Whether a document's period names this month of this year, or this year without a month. */
function periodeDuMois(doc: PieceCoffre, annee: number, mois: number): boolean {
  const p = estObjet(doc.periode) ? doc.periode : null;
  if (!p || p.annee == null || String(p.annee) !== String(annee)) return false;
  return p.mois == null || p.mois === '' || p.mois === moisMinuscules[mois];
}

/**
 * Documents the list offers: free ones or those linked to this line, not attached
 * yet, and not filed with a received or a sent letter. Those of the chosen month
 * (or of its year without a month) come first.
 */
export function piecesOffertes(
  coffre: readonly unknown[],
  ligneId: unknown,
  attachees: readonly string[],
  docsDeCourriers: ReadonlySet<string>,
  annee: number,
  mois: number,
): PieceCoffre[] {
  if (!Array.isArray(coffre)) return [];
  const deja = new Set(attachees);
  const offertes = coffre.filter(
    (d): d is PieceCoffre =>
      estObjet(d) &&
      d.id != null &&
      (sansLien(d) || documentLieA(d, ligneId)) &&
      !deja.has(String(d.id)) &&
      !docsDeCourriers.has(String(d.id)),
  );
  const duMois = offertes.filter((d) => periodeDuMois(d, annee, mois));
  return [...duMois, ...offertes.filter((d) => !periodeDuMois(d, annee, mois))];
}

/** The `docId` of every letter given (received ones of the profile, sent ones from the caller). */
export function documentsDeCourriers(...listes: readonly (readonly unknown[] | undefined)[]): Set<string> {
  const ids = new Set<string>();
  for (const liste of listes) {
    if (!Array.isArray(liste)) continue;
    for (const c of liste) if (estObjet(c) && c.docId != null && c.docId !== '') ids.add(String(c.docId));
  }
  return ids;
}

/** How many income lines a document proves. */
export function nombreLignes(doc: PieceCoffre): number {
  return lignesLiees(doc).length;
}
