// Printable pages and clipboard copy, shared by every screen that prints or
// copies a preparation document. A page is one self-contained HTML text printed
// through the web view's own print dialog (paper or PDF) from a hidden frame;
// nothing is written to disk and nothing is sent. Record data reaches a page only
// through `echapperHtml`.

import { interpoler } from '../services/langue';
import { marqueProduit, nomCompletProduit, nomCourtProduit } from '../services/marqueProduit';
import { dictionnaireFr } from '../langues/fr';

const ENTITES: Readonly<Record<string, string>> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

/** The text with &, <, > and " written as entities (the apostrophe stays); a missing value gives "". */
export function echapperHtml(texte: unknown): string {
  if (texte == null) return '';
  return String(texte).replace(/[&<>"]/g, (c) => ENTITES[c]);
}

/** The product identity a printed page shows in its header band and footer. */
export interface IdentitePage {
  nomComplet: string;
  nomCourt: string;
  domaine: string;
}

const IDENTITE: IdentitePage = {
  nomComplet: nomCompletProduit,
  nomCourt: nomCourtProduit,
  domaine: marqueProduit.domaine ?? '',
};

const STYLE = `@page{margin:0}
body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,sans-serif;color:#111;margin:0;padding:16mm 18mm;font-size:13px;line-height:1.6}
h1{font-size:17px;margin:0 0 2px}
h2{font-size:13.5px;margin:18px 0 6px;border-bottom:1px solid #ccc;padding-bottom:3px}
table{width:100%;border-collapse:collapse;font-size:12.5px}
td,th{text-align:left;padding:5px 6px;border-bottom:1px solid #ddd}
th{font-size:10px;text-transform:uppercase;letter-spacing:.05em;color:#55606B}
td.num,th.num{text-align:right}
td.num{white-space:nowrap}
.bandeau{display:flex;justify-content:space-between;align-items:baseline;border-bottom:2px solid #111;padding-bottom:6px;margin-bottom:16px}
.bandeau .nom{font-weight:bold;font-size:15px;letter-spacing:.01em}
.bandeau .domaine{font-size:11px;color:#55606B}
.sous-titre{color:#555}
.avertissement{margin-top:26px;padding-top:8px;border-top:1px solid #bbb;color:#55606B;font-size:10.5px}
@media print{body{padding:12mm 14mm}}`;

/**
 * The complete printable page: header band (product name, domain), the title and
 * subtitle (escaped here), the body fragment as given (its caller escaped its own
 * texts), and the disclaimer footer. Always French.
 */
export function pageImpression(
  titre: unknown,
  sousTitre: unknown,
  corps: string,
  identite: IdentitePage = IDENTITE,
): string {
  const pied = interpoler(
    dictionnaireFr.recapS.piedImpression,
    { marque: identite.nomCourt, domaine: identite.domaine },
    true,
  );
  return (
    '<!doctype html><html lang="fr"><head><meta charset="utf-8">' +
    `<title>${echapperHtml(titre)}</title><style>${STYLE}</style></head><body>` +
    `<div class="bandeau"><span class="nom">${echapperHtml(identite.nomComplet)}</span>` +
    `<span class="domaine">${echapperHtml(identite.domaine)}</span></div>` +
    `<h1>${echapperHtml(titre)}</h1><div class="sous-titre">${echapperHtml(sousTitre)}</div>` +
    corps +
    `<div class="avertissement">${echapperHtml(pied)}</div>` +
    '</body></html>'
  );
}

/** Delay between writing the page into its frame and asking it to print. */
export const DELAI_IMPRESSION_MS = 150;
/** How long the frame stays after the print request (the dialog may still read it). */
export const DELAI_RETRAIT_CADRE_MS = 4000;

/**
 * Prints a page through a hidden frame of `doc`: the web view's print dialog opens
 * on that frame alone. Reports nothing; several prints may overlap, each frame is
 * removed by its own timer.
 */
export function imprimerHtml(page: string, doc: Document | undefined = globalThis.document): void {
  if (!doc?.body) return;
  const cadre = doc.createElement('iframe');
  cadre.setAttribute('aria-hidden', 'true');
  cadre.tabIndex = -1;
  Object.assign(cadre.style, {
    position: 'fixed',
    right: '0',
    bottom: '0',
    width: '0',
    height: '0',
    border: '0',
    visibility: 'hidden',
  });
  doc.body.appendChild(cadre);
  const docCadre = cadre.contentDocument ?? cadre.contentWindow?.document;
  if (!docCadre) {
    cadre.remove();
    return;
  }
  try {
    docCadre.open();
    docCadre.write(page);
    docCadre.close();
  } catch {
    cadre.remove();
    return;
  }
  setTimeout(() => {
    try {
      cadre.contentWindow?.focus();
    } catch {
      // printing goes on without the focus
    }
    try {
      cadre.contentWindow?.print();
    } catch {
      // nothing to report: the user sees no dialog and may try again
    }
    setTimeout(() => cadre.remove(), DELAI_RETRAIT_CADRE_MS);
  }, DELAI_IMPRESSION_MS);
}

/** "ok": the clipboard took the text; "selection": the caller shows it selected instead. */
export type ResultatCopie = 'ok' | 'selection';

/** What `copierTexte` writes through: the web view's clipboard unless a test gives its own. */
export type PressePapiers = Pick<Clipboard, 'writeText'> | null | undefined;

function pressePapiersPage(): PressePapiers {
  try {
    return globalThis.navigator?.clipboard;
  } catch {
    return null;
  }
}

/**
 * Writes the text to the clipboard. Never fails: a refusal, a missing clipboard
 * or no answer within `delai` ms gives "selection" (a write that succeeds later
 * still copies, but the caller already shows the selection).
 */
export function copierTexte(
  texte: string,
  delai = 1200,
  pressePapiers: PressePapiers = pressePapiersPage(),
): Promise<ResultatCopie> {
  return new Promise((resoudre) => {
    let minuteur: ReturnType<typeof setTimeout> | undefined;
    let fini = false;
    const finir = (r: ResultatCopie) => {
      if (fini) return;
      fini = true;
      if (minuteur !== undefined) clearTimeout(minuteur);
      resoudre(r);
    };
    try {
      if (!pressePapiers || typeof pressePapiers.writeText !== 'function') {
        finir('selection');
        return;
      }
      pressePapiers.writeText(texte).then(
        () => finir('ok'),
        () => finir('selection'),
      );
    } catch {
      finir('selection');
      return;
    }
    if (!fini) minuteur = setTimeout(() => finir('selection'), delai);
  });
}
