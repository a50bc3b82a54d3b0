// State of the journal screen: the source filter, the open years, the year shown in
// without-proof-only mode, the hovered document, the settings pop-up and the line
// whose gross pop-up is open. None of it is stored.

import { useCallback, useMemo, useState } from 'react';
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
  coffre: Dossier['coffre'],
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
  const documents = Array.isArray(coffre) ? coffre : AUCUN;
  const courriers = Array.isArray(dossier.profil?.courriersRecus) ? dossier.profil.courriersRecus : AUCUN;

  // One walk over the documents per record, not one per line.
  const carte = useMemo(() => documentsParLigne(documents), [documents]);
  // The counted lines are worked out once per record, not at each render of the screen.
  const comptees = useMemo(() => lignesComptees({ ...dossier, coffre }), [dossier, coffre]);
  const lignes = useMemo(() => lignesAffichees(journal, filtre, comparer), [journal, filtre, comparer]);
  // The years' rows do not depend on which years are open: opening one keeps the
  // others' rows, and their memoised rows, as they are.
  const annees = useMemo(() => anneesListees(lignes, annee), [lignes, annee]);
  const blocsFermes = useMemo(
    () => annees.map((a) => blocAnnee(a, lignes, courriers, { filtre, anneeSansJustif }, comptees, carte)),
    [annees, lignes, courriers, filtre, anneeSansJustif, comptees, carte],
  );
  const blocs = useMemo(
    () => blocsFermes.map((bloc) => ({ ...bloc, ouverte: anneeOuverte(bloc.annee, bascules, annees) })),
    [blocsFermes, bascules, annees],
  );
  const sources = useMemo(
    () => sourcesDuJournal(journal, libelleSource, comparer),
    [journal, libelleSource, comparer],
  );

  const couvertes = useMemo(() => {
    if (docSurvole === null) return new Set<string>();
    const doc = documents.find((d) => d && String(d.id) === docSurvole);
    return new Set(lignesLiees(doc).map(String));
  }, [docSurvole, documents]);

  const basculerAnnee = useCallback(
    (a: number, ouverte: boolean) => setBascules((b) => new Map(b).set(a, !ouverte)),
    [],
  );
  const basculerSansJustifDe = useCallback(
    (a: number) => setAnneeSansJustif((x) => basculerSansJustif(x, a)),
    [],
  );

  return {
    filtre,
    setFiltre,
    sources,
    blocs,
    comptees,
    carte,
    basculerAnnee,
    anneeSansJustif,
    basculerSansJustif: basculerSansJustifDe,
    docSurvole,
    setDocSurvole,
    couvertes,
    reglagesOuverts,
    setReglagesOuverts,
    ligneBrut,
    setLigneBrut,
  };
}
