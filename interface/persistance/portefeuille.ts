// The portfolio: one JSON file holding all of the user's real records, without
// their documents, written from the records station and read back there.

import { dictionnaireFr } from '../langues/fr';
import { traduireOu } from '../services/langue';
import { estNatif, invoquer, texteErreur } from '../services/pontNatif';
import { enTexte, estObjet, tropProfond } from '../modele/commun';
import { identifierDossier, natureDossierPartage, verifierSchema } from '../modele/dossier';
import { instant, type Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import {
  horodatageFichier,
  messagesDossierComplet,
  tailleArchiveMax,
  type FichierChoisi,
} from './dossierComplet';
import { sansMarquesPro } from './importation';
import { telechargerFichier } from './telechargement';

type Objet = Record<string, unknown>;

export interface Portefeuille {
  app: 'velaune';
  type: 'portefeuille';
  schema: 'velaune/portefeuille';
  version: string;
  date: string;
  nbDossiers: number;
  index: { id: unknown; nom: string; prenom: string }[];
  dossiers: Objet[];
}

const estReel = (d: unknown): d is Objet => estObjet(d) && d.demo !== true;

export function construirePortefeuille(
  dossiers: readonly unknown[],
  version = '',
  env?: Environnement,
): Portefeuille {
  const reels = dossiers.filter(estReel);
  const texte = (v: unknown) => (typeof v === 'string' ? v : '');
  return {
    app: 'velaune',
    type: 'portefeuille',
    schema: 'velaune/portefeuille',
    version,
    date: instant(env).toISOString(),
    nbDossiers: reels.length,
    index: reels.map((d) => {
      const profil = estObjet(d.profil) ? d.profil : {};
      return { id: d.id, nom: texte(profil.nom), prenom: texte(profil.prenom) };
    }),
    dossiers: reels,
  };
}

/** "mon-portefeuille_", the stamp, "_", the count, "-dossier" or "-dossiers", ".json". */
export function nomFichierPortefeuille(nombre: number, date: Date = new Date()): string {
  return `mon-portefeuille_${horodatageFichier(date)}_${nombre}-dossier${nombre >= 2 ? 's' : ''}.json`;
}

export type ResultatExportPortefeuille =
  { ok: true; nb: number } | { ok: false; annule: true } | { ok: false; erreur: string };

/** Writes the portfolio: the save dialog and the text-file write in the shell, a download elsewhere. */
export async function exporterPortefeuille(
  dossiers: readonly unknown[],
  version = '',
  env?: Environnement,
): Promise<ResultatExportPortefeuille> {
  try {
    const portefeuille = construirePortefeuille(dossiers, version, env);
    const contenu = JSON.stringify(portefeuille, null, 2);
    const nom = nomFichierPortefeuille(portefeuille.nbDossiers, instant(env));
    if (estNatif()) {
      const filtre = traduireOu('station.filtrePortefeuille', dictionnaireFr.station.filtrePortefeuille);
      const chemin = await invoquer('plugin:dialog|save', {
        defaultPath: nom,
        filters: [{ name: filtre, extensions: ['json'] }],
      });
      if (typeof chemin !== 'string' || chemin === '') return { ok: false, annule: true };
      await invoquer('plugin:fs|write_text_file', { path: chemin, contents: contenu });
    } else {
      telechargerFichier(nom, contenu, 'application/json');
    }
    return { ok: true, nb: portefeuille.nbDossiers };
  } catch (erreur) {
    return { ok: false, erreur: texteErreur(erreur) };
  }
}

export interface PortefeuilleLu {
  dossiers: Dossier[];
  /** Records passed over and counted. */
  ignores: number;
}

const station = dictionnaireFr.station;

/** The candidate records of the first shape that matches, or null. */
function candidats(valeur: Objet): unknown[] | null {
  if (
    (valeur.type === 'portefeuille' || valeur.schema === 'velaune/portefeuille') &&
    Array.isArray(valeur.dossiers)
  )
    return valeur.dossiers;
  if (valeur.type === 'dossier' && valeur.dossier != null) return [valeur.dossier];
  if (valeur.profil != null) return [valeur];
  return null;
}

/** The records of a parsed portfolio (or single record file), normalised, one per identifier. */
export function lirePortefeuille(valeur: unknown, env?: Environnement): PortefeuilleLu {
  if (typeof valeur !== 'object' || valeur === null) {
    throw new Error(traduireOu('station.errFichierVide', station.errFichierVide));
  }
  // A list is an object of another shape.
  const liste = estObjet(valeur) ? candidats(valeur) : null;
  if (!liste) throw new Error(traduireOu('station.errPasNotreFichier', station.errPasNotreFichier));
  let ignores = 0;
  const gardes: Dossier[] = [];
  for (const candidat of liste) {
    if (candidat == null || candidat === '') {
      ignores++;
      continue;
    }
    if (estObjet(candidat) && candidat.demo === true) continue;
    if (natureDossierPartage(candidat) !== null || !verifierSchema(candidat).ok) {
      ignores++;
      continue;
    }
    // Nested deeper than any record: it could never be stored.
    if (tropProfond(candidat)) {
      ignores++;
      continue;
    }
    const d = candidat as Objet;
    gardes.push(identifierDossier(normaliserDossier(d.pro === true ? sansMarquesPro(d) : d, env), env));
  }
  // One record per identifier: a later version takes the place over only when it is newer.
  const tenants = new Map<string, number>();
  const places: (Dossier | null)[] = [];
  for (const dossier of gardes) {
    const id = enTexte(dossier.id);
    const tenant = tenants.get(id);
    if (tenant === undefined) {
      tenants.set(id, places.length);
      places.push(dossier);
      continue;
    }
    ignores++;
    if (enTexte(dossier.dateModif ?? '') > enTexte(places[tenant]!.dateModif ?? '')) {
      places[tenant] = null;
      tenants.set(id, places.length);
      places.push(dossier);
    }
  }
  return { dossiers: places.filter((d): d is Dossier => d !== null), ignores };
}

/** Reads a picked portfolio file, within the archives' 200 MiB. */
export async function lireFichierPortefeuille(
  fichier: FichierChoisi,
  env?: Environnement,
): Promise<PortefeuilleLu> {
  // A file over the limit is not even read.
  if (fichier.size > tailleArchiveMax) throw new Error(messagesDossierComplet.tropVolumineux);
  let texte: string;
  try {
    texte = await fichier.text();
  } catch {
    throw new Error(traduireOu('station.errLectureFichier', station.errLectureFichier));
  }
  let valeur: unknown;
  try {
    valeur = JSON.parse(texte);
  } catch {
    throw new Error(traduireOu('station.errPasPortefeuille', station.errPasPortefeuille));
  }
  return lirePortefeuille(valeur, env);
}
