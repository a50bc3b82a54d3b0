// Texts of the income entry dialog: a source's chip, an activity of the profile and
// a proof document. Pure: the translation function comes in.

import { sourceDe } from '../../modele/sources';
import type { PieceCoffre } from '../../modele/types';
import { libellePeriode, libelleTypeDocument } from '../../coffre/vocabulaire';
import { SOURCE_AUTRE } from './dialogueRevenu';
import type { Traduction } from './libellesJournal';

export function libelleSourceSaisie(cle: string, t: Traduction): string {
  return cle === SOURCE_AUTRE ? t('sai.chipAutre') : sourceDe(cle) ? t(`src.${cle}`) : cle;
}

export function nomActivite(a: Record<string, unknown>, i: number, t: Traduction): string {
  return typeof a.alias === 'string' && a.alias ? a.alias : t('sai.activiteDefaut', { n: i + 1 });
}

/** A document as the dialog names it: its type, its period and its file name. */
export function libellePiece(doc: PieceCoffre): string {
  return [libelleTypeDocument(doc.type), libellePeriode(doc.periode), doc.nomFichier ?? '']
    .filter((x) => typeof x === 'string' && x !== '')
    .join(' · ');
}
