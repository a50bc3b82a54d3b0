// A disk behind the fake bridge: the vault and backup-folder commands answer as
// the shell's do, over folders and files held in memory, so that a backup run,
// an export or a synchronisation runs whole in a test. Each failure the tests
// need is a switch of its own.

import { crc32 } from '../../interface/persistance/zip';
import { installerPontFactice, type Gestionnaires } from './pontFactice';

export const racineCoffreParDefaut = '/home/u/Documents/ORV Lumesse/documents';

const MARQUEUR = '.sauvegarde-orv.json';
const GENERATION = /^(.*)__(\d{4}-\d{2}-\d{2}_\d{2}h\d{2}m\d{2})\.(zip|ZIP)$/;

export interface GenerationLue {
  fichier: string;
  id: string;
  nom: string;
  stamp: string;
  octets: number;
}

/** A dated archive's name as the shell parses it; null for any other file. */
export function lireNomGeneration(fichier: string, taille = 0): GenerationLue | null {
  const m = GENERATION.exec(fichier);
  if (!m) return null;
  const tete = m[1];
  const coupe = tete.indexOf('__');
  if (coupe < 0 || coupe + 2 >= tete.length) return null;
  return { fichier, id: tete.slice(coupe + 2), nom: tete.slice(0, coupe), stamp: m[2], octets: taille };
}

const parent = (chemin: string) => chemin.slice(0, chemin.lastIndexOf('/')) || '/';
const nomDe = (chemin: string) => chemin.slice(chemin.lastIndexOf('/') + 1);
const sansFin = (chemin: string) => chemin.replace(/\/+$/, '') || '/';

export interface OptionsDisque {
  /** Folders present at the start (with their parents). */
  dossiers?: string[];
  /** The answer of the folder dialog (null: cancelled). */
  choixDossier?: string | null;
  /** The answer of the save dialog (null: cancelled). */
  choixEnregistrement?: string | null;
}

