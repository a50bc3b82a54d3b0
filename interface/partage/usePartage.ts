// State of the share screen: its memory of personal recipients, remembered ticks and
// trace choices (held here while the screen is mounted; the stored record keeps none
// of it), and the operations the composer calls. The file is built and downloaded here.

import { useMemo, useState } from 'react';
import { libelleTypeDocument, moisTraduit } from '../coffre/vocabulaire';
import { versionApp } from '../design/constantes';
import { nomCourtProduit } from '../services/marqueProduit';
import { localeLangue } from '../services/langue';
import { libelleCharge } from '../modele/charges';
import { nomMoisPhrase } from '../modele/formesLangue';
import { phraseFoyerTraduite } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import { instant } from '../modele/horloge';
import type { Dossier, Reglages } from '../modele/types';
import { telechargerFichier } from '../persistance/telechargement';
import { catalogueExtrait, cochesParDefaut, type OptionsCatalogue, type Traduction } from './catalogue';
import type { TextesPartage } from './compositeur';
import { appliquerChoixPartage, clesRefus, refusEmployeur, type DestinatairePartage } from './extrait';
import {
  construireFichierPartage,
  destinatairesPro,
  memoireApresAjout,
  memoireApresCreation,
  memoireApresRetrait,
  memoireVide,
  nomFichierPartage,
  nouveauDestinatairePerso,
  texteFichierPartage,
  traceParDefaut,
  versDestinataire,
  type MemoirePartage,
} from './fichierPartage';
import type { Exclusions } from './useCompositeur';
import { dictionnaireFr } from '../langues/fr';

/** Writes the screen's memory into the record's settings through the frame. */
export type PoseReglages = (f: (reglages: Reglages) => Reglages) => void;

export interface EntreesPartage {
  dossier: Dossier;
  setReglages: PoseReglages;
  t: Traduction;
  /** The month names of the interface language, January first. */
  nomsMois: () => readonly string[];
  /** The interface language: texts and month names follow it. */
  langue: string;
  env?: Environnement;
  /** The download of the file (the page's by default). */
  telecharger?: (nom: string, contenu: string, type: string) => void;
}

/** The `partage` section in the interface language, as the composer takes it. */
export function textesPartage(t: Traduction): TextesPartage {
  const r: Record<string, string> = {};
  for (const cle of Object.keys(dictionnaireFr.partage)) r[cle] = t(`partage.${cle}`);
  return r;
}

export function usePartage(e: EntreesPartage) {
  const [memoire, setMemoire] = useState<MemoirePartage>(memoireVide);
  const [ouvert, setOuvert] = useState(false);
  const { dossier, t } = e;

  const options = useMemo<OptionsCatalogue>(
    () => ({
      t,
      libType: (type) => libelleTypeDocument(type),
      libMois: (m) => nomMoisPhrase(e.nomsMois(), localeLangue(), m),
      libPoste: (l) => libelleCharge(t, l),
      libMoisNom: (m) => moisTraduit(m),
      decrireFoyer: (f) => phraseFoyerTraduite(t, f, e.env),
      auj: instant(e.env),
    }),
    // Built again when the language changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, e.langue],
  );
  const catalogue = useMemo(() => catalogueExtrait(dossier, options), [dossier, options]);
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const T = useMemo(() => textesPartage(t), [t, e.langue]);

  /** The memory in the screen's state and, through the frame, in the record's settings. */
  const retenir = (suivante: MemoirePartage) => {
    setMemoire(suivante);
    e.setReglages((r) => ({ ...r, partage: suivante }));
  };

  const destinataires: DestinatairePartage[] = [...destinatairesPro, ...memoire.perso.map(versDestinataire)];
  const libelleTotal = T.f_totalCharges;
  const extraitDe = (d: DestinatairePartage, coches: readonly string[], exclusions: Exclusions) =>
    appliquerChoixPartage(dossier, d, coches, exclusions, { libelleTotalCharges: libelleTotal, env: e.env });

  return {
    T,
    catalogue,
    destinataires,
    memo: memoire.coches,
    ouvert,
    ouvrir: () => setOuvert(true),
    fermer: () => setOuvert(false),
    parDefaut: (d: DestinatairePartage) => cochesParDefaut(d, catalogue.sections, dossier),
    raison: (d: DestinatairePartage, id: string) => {
      const r = refusEmployeur(d, id);
      return r === null ? null : t(clesRefus[r]);
    },
    apercu: (d: DestinatairePartage, coches: readonly string[], exclusions: Exclusions) =>
      catalogueExtrait(extraitDe(d, coches, exclusions), options),
    traceDe: (d: DestinatairePartage) => traceParDefaut(memoire, d),
    onCreer: (d: DestinatairePartage, coches: readonly string[], exclusions: Exclusions, trace: boolean) => {
      const extrait = extraitDe(d, coches, exclusions);
      const fichier = construireFichierPartage(
        extrait,
        dossier,
        d,
        trace,
        { app: nomCourtProduit, version: versionApp },
        e.env,
      );
      (e.telecharger ?? telechargerFichier)(
        nomFichierPartage(d, dossier),
        texteFichierPartage(fichier),
        'application/json',
      );
      retenir(memoireApresCreation(memoire, d.cle, coches, trace));
      return T.f_fichierCree;
    },
    onAjouter: (nom: string, employeur: boolean, trace: boolean) => {
      const perso = nouveauDestinatairePerso(nom, employeur, trace, e.env);
      retenir(memoireApresAjout(memoire, perso));
      return versDestinataire(perso);
    },
    onRetirer: (cles: readonly string[]) => retenir(memoireApresRetrait(memoire, cles)),
    suggestions: [T.f_sugg1, T.f_sugg2, T.f_sugg3],
  };
}
