// The two intakes of a picked file: over the open record (file screen) and into
// the list of records (the station's "Charger un dossier"). Each is one sequence:
// read, check, confirm, keep the way back, triage, deposit the documents; the list
// is replaced only at its end, and the caller saves it. The dialogs and the clock
// are handed in, so the whole sequence runs in tests.

import { dictionnaireFr } from '../langues/fr';
import { localeLangue, traduireOu, type ValeursTexte } from '../services/langue';
import { cleDossierCoffre, libelleOuDossier, migrerCoffreParId } from '../services/pontNatif';
import { enTexte, estObjet, tropProfond } from '../modele/commun';
import { identifierDossier, schemaCourant } from '../modele/dossier';
import { instant, type Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import {
  avisPiecesManquantes,
  deposerDans,
  lireFichierComplet,
  messageLectureFichier,
  messagesDossierComplet,
  tailleArchiveMax,
} from './dossierComplet';
import type { Document, FichierChoisi, FichierCompletLu } from './dossierComplet';
import { garderAvant } from './dossiers';
import {
  accueillirPartage,
  appliquerRenommes,
  classerFichesSante,
  comparerVersions,
  documentsRetenus,
  estPartage,
  estPlusPauvre,
  estZipDeguise,
  messageRefus,
  retirerIndices,
  suivreNomsDesPieces,
  validerImport,
  type TriSante,
} from './importation';
import { stockageParDefaut, type Stockage } from '../services/stockage';

const coque = dictionnaireFr.coque;
const t = (cle: keyof typeof coque, valeurs?: ValeursTexte) =>
  traduireOu(`coque.${cle}`, coque[cle] as string, valeurs);

// ---------------------------------------------------------------------------
// Reading the file

export type FichierImport =
  | { readonly ok: true; readonly contenu: unknown; readonly archive: FichierCompletLu | null }
  | { readonly ok: false; readonly message: string };

/**
 * Reads a picked file: a ".zip" as a complete-record archive, anything else as
 * JSON, both within the archives' 200 MiB. Content nested deeper than any record
 * is refused here, before anything is compared or stored.
 */
export async function lireFichierImport(fichier: FichierChoisi): Promise<FichierImport> {
  if (/\.zip$/i.test(fichier.name)) {
    try {
      const archive = await lireFichierComplet(fichier);
      return { ok: true, contenu: archive.dossier, archive };
    } catch (erreur) {
      const message = erreur instanceof Error && erreur.message ? erreur.message : t('msgFichierIllisible');
      return { ok: false, message };
    }
  }
  // A file over the limit is not even read, as for an archive.
  if (fichier.size > tailleArchiveMax) return { ok: false, message: messagesDossierComplet.tropVolumineux };
  let texte: string;
  try {
    texte = await fichier.text();
  } catch {
    return { ok: false, message: messageLectureFichier() };
  }
  let contenu: unknown;
  try {
    contenu = JSON.parse(texte);
  } catch {
    return { ok: false, message: estZipDeguise(texte) ? t('msgZipDeguise') : t('msgFichierIllisible') };
  }
  if (tropProfond(contenu)) return { ok: false, message: t('msgFichierIllisible') };
  return { ok: true, contenu, archive: null };
}

// ---------------------------------------------------------------------------
// Documents

export interface DepotDocuments {
  ok: number;
  echecs: string[];
  renommes: { avant: string; apres: string }[];
}

/** Writes an archive's documents into a record's vault folder (inside the desktop shell). */
export async function deposerDocuments(cle: string, documents: readonly Document[]): Promise<DepotDocuments> {
  const { ecrits, echecs, renommes } = await deposerDans(cle, documents);
  return { ok: ecrits, echecs, renommes };
}

/** The new names of renamed documents: three at most, then " et " the number of the others. */
export function resumeRenommes(renommes: readonly { apres: string }[]): string {
  const noms = renommes.slice(0, 3).map((r) => r.apres);
  const autres = renommes.length - noms.length;
  return noms.join(', ') + (autres > 0 ? ` et ${autres} ${autres === 1 ? 'autre' : 'autres'}` : '');
}

// ---------------------------------------------------------------------------
// The intakes

export interface OptionsConfirmation {
  titre: string;
  ok: string;
  annuler: string;
}

export interface ContexteAccueil {
  /** The frame's confirmation: true when the user goes on. */
  confirmer: (question: string, options: OptionsConfirmation) => Promise<boolean>;
  /** Shows the health triage; the excluded positions, or null when the user cancels the intake. */
  trierSante: (tri: TriSante) => Promise<ReadonlySet<number> | null>;
  /** A `dateModif` as the user reads it (default: short date and time in the interface language). */
  formaterDate?: (iso: string) => string;
  stockage?: Stockage | null;
  env?: Environnement;
}

export interface ListeDossiers {
  readonly dossiers: readonly Dossier[];
  readonly actif: number | null;
}

/** The outcome of an intake: a new list to save and open, or the list unchanged. */
export type IssueAccueil =
  | { readonly change: true; readonly dossiers: Dossier[]; readonly actif: number; readonly message: string }
  | { readonly change: false; readonly message: string };

const refus = (message: string): IssueAccueil => ({ change: false, message });

function dateCourte(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return iso;
  return d.toLocaleString(localeLangue(), { dateStyle: 'short', timeStyle: 'short' });
}

function normaliser(dossier: unknown, env?: Environnement): Dossier | null {
  try {
    return normaliserDossier({ ...(dossier as object), demo: false }, env);
  } catch {
    return null;
  }
}

const estReel = (d: unknown): d is Dossier => estObjet(d) && d.demo !== true;

interface Reception {
  dossier: Dossier;
  ecartes: number;
  ecrits: number;
  /** Documents the vault refused (a full disk, no right): the user must hear of them. */
  echecs: string[];
}

/**
 * The end shared by every intake of a record: health triage, then, for an archive,
 * the vault folder gathered and the retained documents written, the record's entries
 * following any document the vault stored under a free name. Null when cancelled.
 */
async function recevoir(
  dossier: Dossier,
  archive: FichierCompletLu | null,
  ctx: ContexteAccueil,
): Promise<Reception | null> {
  // An archive carries its documents under cleaned names: the entries follow them first.
  const coffreEntrant = archive ? suivreNomsDesPieces(dossier.coffre, archive.documents) : dossier.coffre;
  if (coffreEntrant !== dossier.coffre) dossier = { ...dossier, coffre: coffreEntrant };
  let ecartes: ReadonlySet<number> = new Set();
  const tri = classerFichesSante(coffreEntrant);
  if (tri.nbSante > 0) {
    const choix = await ctx.trierSante(tri);
    if (choix === null) return null;
    ecartes = choix;
  }
  let recu: Dossier =
    ecartes.size > 0 ? { ...dossier, coffre: retirerIndices(coffreEntrant, ecartes) } : dossier;
  let ecrits = 0;
  let echecs: string[] = [];
  if (archive) {
    const cle = cleDossierCoffre(recu);
    await migrerCoffreParId(enTexte(recu.id ?? ''), cle, libelleOuDossier(recu));
    const depot = await deposerDocuments(cle, documentsRetenus(archive.documents, coffreEntrant, ecartes));
    ecrits = depot.ok;
    echecs = depot.echecs;
    const coffre = appliquerRenommes(recu.coffre, depot.renommes);
    if (coffre !== recu.coffre) recu = { ...recu, coffre };
  }
  return { dossier: recu, ecartes: ecartes.size, ecrits, echecs };
}

/** " Dossier complet chargé…", the missing-pieces notice and the triage count, as the intakes append them. */
function suiteMessage(reception: Reception, archive: FichierCompletLu | null, espace: boolean): string {
  let message = '';
  if (reception.ecrits > 0) message += (espace ? ' ' : '') + t('msgColisCharge', { n: reception.ecrits });
  if (reception.echecs.length > 0)
    message +=
      (message === '' && !espace ? '' : ' ') + t('msgColisEchecs', { liste: reception.echecs.join(', ') });
  message += avisPiecesManquantes(archive);
  if (reception.ecartes > 0) message += ' ' + t('msgTriEcartes', { n: reception.ecartes });
  return message;
}

/** An intake that ends with a result or a French message, never a rejected promise. */
async function sansRejet(intake: () => Promise<IssueAccueil>): Promise<IssueAccueil> {
  try {
    return await intake();
  } catch {
    return refus(t('msgFichierIllisible'));
  }
}

/**
 * Imports a file over the open record. The open record is kept for the way back
 * before it is replaced; when storage cannot keep it, the import stops with a
 * warning rather than replace a record it could not bring back.
 */
export function importerSurDossierOuvert(
  liste: ListeDossiers,
  fichier: FichierChoisi,
  ctx: ContexteAccueil,
): Promise<IssueAccueil> {
  return sansRejet(() => importerSurOuvert(liste, fichier, ctx));
}

async function importerSurOuvert(
  liste: ListeDossiers,
  fichier: FichierChoisi,
  ctx: ContexteAccueil,
): Promise<IssueAccueil> {
  const stockage = ctx.stockage === undefined ? stockageParDefaut() : ctx.stockage;
  const ouvert = liste.actif === null ? undefined : liste.dossiers[liste.actif];
  if (!ouvert) return refus(traduireOu('coque.restAucunDossier', coque.restAucunDossier));
  if (estReel(ouvert) && ouvert.archive != null) return refus('');

  const lu = await lireFichierImport(fichier);
  if (!lu.ok) return refus(lu.message);
  if (estPartage(lu.contenu)) return refus(t('msgPartageDepuisListe'));
  const verdict = validerImport(lu.contenu, { refuserSorelle: true });
  if (!verdict.ok) return refus(messageRefus(verdict.raison));
  const etaitDemo = verdict.dossier.demo === true;
  const entrant = normaliser(verdict.dossier, ctx.env);
  if (!entrant) return refus(t('msgFichierIllisible'));

  const reel = estReel(ouvert);
  const plusAncien = reel && comparerVersions(entrant, ouvert) === 'cible-plus-recente';
  const plusPauvre = reel && estPlusPauvre(entrant, ouvert);
  const formater = ctx.formaterDate ?? dateCourte;
  let alerte = '';
  if (plusAncien) {
    alerte += t('impPlusAncien', {
      fichier: formater(enTexte(entrant.dateModif)),
      actuel: formater(enTexte(ouvert.dateModif)),
    });
  }
  if (plusPauvre) alerte += t('impAppauvrit');
  if (plusAncien || plusPauvre) alerte += t('impRecours');
  const libelle = typeof ouvert.libelle === 'string' ? ouvert.libelle.trim() : '';
  const question = libelle
    ? t('impConfirmeNomme', { nom: libelle, alerte })
    : t('impConfirmeAnonyme', { alerte });
  const averti = plusAncien || plusPauvre;
  const accepte = await ctx.confirmer(question, {
    titre: t('impTitre'),
    ok: averti ? t('impQuandMeme') : t('impOk'),
    annuler: averti ? t('impGarder') : t('impAnnuler'),
  });
  if (!accepte) return refus(t('impAnnule'));

  let identite: Dossier;
  if (!reel) {
    const prise = liste.dossiers.some((d, i) => i !== liste.actif && d.id === entrant.id);
    identite = prise ? { ...entrant, id: undefined } : entrant;
  } else if (ouvert.id) {
    identite = { ...entrant, id: ouvert.id, libelle: ouvert.libelle };
  } else {
    identite = entrant;
  }
  const dossier = identifierDossier(identite, ctx.env);

  if (reel && ouvert.id && !garderAvant(ouvert.id, ouvert, stockage)) return refus(t('impAvantImpossible'));

  const reception = await recevoir(dossier, lu.archive, ctx);
  if (!reception) return refus(t('triImportAnnule'));

  const dossiers = liste.dossiers.map((d, i) => (i === liste.actif ? reception.dossier : d));
  let message = t('impFait', { schema: schemaCourant });
  if (etaitDemo) message += t('impDemoRetire');
  message += suiteMessage(reception, lu.archive, true);
  return { change: true, dossiers, actif: liste.actif!, message };
}

/**
 * Loads a file into the list of records: a share becomes a received record; another
 * record reconnects to the local record of the same id (kept first for the way back;
 * not replaced when it cannot be kept) or joins the list.
 */
export function chargerDansListe(
  liste: ListeDossiers,
  fichier: FichierChoisi,
  ctx: ContexteAccueil,
): Promise<IssueAccueil> {
  return sansRejet(() => chargerDansLaListe(liste, fichier, ctx));
}

async function chargerDansLaListe(
  liste: ListeDossiers,
  fichier: FichierChoisi,
  ctx: ContexteAccueil,
): Promise<IssueAccueil> {
  const stockage = ctx.stockage === undefined ? stockageParDefaut() : ctx.stockage;
  const lu = await lireFichierImport(fichier);
  if (!lu.ok) return refus(lu.message);

  if (estPartage(lu.contenu)) {
    const maintenant = instant(ctx.env);
    const verdict = accueillirPartage(lu.contenu, {
      idNeuf: `recu-${maintenant.getTime().toString(36)}`,
      dateISO: maintenant.toISOString(),
    });
    if (!verdict.ok) {
      const raison = verdict.raison === 'sorelle' || verdict.raison === 'futur' ? verdict.raison : 'format';
      return refus(messageRefus(raison));
    }
    let recu: Dossier;
    try {
      recu = identifierDossier(normaliserDossier(verdict.dossier, ctx.env), ctx.env);
    } catch {
      return refus(t('msgFichierIllisible'));
    }
    const de = estObjet(recu.partageDe) ? recu.partageDe.titulaireLibelle : '';
    const nom = typeof de === 'string' && de !== '' ? de : enTexte(recu.libelle ?? '');
    const dossiers = [...liste.dossiers, recu];
    const cle = recu.consultation === true ? 'msgConsultationOuverte' : 'msgPartageAccueilli';
    return { change: true, dossiers, actif: dossiers.length - 1, message: t(cle, { nom }) };
  }

  const verdict = validerImport(lu.contenu, { refuserSorelle: true });
  if (!verdict.ok) return refus(messageRefus(verdict.raison));
  const normal = normaliser(verdict.dossier, ctx.env);
  if (!normal) return refus(t('msgFichierIllisible'));
  const entrant = identifierDossier(normal, ctx.env);

  const position = liste.dossiers.findIndex((d) => estReel(d) && d.id === entrant.id);
  if (position >= 0) {
    const local = liste.dossiers[position];
    const plusAncien = comparerVersions(entrant, local) === 'cible-plus-recente';
    if (plusAncien || estPlusPauvre(entrant, local)) {
      const formater = ctx.formaterDate ?? dateCourte;
      const nom = enTexte(local.libelle ?? '');
      const question = plusAncien
        ? t('impConfirmeReconnexionAncien', {
            nom,
            fichier: formater(enTexte(entrant.dateModif)),
            actuel: formater(enTexte(local.dateModif)),
          })
        : t('impConfirmeReconnexion', { nom });
      const accepte = await ctx.confirmer(question, {
        titre: t('impTitre'),
        ok: t('impQuandMeme'),
        annuler: t('impGarder'),
      });
      if (!accepte) return refus(t('impAnnule'));
    }
    if (!garderAvant(enTexte(local.id), local, stockage)) return refus(t('impAvantImpossible'));
    const reception = await recevoir(entrant, lu.archive, ctx);
    if (!reception) return refus(t('triImportAnnule'));
    const dossiers = liste.dossiers.map((d, i) => (i === position ? reception.dossier : d));
    return { change: true, dossiers, actif: position, message: suiteMessage(reception, lu.archive, false) };
  }

  const reception = await recevoir(entrant, lu.archive, ctx);
  if (!reception) return refus(t('triImportAnnule'));
  const dossiers = [...liste.dossiers, reception.dossier];
  return {
    change: true,
    dossiers,
    actif: dossiers.length - 1,
    message: suiteMessage(reception, lu.archive, false),
  };
}
