// Every key the interface keeps in the web view's storage, named once. Records,
// their index and companions, the settings of the program and of the interface:
// each module that reads or writes one imports it from here, and the durable
// mirror lists from here which of them it copies.

/** One record per key, followed by the record's id. */
export const prefixeDossier = 'velaune:dossier:';
/** The index of records. */
export const cleIndex = 'velaune:bac';
/** The single record of older versions: only read, then moved. */
export const cleDossierCourant = 'velaune:dossier-courant';
/** Ids of deleted records. */
export const cleTombes = 'velaune:tombes';
/** The version kept before an import replaced a record, followed by its id ("pro" for the workspace). */
export const prefixeAvant = 'velaune:avant:';
/** The professional workspace record. */
export const cleDossierPro = 'velaune:dossier-pro';
/** History snapshots, followed by the record's id and the time. */
export const prefixeInstantane = 'velaune:snap:';
/** The bin of deleted records. */
export const cleCorbeille = 'orv:corbeille:v1';
/** The user's own labels. */
export const cleCategories = 'orv:categories';
/** The archive options. */
export const cleOptionsArchives = 'orv:options-archives';
/** The legacy flag store: only read. */
export const cleMarques = 'orv:marques';
/** The backup folder's path. */
export const cleDossierSauvegarde = 'velaune:dossier-sauvegarde';
/** The states of the last backups into the backup folder. */
export const cleDerniereSauvegarde = 'orv:derniere-sauvegarde';
/** The documents vault's root chosen by the user. */
export const cleRacineCoffre = 'velaune:racine-coffre';
/** The interface's zoom level. */
export const cleZoom = 'orv:zoom-interface';
/** The interface language. */
export const cleLangue = 'vl_langue';
/** The working language the language bar offers beside French. */
export const cleLangueTravail = 'vl_langue_travail';
/** The terms accepted. */
export const cleAvertissement = 'vl_avertissement_v1';
/** In the shell's storage: the web view's storage and the durable mirror were carried over. */
export const cleReprise = 'orv:reprise-stockage';
/** Written and removed at once by the storage probe. */
export const cleSonde = '__test_velaune__';

/** A key is copied into the durable mirror when it begins with one of these texts. */
export const clesMiroir: readonly string[] = [
  prefixeDossier,
  cleIndex,
  prefixeAvant,
  cleDossierSauvegarde,
  cleRacineCoffre,
  cleTombes,
  cleDossierPro,
  cleZoom,
  cleMarques,
  cleCategories,
  cleOptionsArchives,
];

/**
 * What the shell's storage reads at start: every key but the history snapshots,
 * which are many, full copies, and only needed for the record being worked on.
 */
export const prefixesDemarrage: readonly string[] = [
  'velaune:dossier',
  cleIndex,
  cleTombes,
  prefixeAvant,
  cleRacineCoffre,
  'orv:',
  'vl_',
];
/** Left out of the start read, read record by record when needed. */
export const prefixesDifferes: readonly string[] = [prefixeInstantane];
