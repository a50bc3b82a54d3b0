// The messages of the station's actions on the whole list, from the results
// the export and import services give back. Null means: say nothing (the user
// dismissed a dialog).

import type { FonctionTraduction } from '../modele/types';
import type { ResultatExportPortefeuille } from '../persistance/portefeuille';

function tr(t: FonctionTraduction, cle: string, valeurs?: Record<string, unknown>): string {
  return String(t(cle, valeurs));
}

export function messageExportPortefeuille(
  resultat: ResultatExportPortefeuille,
  t: FonctionTraduction,
): string | null {
  if (resultat.ok) return tr(t, 'station.msgPortefeuilleOk', { n: resultat.nb });
  if ('annule' in resultat) return null;
  const echec = tr(t, 'station.msgPortefeuilleEchec');
  return resultat.erreur ? `${echec} ${resultat.erreur}` : echec;
}

/** What the export of every complete archive answers. */
export type ResultatExportTout =
  | {
      ok: true;
      total?: number;
      ecrits: number;
      echecs?: number | readonly unknown[];
      manquants?: readonly unknown[];
      volumineux?: readonly string[];
    }
  | { ok: false; raison?: string; annule?: undefined }
  | { ok?: false; annule: true };

function compte(v: number | readonly unknown[] | undefined): number {
  return Array.isArray(v) ? v.length : typeof v === 'number' ? v : 0;
}

export function messageExportTout(
  resultat: ResultatExportTout | null | undefined,
  t: FonctionTraduction,
): string | null {
  if (!resultat || ('annule' in resultat && resultat.annule)) return null;
  if (resultat.ok === true) {
    const e = compte(resultat.echecs);
    let message =
      e > 0
        ? tr(t, 'station.msgExportCompletsEchecs', { n: resultat.ecrits, e })
        : tr(t, 'station.msgExportComplets', { n: resultat.ecrits });
    const volumineux = resultat.volumineux ?? [];
    if (volumineux.length > 0)
      message += ' ' + tr(t, 'station.msgVolumineux', { liste: volumineux.join(', ') });
    // Documents the vault could not give are not in the files: the user must know how many.
    const manquants = (resultat.manquants ?? []).reduce<number>(
      (n, m) =>
        n +
        (m && typeof m === 'object' && Array.isArray((m as { docs?: unknown }).docs)
          ? (m as { docs: unknown[] }).docs.length
          : 0),
      0,
    );
    if (manquants > 0) message += ' ' + tr(t, 'station.msgExportManquants', { n: manquants });
    return message;
  }
  return tr(
    t,
    'raison' in resultat && resultat.raison === 'vide'
      ? 'station.msgAucunAExporter'
      : 'station.msgExportIndispo',
  );
}

/** The heading line under "Mes dossiers". */
export function sousTitreStation(nActifs: number, t: FonctionTraduction): string {
  return tr(t, nActifs >= 2 ? 'station.sousDossiersPl' : 'station.sousDossiers', { n: nActifs });
}
