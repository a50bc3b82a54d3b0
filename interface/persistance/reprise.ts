// The carry-over of older storage into the shell's: at the first start that finds
// the marker missing, the web view's storage and the durable mirror file are read
// and merged into the shell's storage, which then holds every record any of them
// held, each in its newest version. Both old copies are left as they are.

import { estObjet } from '../modele/commun';
import {
  cleDossierPro,
  cleIndex,
  cleReprise,
  cleSonde,
  cleTombes,
  prefixeAvant,
  prefixeDossier,
} from '../services/cles';
import { comparerVersions } from './importation';
import { estCleMiroir } from './miroir';

type Contenu = Record<string, string>;

function json(texte: string | undefined): unknown {
  if (texte === undefined) return undefined;
  try {
    return JSON.parse(texte) as unknown;
  } catch {
    return undefined;
  }
}

function tombesDe(texte: string | undefined): string[] {
  const liste = json(texte);
  return Array.isArray(liste) ? liste.map(String) : [];
}

function indexDe(texte: string | undefined): { ids: string[]; actifId: unknown } | null {
  const index = json(texte);
  return estObjet(index) && Array.isArray(index.ids)
    ? { ids: index.ids.map(String), actifId: index.actifId }
    : null;
}

function revision(texte: string): number {
  const dossier = json(texte);
  const n = estObjet(dossier) ? Number(dossier.revision ?? 0) : 0;
  return Number.isFinite(n) ? n : 0;
}

/** True when `candidat` is a newer version of the record than `tenu`: by its date of change, then its revision. */
function plusRecent(candidat: string, tenu: string): boolean {
  const comparaison = comparerVersions(json(candidat), json(tenu));
  if (comparaison === 'inconnu') return revision(candidat) > revision(tenu);
  return comparaison === 'fichier-plus-recent';
}

function idDe(cle: string): string | null {
  if (cle.startsWith(prefixeDossier)) return cle.slice(prefixeDossier.length);
  if (cle.startsWith(prefixeAvant)) return cle.slice(prefixeAvant.length);
  return null;
}

const estDossier = (cle: string) => cle.startsWith(prefixeDossier) || cle === cleDossierPro;

/**
 * The merged storage, from the shell's storage as it is (`natif`: empty at a first
 * start, partly written when an earlier carry-over was cut short), the web view's
 * storage (`local`) and the durable mirror (`miroir`, the file's parsed JSON).
 * A record held by several keeps its newest version; a record only the mirror holds
 * comes back unless its id is tombstoned; any other key keeps the shell's value,
 * else the web view's, else the mirror's. The index lists every id of the three
 * indexes, in the web view's order first, whose record is held or that no
 * tombstone names.
 */
export function fusionnerReprise(natif: Contenu, local: Contenu, miroir: unknown): Contenu {
  const duMiroir: Contenu = {};
  if (estObjet(miroir)) {
    for (const [cle, valeur] of Object.entries(miroir)) {
      if (typeof valeur === 'string' && estCleMiroir(cle)) duMiroir[cle] = valeur;
    }
  }
  const tombes = new Set([
    ...tombesDe(natif[cleTombes]),
    ...tombesDe(local[cleTombes]),
    ...tombesDe(duMiroir[cleTombes]),
  ]);

  const fusion: Contenu = {};
  const retenir = (cle: string, valeur: string) => {
    const tenu = fusion[cle];
    if (tenu === undefined || (estDossier(cle) && plusRecent(valeur, tenu))) fusion[cle] = valeur;
  };
  // The sources in the order their values win for keys other than records.
  for (const [cle, valeur] of Object.entries(natif)) retenir(cle, valeur);
  for (const [cle, valeur] of Object.entries(local)) if (cle !== cleSonde) retenir(cle, valeur);
  for (const [cle, valeur] of Object.entries(duMiroir)) {
    const id = idDe(cle);
    if (id !== null && tombes.has(id) && !(cle in fusion)) continue;
    retenir(cle, valeur);
  }

  // A record held alive is no longer deleted.
  const tenus = new Set(
    Object.keys(fusion).flatMap((cle) =>
      cle.startsWith(prefixeDossier) ? [cle.slice(prefixeDossier.length)] : [],
    ),
  );
  const tombesGardees = [...tombes].filter((id) => !tenus.has(id));
  if (tombesGardees.length > 0 || fusion[cleTombes] !== undefined)
    fusion[cleTombes] = JSON.stringify(tombesGardees);

  const index = [indexDe(local[cleIndex]), indexDe(duMiroir[cleIndex]), indexDe(natif[cleIndex])];
  if (index.some((i) => i !== null)) {
    const ids = new Set<string>();
    for (const i of index) for (const id of i?.ids ?? []) if (tenus.has(id) || !tombes.has(id)) ids.add(id);
    const actifId = index.find((i) => i !== null)?.actifId ?? null;
    fusion[cleIndex] = JSON.stringify({
      schemaBac: 1,
      ids: [...ids],
      actifId: typeof actifId === 'string' ? actifId : null,
    });
  }
  return fusion;
}

/** The writes that take the shell's storage to the merged one; the marker is not among them. */
export function ecrituresReprise(natif: Contenu, fusion: Contenu): Contenu {
  const ecritures: Contenu = {};
  for (const [cle, valeur] of Object.entries(fusion)) if (natif[cle] !== valeur) ecritures[cle] = valeur;
  delete ecritures[cleReprise];
  return ecritures;
}
