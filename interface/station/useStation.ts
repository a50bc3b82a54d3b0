import { useCallback, useState } from 'react';
import type { NiveauDrapeau } from '../persistance/reglages';
import type { OrdreArchives } from './archives';

/** The station's own state: it lives while the station is shown. */
export function useStation(tiroirDemande: boolean) {
  const [recherche, setRecherche] = useState('');
  const [voile, setVoile] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [agendaOuvert, setAgendaOuvert] = useState(false);
  const [demosOuvertes, setDemosOuvertes] = useState(false);
  const [mentionsOuvertes, setMentionsOuvertes] = useState(false);
  const [filtreNiveau, setFiltreNiveau] = useState<NiveauDrapeau>(0);
  const [filtrePerso, setFiltrePerso] = useState<string | null>(null);
  const [tiroirOuvert, setTiroirOuvert] = useState(tiroirDemande);
  const [ordreArchives, setOrdreArchives] = useState<OrdreArchives>('proche');
  const [drapeauxOuverts, setDrapeauxOuverts] = useState(false);
  const [optionsOuvertes, setOptionsOuvertes] = useState(false);
  const effacerFiltres = useCallback(() => {
    setRecherche('');
    setFiltreNiveau(0);
    setFiltrePerso(null);
  }, []);
  const effacerMessage = useCallback(() => setMessage(null), []);
  return {
    recherche,
    setRecherche,
    voile,
    setVoile,
    message,
    setMessage,
    effacerMessage,
    agendaOuvert,
    setAgendaOuvert,
    demosOuvertes,
    setDemosOuvertes,
    mentionsOuvertes,
    setMentionsOuvertes,
    filtreNiveau,
    setFiltreNiveau,
    filtrePerso,
    setFiltrePerso,
    effacerFiltres,
    tiroirOuvert,
    setTiroirOuvert,
    ordreArchives,
    setOrdreArchives,
    drapeauxOuverts,
    setDrapeauxOuverts,
    optionsOuvertes,
    setOptionsOuvertes,
  };
}
