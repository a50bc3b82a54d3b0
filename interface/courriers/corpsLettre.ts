// The letter body format. A body is plain text: lines separated by a line feed,
// paragraphs by one empty line. Bold, italic and underline are carried by six
// invisible characters of the private-use area, so that a body is stored,
// compared, searched and turned into a template without any markup language.
// This module reads and writes that format, rebuilds it from the editor's zone,
// and builds the printed letter page.

import { echapperHtml } from './impression';

/** The style markers: the even code points switch a style on, the odd ones off. */
export const marqueursStyle = {
  grasDebut: '\uE000',
  grasFin: '\uE001',
  italiqueDebut: '\uE002',
  italiqueFin: '\uE003',
  soulignDebut: '\uE004',
  soulignFin: '\uE005',
} as const;

const MARQUEURS = /[\uE000-\uE005]/g;

export interface Segment {
  texte: string;
  b: boolean;
  i: boolean;
  u: boolean;
}

type Style = 'b' | 'i' | 'u';

function styleDuMarqueur(c: string): { style: Style; actif: boolean } | null {
  const code = c.charCodeAt(0) - 0xe000;
  if (code < 0 || code > 5) return null;
  return { style: (['b', 'i', 'u'] as const)[code >> 1], actif: code % 2 === 0 };
}

/** The runs of text of a body with their three style flags. Unpaired markers never fail. */
export function segmentsStyles(corps: unknown): Segment[] {
  const texte = typeof corps === 'string' ? corps : '';
  const segments: Segment[] = [];
  let courant: Segment = { texte: '', b: false, i: false, u: false };
  for (const c of texte) {
    const m = styleDuMarqueur(c);
    if (!m) {
      courant.texte += c;
      continue;
    }
    if (courant.texte !== '') segments.push(courant);
    courant = { ...courant, texte: '', [m.style]: m.actif };
  }
  if (courant.texte !== '') segments.push(courant);
  return segments;
}

/** The body without its style markers (plain-text copies and every paragraph search). */
export function sansMarqueurs(corps: unknown): string {
  return typeof corps === 'string' ? corps.replace(MARQUEURS, '') : '';
}

/** HTML of a body: each run escaped, underline innermost, italic around it, bold outermost. */
export function htmlSegments(corps: unknown, avecSauts: boolean): string {
  let html = '';
  for (const s of segmentsStyles(corps)) {
    let h = echapperHtml(s.texte);
    if (avecSauts) h = h.replace(/\n/g, '<br>');
    if (s.u) h = `<u>${h}</u>`;
    if (s.i) h = `<i>${h}</i>`;
    if (s.b) h = `<b>${h}</b>`;
    html += h;
  }
  return html;
}

/** The editor zone's HTML for a body: a trailing line feed gets one more break, so it shows. */
export function htmlEditeur(corps: string): string {
  return htmlSegments(corps, true) + (corps.endsWith('\n') ? '<br>' : '');
}

function estGras(el: HTMLElement): boolean {
  if (el.tagName === 'B' || el.tagName === 'STRONG') return true;
  const poids = el.style?.fontWeight ?? '';
  return poids === 'bold' || (/^\d+$/.test(poids) && Number(poids) >= 600);
}

function estItalique(el: HTMLElement): boolean {
  return el.tagName === 'I' || el.tagName === 'EM' || el.style?.fontStyle === 'italic';
}

function estSouligne(el: HTMLElement): boolean {
  if (el.tagName === 'U') return true;
  const deco = `${el.style?.textDecoration ?? ''} ${el.style?.textDecorationLine ?? ''}`;
  return deco.includes('underline');
}

/**
 * The body text rebuilt from the editor's zone. Marker characters found in the
 * zone's own text are dropped: styles come only from its elements.
 */
export function texteDepuisEditeur(zone: Node): string {
  const segments: Segment[] = [];
  const parcourir = (noeud: Node, b: boolean, i: boolean, u: boolean) => {
    for (const enfant of Array.from(noeud.childNodes)) {
      if (enfant.nodeType === 3) {
        const texte = (enfant.nodeValue ?? '').replace(MARQUEURS, '');
        if (texte !== '') segments.push({ texte, b, i, u });
      } else if (enfant.nodeType === 1) {
        const el = enfant as HTMLElement;
        if (el.tagName === 'BR') {
          segments.push({ texte: '\n', b, i, u });
          continue;
        }
        if (el.tagName === 'DIV' || el.tagName === 'P') {
          const dernier = segments[segments.length - 1];
          if (dernier && !dernier.texte.endsWith('\n')) segments.push({ texte: '\n', b, i, u });
        }
        parcourir(el, b || estGras(el), i || estItalique(el), u || estSouligne(el));
      }
    }
  };
  parcourir(zone, false, false, false);
  const dernierNoeud = zone.lastChild;
  if (
    dernierNoeud?.nodeType === 1 &&
    (dernierNoeud as Element).tagName === 'BR' &&
    segments[segments.length - 1]?.texte === '\n'
  ) {
    segments.pop();
  }
  return emettre(segments);
}

/** Writes segments back as a body: closes (u, i, b) what stops, opens (b, i, u) what starts. */
export function emettre(segments: readonly Segment[]): string {
  const m = marqueursStyle;
  const ouvert = { b: false, i: false, u: false };
  const fin: Record<Style, string> = { b: m.grasFin, i: m.italiqueFin, u: m.soulignFin };
  const debut: Record<Style, string> = { b: m.grasDebut, i: m.italiqueDebut, u: m.soulignDebut };
  let texte = '';
  for (const s of segments) {
    for (const st of ['u', 'i', 'b'] as const) {
      if (ouvert[st] && !s[st]) {
        texte += fin[st];
        ouvert[st] = false;
      }
    }
    for (const st of ['b', 'i', 'u'] as const) {
      if (s[st] && !ouvert[st]) {
        texte += debut[st];
        ouvert[st] = true;
      }
    }
    texte += s.texte;
  }
  for (const st of ['u', 'i', 'b'] as const) if (ouvert[st]) texte += fin[st];
  return texte;
}

