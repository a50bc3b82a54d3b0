// Texts of the journal's rows: the person, the source, the date of a letter, the
// proof tooltips and the month initials. Pure: the translation function comes in.

import { libellePersonne } from '../../modele/foyer';
import { sourceDe } from '../../modele/sources';
import type { LigneJournal, PieceCoffre } from '../../modele/types';
import { lignesLiees } from '../../persistance/liensPieces';
import type { CourrierRecu, RangeeJournal } from './journalSaisie';

export type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

/** The month's narrow initial in the locale, else the first letter of its name. */
export function initialesMois(locale: string, noms: readonly string[]): string[] {
  try {
    const f = new Intl.DateTimeFormat(locale, { month: 'narrow' });
    return noms.map((_, i) => f.format(new Date(2000, i, 15)));
  } catch {
    return noms.map((n) => n.charAt(0));
  }
}

export function nomPersonne(profil: unknown, id: unknown, t: Traduction): string {
  return libellePersonne(profil, id, {
    vide: '—',
    foyer: t('foyer.membreFoyer'),
    ancienAdulte2: t('foyer.ancienAdulte2'),
    anciennePersonne: t('foyer.anciennePersonne'),
  });
}

export function libelleDeSource(ligne: LigneJournal, t: Traduction): string {
  if (sourceDe(ligne.sourceKey)) return t(`src.${ligne.sourceKey}`);
  return typeof ligne.autreLabel === 'string' && ligne.autreLabel
    ? ligne.autreLabel
    : t('saisieLume.srcAutre');
}

/** A letter's reception date as DD/MM/YYYY, else the name of its month. */
export function dateDuCourrier(courrier: CourrierRecu, nomMois: string): string {
  const date = /^(\d{4})-(\d{2})-(\d{2})/.exec(String(courrier.dateReception ?? ''));
  return date ? `${date[3]}/${date[2]}/${date[1]}` : nomMois;
}

/** The tooltip of a proof's clip: it names the document when it proves several payments. */
export function tipDocument(doc: PieceCoffre, t: Traduction): string {
  const n = lignesLiees(doc).length;
  if (n <= 1) return t('saisieLume.tipClip');
  const nom =
    typeof doc.nomFichier === 'string' && doc.nomFichier ? doc.nomFichier : t('saisieLume.ceDocument');
  return t('saisieLume.tipClipN', { nom, n });
}

export function rangeeCle(r: RangeeJournal, i: number): string {
  return r.type === 'ligne' ? `l-${r.ligne.id ?? i}` : `c-${r.courrier.id ?? i}`;
}
