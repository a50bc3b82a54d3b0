// State of the synchronisation dialog: the last reading of the backup folder,
// the rows it gives against the current records, the ids chosen, the summary of
// the last recovery, and whether a comparison or a recovery is running.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { estNatif } from '../services/pontNatif';
import { useLangue } from '../services/useLangue';
import { lireDossierSauvegarde } from './dossierSauvegarde';
import { lireTombes } from './dossiers';
import {
  comparerLus,
  lignesARecuperer,
  lireSauvegarde,
  recupererLignes,
  type Accueil,
  type LectureSync,
} from './syncSauvegarde';

export type VarianteSync = 'bouton' | 'avis';

export function useSyncSauvegarde(dossiers: readonly unknown[], accueillir: Accueil, variante: VarianteSync) {
  const { t } = useLangue();
  // Read at each display: the folder may have been set or forgotten meanwhile.
  const chemin = estNatif() ? lireDossierSauvegarde() : null;
  const [lecture, setLecture] = useState<LectureSync | null>(null);
  const [choisis, setChoisis] = useState<ReadonlySet<string>>(new Set());
  const [bilan, setBilan] = useState('');
  const [ouverte, setOuverte] = useState(false);
  const [occupe, setOccupe] = useState(false);
  const enCours = useRef(false);
  const dossiersActuels = useRef(dossiers);
  dossiersActuels.current = dossiers;

  // The rows follow the records: a record taken back shows as up to date at once.
  const analyse = useMemo(
    () => (lecture ? comparerLus(lecture, dossiers, lireTombes()) : null),
    [lecture, dossiers],
  );
  const recuperables = useMemo(() => lignesARecuperer(analyse), [analyse]);
  const nbChoisis = recuperables.filter((l) => choisis.has(l.id)).length;

  /** A comparison: the folder read again, every row that can be taken back chosen. */
  const comparer = useCallback(async (dossier: string) => {
    const lu = await lireSauvegarde(dossier);
    setLecture(lu);
    const ids = lignesARecuperer(comparerLus(lu, dossiersActuels.current, lireTombes())).map((l) => l.id);
    setChoisis(new Set(ids));
  }, []);

  const occuper = async (travail: () => Promise<void>) => {
    if (enCours.current) return;
    enCours.current = true;
    setOccupe(true);
    try {
      await travail();
    } catch {
      // a failed comparison leaves the last one held
    } finally {
      enCours.current = false;
      setOccupe(false);
    }
  };

  const chercher = () =>
    occuper(async () => {
      if (!chemin) return;
      setBilan('');
      await comparer(chemin);
      setOuverte(true);
    });

  const recuperer = () =>
    occuper(async () => {
      if (!chemin || !analyse) return;
      const texte = await recupererLignes(
        chemin,
        recuperables.filter((l) => choisis.has(l.id)),
        accueillir,
        t,
      );
      setOuverte(false);
      setBilan(texte);
      await comparer(chemin);
    });

  // The notice runs its one comparison when it is first shown.
  const lance = useRef(false);
  useEffect(() => {
    if (variante !== 'avis' || lance.current || !chemin) return;
    lance.current = true;
    void occuper(() => comparer(chemin));
  }, [variante, chemin, comparer]);

  return {
    chemin,
    analyse,
    recuperables,
    choisis,
    nbChoisis,
    bilan,
    ouverte,
    occupe,
    chercher,
    recuperer,
    ouvrir: () => setOuverte(true),
    annuler: () => {
      if (!enCours.current) setOuverte(false);
    },
    basculer: (id: string) =>
      setChoisis((c) => {
        const n = new Set(c);
        if (n.has(id)) n.delete(id);
        else n.add(id);
        return n;
      }),
  };
}
