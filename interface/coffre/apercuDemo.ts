// The demonstration document mock-up: a generic sheet drawn from a document entry of
// a demonstration record (which has no file), every name and amount shown as crosses.

import type { PieceCoffre } from '../modele/types';
import {
  libelleSourceDocument,
  libelleTypeDocument,
  lirePeriode,
  type LangueDocuments,
  langueInterface,
} from './vocabulaire';

export const CROIX = 'XXXXXXXX';

/** A row of the sheet: a label (dictionary key of section `doc`, or a fixed text) and its value. */
export interface LigneApercu {
  cle?: string;
  texte?: string;
  valeur: string;
}

export interface Apercu {
  /** Title and subtitle: the labels, or null for the default texts. */
  titre: string | null;
  sousTitre: string | null;
  lignes: LigneApercu[];
}

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));

/** The period as stored (French month, not translated), the year alone, or crosses. */
export function periodeApercu(periode: unknown): string {
  const { mois, annee } = lirePeriode(periode);
  if (mois && annee) return `${mois} ${annee}`;
  return annee || CROIX;
}

export function apercuDocument(piece: PieceCoffre, langue: LangueDocuments = langueInterface): Apercu {
  const type = texte(piece.type);
  const source = texte(piece.source);
  const emetteur = source ? libelleSourceDocument(source, langue) : CROIX;
  const periode = periodeApercu(piece.periode);
  const genre = type.toLowerCase();
  let lignes: LigneApercu[];
  if (genre.includes('paye'))
    lignes = [
      { cle: 'apdlEmployeur', valeur: emetteur },
      { cle: 'apdlSalarie', valeur: CROIX },
      { cle: 'apdlPeriode', valeur: periode },
      { cle: 'apdlBrut', valeur: 'X XXX,XX €' },
      { cle: 'apdlNetPayer', valeur: 'X XXX,XX €' },
      { cle: 'apdlNetImposable', valeur: 'X XXX,XX €' },
    ];
  else if (genre.includes('imposition'))
    lignes = [
      { texte: 'Direction générale des finances publiques', valeur: CROIX },
      { cle: 'apdlDeclarant', valeur: CROIX },
      { cle: 'apdlRevenusAnnee', valeur: periode },
      { cle: 'apdlRfr', valeur: 'XX XXX €' },
      { cle: 'apdlParts', valeur: 'X' },
      { cle: 'apdlImpotNet', valeur: 'X XXX €' },
    ];
  else if (['attestation', 'notification', 'décision'].some((m) => genre.includes(m)))
    lignes = [
      { cle: 'apdlOrganisme', valeur: emetteur },
      { cle: 'apdlBeneficiaire', valeur: CROIX },
      { cle: 'apdlPeriodeConcernee', valeur: periode },
      { cle: 'apdlMontantMensuel', valeur: 'XXX,XX €' },
      { cle: 'apdlRefDossier', valeur: CROIX },
    ];
  else
    lignes = [
      { cle: 'apdlEmetteur', valeur: emetteur },
      { cle: 'apdlDestinataire', valeur: CROIX },
      { cle: 'apdlPeriode', valeur: periode },
      { cle: 'apdlMontant', valeur: 'XXX,XX €' },
      { cle: 'apdlReference', valeur: CROIX },
    ];
  return {
    titre: type ? libelleTypeDocument(type, langue) : null,
    sousTitre: source ? libelleSourceDocument(source, langue) : null,
    lignes,
  };
}