/** Pasted or dropped text made plain: line ends become line feeds, marker characters go. */
export function textePlainColle(texte: unknown): string {
  return (typeof texte === 'string' ? texte : '').replace(/\r\n?/g, '\n').replace(MARQUEURS, '');
}

/** The HTML inserted for a pasted plain text: escaped, line feeds as breaks. */
export function htmlColle(texte: unknown): string {
  return echapperHtml(textePlainColle(texte)).replace(/\n/g, '<br>');
}

/** A value that is, once trimmed, a single bracketed reminder such as "[votre adresse]". */
export function estRappelVide(valeur: unknown): boolean {
  if (typeof valeur !== 'string') return false;
  return /^\[[^\]]*\]$/.test(valeur.trim());
}

// ---------------------------------------------------------------------------
// Paragraphs

const SEPARATEUR = '\n\n';

/** The body's paragraphs (separated by one empty line). */
export function paragraphes(corps: string): string[] {
  return corps.split(SEPARATEUR);
}

/** With two or more paragraphs the block becomes the last but one; otherwise it is appended. */
export function insererAvantDernier(corps: string, bloc: string): string {
  if (corps === '') return bloc;
  const p = paragraphes(corps);
  if (p.length < 2) return corps + SEPARATEUR + bloc;
  return [...p.slice(0, -1), bloc, p[p.length - 1]].join(SEPARATEUR);
}

/** Removes every paragraph whose text, markers removed, contains `texte`. */
export function retirerParagraphes(corps: string, texte: string): string {
  const p = paragraphes(corps);
  const gardes = p.filter((x) => !sansMarqueurs(x).includes(texte));
  return gardes.length === p.length ? corps : gardes.join(SEPARATEUR);
}

// ---------------------------------------------------------------------------
// The printed letter

/** The head of a letter, from the placeholder values (frozen in the log when recorded). */
export interface EnteteLettre {
  expediteur: string;
  adresse: string;
  telmail: string;
  orgNom: string;
  interlocuteur: string;
  orgAdresse: string;
  dateJour: string;
  ref: string;
}

/** What a letter page and its preview show. */
export interface LettreImprimee {
  entete: EnteteLettre;
  objet: string;
  corps: string;
  pj: readonly string[];
}

const STYLE_LETTRE = `@page{margin:0}
body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,sans-serif;color:#111;margin:0;padding:16mm 18mm;font-size:13px;line-height:1.65}
.exp{font-weight:bold;font-size:14px}
.barre{width:36px;height:2.5px;background:#444;margin:4px 0 6px}
.dest{text-align:right;margin-top:26px}
.dest .nom{font-weight:bold}
.date{text-align:right;margin-top:22px}
.ref{margin-top:18px}
.objet{font-weight:bold;margin-top:18px}
.ref+.objet{margin-top:6px}
.corps{margin-top:16px;white-space:pre-wrap}
.signature{text-align:right;margin-top:34px}
.pj{margin-top:22px;font-size:12px}
.pied{margin-top:30px;padding-top:8px;border-top:1px solid #bbb;color:#55606B;font-size:10.5px}
@media print{body{padding:12mm 14mm}}`;

/** A head value for paper: an empty reminder prints as a blank line, the rest escaped. */
function surPapier(valeur: string): string {
  return estRappelVide(valeur) ? '&nbsp;' : echapperHtml(valeur);
}

/** The printable page of a letter. Every value is escaped, the subject included. */
export function htmlLettre(lettre: LettreImprimee, produit: { nomCourt: string; domaine: string }): string {
  const e = lettre.entete;
  const objet = lettre.objet.trim();
  const lignes: string[] = [
    `<div class="exp">${surPapier(e.expediteur)}</div>`,
    '<div class="barre"></div>',
    `<div>${surPapier(e.adresse)}</div>`,
  ];
  if (e.telmail) lignes.push(`<div>${echapperHtml(e.telmail)}</div>`);
  lignes.push(
    '<div class="dest">' +
      `<div class="nom">${surPapier(e.orgNom)}</div>` +
      (e.interlocuteur ? `<div>${echapperHtml(e.interlocuteur)}</div>` : '') +
      `<div>${surPapier(e.orgAdresse)}</div>` +
      '</div>',
    `<div class="date">Le ${echapperHtml(e.dateJour)}</div>`,
  );
  if (e.ref) lignes.push(`<div class="ref">Réf. : ${echapperHtml(e.ref)}</div>`);
  lignes.push(
    `<div class="objet">Objet : ${echapperHtml(lettre.objet)}</div>`,
    `<div class="corps">${htmlSegments(lettre.corps, false)}</div>`,
    `<div class="signature">${surPapier(e.expediteur)}</div>`,
  );
  if (lettre.pj.length > 0) {
    lignes.push(`<div class="pj">P.J. : ${lettre.pj.map(echapperHtml).join(' · ')}</div>`);
  }
  lignes.push(
    '<div class="pied">Courrier préparé via ' +
      echapperHtml(produit.nomCourt) +
      ' · contenu fourni et relu par la personne · modèle indicatif, sans valeur juridique. · ' +
      echapperHtml(produit.domaine) +
      '</div>',
  );
  return (
    '<!doctype html><html lang="fr"><head><meta charset="utf-8">' +
    `<title>${echapperHtml(objet || 'Courrier')}</title><style>${STYLE_LETTRE}</style></head><body>` +
    lignes.join('') +
    '</body></html>'
  );
}
