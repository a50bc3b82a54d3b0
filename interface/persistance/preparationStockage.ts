// At start, inside the desktop shell: the shell's storage is read into memory and
// becomes the storage every screen uses; at the first start of a version that keeps
// it there, the older storage is carried over first. A shell that cannot give its
// storage leaves the web view's storage in use, with its durable mirror, as before.

import { estNatif, invoquer } from '../services/pontNatif';
import { estObjet } from '../modele/commun';
import { cleReprise, prefixesDemarrage, prefixesDifferes } from '../services/cles';
import { ecrituresReprise, fusionnerReprise } from './reprise';
import { clesStockage, installerStockage, type Stockage } from '../services/stockage';
import { StockageNatif, type PontStockage } from './stockageNatif';

declare global {
  /**
   * The records' storage as the page's own scripts reach it, as they reach the web
   * view's storage as `localStorage`: the real-program tests seed and read it there.
   */
  var __ORV_STOCKAGE__: StockageNatif | undefined;
}

export const pontStockage: PontStockage = {
  ecrire: (ecritures) => invoquer('ecrire_stockage', { ecritures }),
  lire: (prefixes) => invoquer('lire_stockage', { prefixes }),
};

interface Lecture {
  readonly contenu: Record<string, string>;
  /** False when a key could not be read: the carry-over is then tried again at the next start. */
  readonly complete: boolean;
}

function lireWebView(stockage: Stockage | null): Lecture {
  const contenu: Record<string, string> = {};
  let complete = true;
  for (const cle of clesStockage(stockage)) {
    try {
      const valeur = stockage?.getItem(cle);
      if (typeof valeur === 'string') contenu[cle] = valeur;
    } catch {
      complete = false;
    }
  }
  return { contenu, complete };
}

/** The mirror file's parsed JSON (null when there is none, or it is not JSON); undefined when it could not be read. */
async function lireMiroir(): Promise<unknown> {
  let texte: string | null;
  try {
    texte = await invoquer('lire_espace_durable');
  } catch {
    return undefined;
  }
  if (typeof texte !== 'string' || texte === '') return null;
  try {
    return JSON.parse(texte) as unknown;
  } catch {
    return null;
  }
}

/**
 * Queues the carry-over into the shell's storage. The marker follows in a request
 * of its own once everything else is written (the shell may write the keys of one
 * request in any order): a carry-over cut short, or missing a source that could
 * not be read, runs again at the next start.
 */
async function reprendre(stockage: StockageNatif, natif: Record<string, string>, webView: Stockage | null) {
  const local = lireWebView(webView);
  const miroir = await lireMiroir();
  const ecritures = ecrituresReprise(natif, fusionnerReprise(natif, local.contenu, miroir ?? null));
  for (const [cle, valeur] of Object.entries(ecritures)) stockage.setItem(cle, valeur);
  if (!local.complete || miroir === undefined) return;
  void stockage.vider().then((ecrit) => {
    if (ecrit) stockage.setItem(cleReprise, '1');
  });
}

function stockageWebView(): Stockage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** The shell's storage, installed as the default one; null outside the shell or when it cannot be read. */
export async function preparerStockage(
  pont: PontStockage = pontStockage,
  webView: Stockage | null = stockageWebView(),
): Promise<StockageNatif | null> {
  if (!estNatif()) return null;
  let lu: Awaited<ReturnType<PontStockage['lire']>>;
  try {
    lu = await pont.lire(prefixesDemarrage);
  } catch {
    return null;
  }
  if (!estObjet(lu) || !estObjet(lu.cles)) return null;
  const natif: Record<string, string> = {};
  for (const [cle, valeur] of Object.entries(lu.cles)) if (typeof valeur === 'string') natif[cle] = valeur;
  const illisibles = Array.isArray(lu.illisibles) ? lu.illisibles.map(String) : [];
  const stockage = new StockageNatif(natif, pont, { illisibles, differes: prefixesDifferes });
  if (natif[cleReprise] === undefined) await reprendre(stockage, natif, webView);
  installerStockage(stockage);
  globalThis.__ORV_STOCKAGE__ = stockage;
  return stockage;
}
