// State of the journal screen: the source filter, the open years, the year shown in
// without-proof-only mode, the hovered document, the settings pop-up and the line
// whose gross pop-up is open. None of it is stored.

import { useMemo, useState } from 'react';
import type { Dossier, LigneJournal } from '../../modele/types';
import { lignesLiees } from '../../persistance/liensPieces';
import {
  anneeOuverte,
  anneesListees,
  basculerSansJustif,
  blocAnnee,
  documentsParLigne,
  lignesAffichees,
  lignesComptees,
  sourcesDuJournal,
} from './journalSaisie';

const AUCUN: readonly never[] = [];

export function useEcranSaisie(
  dossier: Dossier,
  annee: number,
  comparer: (a: string, b: string) => number,
  libelleSource: (cle: string) => string,
) {
  const [filtre, setFiltre] = useState('');
  const [bascules, setBascules] = useState<ReadonlyMap<number, boolean>>(new Map());
  const [anneeSansJustif, setAnneeSansJustif] = useState<number | null>(null);
  const [docSurvole, setDocSurvole] = useState<string | null>(null);
  const [reglagesOuverts, setReglagesOuverts] = useState(false);
  const [ligneBrut, setLigneBrut] = useState<LigneJournal | null>(null);

  const journal = Array.isArray(dossier.journal) ? dossier.journal : AUCUN;
  const coffre = Array.isArray(dossier.coffre) ? dossier.coffre : AUCUN;
  const courriers = Array.isArray(dossier.profil?.courriersRecus) ? dossier.profil.courriersRecus : AUCUN;

  // One walk over the documents per record, not one per line.
  const carte = useMemo(() => documentsParLigne(coffre), [coffre]);
  const comptees = useMemo(() => lignesComptees(dossier), [dossier]);
  const lignes = useMemo(() => lignesAffichees(journal, filtre, comparer), [journal, filtre, comparer]);
  const blocs = useMemo(() => {
    const annees = anneesListees(lignes, annee);
    return annees.map((a) => ({
      ...blocAnnee(a, lignes, courriers, { filtre, anneeSansJustif }, comptees, carte),
      ouverte: anneeOuverte(a, bascules, annees),
    }));
  }, [lignes, annee, courriers, filtre, anneeSansJustif, comptees, carte, bascules]);
  const sources = useMemo(
    () => sourcesDuJournal(journal, libelleSource, comparer),
    [journal, libelleSource, comparer],
  );

  const couvertes = useMemo(() => {
    if (docSurvole === null) return new Set<string>();
    const doc = coffre.find((d) => d && String(d.id) === docSurvole);
    return new Set(lignesLiees(doc).map(String));
  }, [docSurvole, coffre]);

  return {
    filtre,
    setFiltre,
    sources,
    blocs,
    comptees,
    carte,
    basculerAnnee: (a: number, ouverte: boolean) => setBascules((b) => new Map(b).set(a, !ouverte)),
    anneeSansJustif,
    basculerSansJustif: (a: number) => setAnneeSansJustif((x) => basculerSansJustif(x, a)),
    docSurvole,
    setDocSurvole,
    couvertes,
    reglagesOuverts,
    setReglagesOuverts,
    ligneBrut,
    setLigneBrut,
  };
}