export function installerDisqueFactice(options: OptionsDisque = {}) {
  const fichiers = new Map<string, Uint8Array>();
  const dossiers = new Set<string>(['/']);
  const messages: string[] = [];
  const reglages = {
    choixDossier: options.choixDossier ?? null,
    choixEnregistrement: options.choixEnregistrement ?? null,
    /** A raw write whose path this returns true for fails. */
    refuserEcriture: (_chemin: string) => false,
    /** A document copy into the backup whose name this returns true for fails. */
    refuserCopie: (_nom: string) => false,
    /** Changes the bytes a generation reads back with. */
    relire: (octets: Uint8Array, _fichier: string) => octets,
    /** Runs after each raw write (a test may remove a folder there). */
    apresEcriture: (_chemin: string) => {},
  };

  const creerDossier = (chemin: string) => {
    for (let c = sansFin(chemin); !dossiers.has(c); c = parent(c)) dossiers.add(c);
  };
  for (const d of options.dossiers ?? []) creerDossier(d);
  const enfants = (dossier: string) =>
    [...fichiers.keys()].filter((f) => parent(f) === sansFin(dossier)).map(nomDe);
  const ecrire = (chemin: string, octets: Uint8Array) => {
    if (!dossiers.has(parent(chemin))) throw new Error('No such file or directory (os error 2)');
    fichiers.set(chemin, octets);
  };
  const supprimerDossier = (chemin: string) => {
    const racine = sansFin(chemin);
    for (const d of [...dossiers]) if (d === racine || d.startsWith(racine + '/')) dossiers.delete(d);
    for (const f of [...fichiers.keys()]) if (f.startsWith(racine + '/')) fichiers.delete(f);
  };
  const racineDe = (racine: string | undefined) => sansFin(racine ?? racineCoffreParDefaut);
  const memes = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((v, i) => v === b[i]);
  const nomPropre = (nom: string) => nom.replace(/[/\\]/g, '_');

  const gestionnaires: Gestionnaires = {
    'plugin:dialog|message': ({ message }) => {
      messages.push(message);
      return true;
    },
    'plugin:dialog|open': () => reglages.choixDossier,
    'plugin:dialog|save': () => reglages.choixEnregistrement,
    dossier_existe: ({ chemin }) => dossiers.has(sansFin(chemin)),
    marquer_dossier_sauvegarde: ({ chemin }) => {
      if (!dossiers.has(sansFin(chemin))) throw new Error('dossier introuvable');
      fichiers.set(`${sansFin(chemin)}/${MARQUEUR}`, new Uint8Array(233));
      return null;
    },
    lister_generations: ({ dossier }) => {
      if (!dossiers.has(sansFin(dossier))) return [];
      const liste = enfants(dossier)
        .map((n) => lireNomGeneration(n, fichiers.get(`${sansFin(dossier)}/${n}`)!.length))
        .filter((g): g is GenerationLue => g !== null);
      return liste.sort((a, b) => (a.stamp < b.stamp ? 1 : a.stamp > b.stamp ? -1 : 0));
    },
    lire_generation: ({ dossier, fichier }) => {
      const octets = fichiers.get(`${sansFin(dossier)}/${nomPropre(fichier)}`);
      if (!octets) throw new Error('génération introuvable');
      // A copy made here: bytes from another realm (a TextEncoder's) are not this one's Uint8Array.
      return Uint8Array.from(reglages.relire(octets, fichier));
    },
    ecrire_fichier: ({ octets, entetes }) => {
      const chemin = decodeURIComponent(entetes['x-orv-chemin']);
      if (reglages.refuserEcriture(chemin)) throw new Error('Permission denied (os error 13)');
      ecrire(chemin, new Uint8Array(octets instanceof ArrayBuffer ? octets : octets.slice()));
      reglages.apresEcriture(chemin);
      return null;
    },
    elaguer_generations: ({ dossier, prefixe, garderRecentes, garderJours }) => {
      if (!dossiers.has(sansFin(dossier))) return 0;
      const candidats = enfants(dossier)
        .map((n) => lireNomGeneration(n))
        .filter((g): g is GenerationLue => g !== null && `__${g.id}__` === prefixe)
        .map((g) => ({ nom: g.fichier, cle: g.fichier.slice(g.fichier.indexOf(prefixe) + prefixe.length) }));
      if (candidats.length <= garderRecentes) return 0;
      candidats.sort((a, b) => (a.cle < b.cle ? 1 : a.cle > b.cle ? -1 : 0));
      const gardes = new Set(candidats.slice(0, garderRecentes).map((c) => c.nom));
      const jours = new Set<string>();
      for (const c of candidats) {
        const jour = c.cle.slice(0, 10);
        if (jours.has(jour)) continue;
        if (jours.size >= garderJours) break;
        jours.add(jour);
        gardes.add(c.nom);
      }
      let retires = 0;
      for (const c of candidats) {
        if (gardes.has(c.nom)) continue;
        fichiers.delete(`${sansFin(dossier)}/${c.nom}`);
        retires++;
      }
      return retires;
    },
    migrer_coffre_par_id: () => null,
    lister_documents_coffre: ({ sousDossier, racine }) =>
      enfants(`${racineDe(racine)}/${sousDossier}`).filter((n) => !n.startsWith('.')),
    lire_document_coffre: ({ sousDossier, nom, racine }) => {
      const octets = fichiers.get(`${racineDe(racine)}/${sousDossier}/${nomPropre(nom)}`);
      if (!octets) throw new Error('No such file or directory (os error 2)');
      return Uint8Array.from(octets);
    },
    ecrire_document_coffre: ({ sousDossier, nom, octets, racine }) => {
      if (racine !== undefined && reglages.refuserCopie(nom))
        throw new Error('No space left on device (os error 28)');
      return deposer(sousDossier, nom, octets, racine);
    },
    copier_document_sauvegarde: (args) => {
      const { sousDossier, nom, racine, racineSauvegarde, fichierPrecedent } = args;
      const octets = fichiers.get(`${racineDe(racine)}/${sousDossier}/${nomPropre(nom)}`);
      if (!octets) throw new Error('No such file or directory (os error 2)');
      const piece = {
        taille: octets.length,
        empreinte: crc32(octets),
        fichier: null as string | null,
        erreur: '',
      };
      if (octets.length === 0) return piece;
      const memes =
        fichierPrecedent !== undefined &&
        args.taillePrecedente === piece.taille &&
        args.empreintePrecedente === piece.empreinte;
      const cible = memes ? fichierPrecedent : nom;
      if (reglages.refuserCopie(cible)) return { ...piece, erreur: 'No space left on device (os error 28)' };
      return { ...piece, fichier: deposer(sousDossier, cible, octets, racineSauvegarde) };
    },
  };
  /** As the shell stores a document: the plain name compared, else the first free numbered name. */
  function deposer(sousDossier: string, nom: string, octets: ArrayLike<number>, racine: string | undefined) {
    const dossier = `${racineDe(racine)}/${sousDossier}`;
    // As the shell does: the record's folder and its parents are created.
    creerDossier(dossier);
    fichiers.set(`${dossier}/.coffre-dossier.json`, new Uint8Array([123, 125]));
    const propre = nomPropre(nom);
    const bytes = Uint8Array.from(octets);
    const existant = fichiers.get(`${dossier}/${propre}`);
    if (!existant) {
      fichiers.set(`${dossier}/${propre}`, bytes);
      return propre;
    }
    if (memes(existant, bytes)) return propre;
    const point = propre.lastIndexOf('.');
    const [tige, ext] = point > 0 ? [propre.slice(0, point), propre.slice(point)] : [propre, ''];
    for (let n = 1; ; n++) {
      const libre = `${tige}_${n}${ext}`;
      if (!fichiers.has(`${dossier}/${libre}`)) {
        fichiers.set(`${dossier}/${libre}`, bytes);
        return libre;
      }
    }
  }
  const pont = installerPontFactice(gestionnaires);

  return {
    pont,
    fichiers,
    dossiers,
    /** The texts of the native message dialogs shown. */
    messages,
    reglages,
    creerDossier,
    supprimerDossier,
    /** A document of a record's vault folder. */
    poserDocument(cle: string, nom: string, octets: Uint8Array, racine = racineCoffreParDefaut) {
      creerDossier(`${racine}/${cle}`);
      fichiers.set(`${racine}/${cle}/${nom}`, octets);
    },
    /** The names directly in a folder. */
    lister: (dossier: string) => enfants(dossier).sort(),
    /** The dated archives of a folder, by name. */
    generations: (dossier: string) =>
      enfants(dossier)
        .filter((n) => lireNomGeneration(n) !== null)
        .sort(),
    lire: (chemin: string) => fichiers.get(chemin),
  };
}

export type DisqueFactice = ReturnType<typeof installerDisqueFactice>;
