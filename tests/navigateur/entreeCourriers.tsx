// Entry of the test bundle of the calendar, debts and contracts screens and of the
// printable pages: the browser and real-program tests inject it into a page, where
// it shows a screen on a realistic record (the record held in memory, as the frame
// would hold it) or the recap panel, and exposes the print and copy helpers.

import { useState, type ReactElement } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import '../../interface/design/racine.css';
import { HoteConfirmation } from '../../interface/design/HoteConfirmation';
import type { IdEcran } from '../../interface/demarrage/contexteEcran';
import type { Environnement } from '../../interface/modele/horloge';
import type { Dossier, Inconnu, Profil } from '../../interface/modele/types';
import { EcranCalendrier } from '../../interface/courriers/EcranCalendrier';
import { EcranContrats } from '../../interface/courriers/EcranContrats';
import { EcranDettes } from '../../interface/courriers/EcranDettes';
import * as impression from '../../interface/courriers/impression';
import { PanneauRecap } from '../../interface/courriers/PanneauRecap';
import { dossierExemple } from './dossierCourriers';

let racine: Root | null = null;
let hote: HTMLElement | null = null;

function monter(element: ReactElement): void {
  racine?.unmount();
  hote?.remove();
  hote = document.createElement('div');
  hote.className = 'tlume';
  hote.id = 'hote-essai';
  hote.style.cssText = 'max-width:1000px;margin:0 auto;padding:20px';
  // The start page stays underneath, hidden: its stylesheet dresses the screens.
  document.getElementById('root')?.setAttribute('hidden', '');
  document.body.appendChild(hote);
  racine = createRoot(hote);
  racine.render(
    <>
      {element}
      <HoteConfirmation />
    </>,
  );
}

const tousLesOnglets = new Set<IdEcran>([
  'saisie',
  'net',
  'suivi',
  'contrats',
  'courriers',
  'dettes',
  'calendrier',
]);

interface OptionsEcran {
  /** "Today" of the screen, as a local date-time text. */
  maintenant?: string;
  pro?: boolean;
}

/** The last record a shown screen saved, as the frame would hold it. */
let dossierCourant: Dossier | null = null;
const intentions: unknown[] = [];
const envoisPro: unknown[] = [];

function Ecran({ nom, initial, env }: { nom: string; initial: Dossier; env?: Environnement }) {
  const [dossier, setDossier] = useState(initial);
  dossierCourant = dossier;
  const [dansPro, setDansPro] = useState<ReadonlySet<string>>(new Set());
  const champ =
    <K extends 'profil' | 'dettes' | 'contrats'>(cle: K) =>
    (v: unknown) =>
      setDossier((d) => ({ ...d, [cle]: typeof v === 'function' ? v(d[cle] ?? []) : v }));
  const setProfil = champ('profil') as (v: Profil | ((p: Profil) => Profil)) => void;
  const setDettes = champ('dettes') as (v: Inconnu[] | ((p: Inconnu[]) => Inconnu[])) => void;
  const setContrats = champ('contrats') as (v: Inconnu[] | ((p: Inconnu[]) => Inconnu[])) => void;
  const maintenant = env?.maintenant?.() ?? new Date();
  if (nom === 'dettes') {
    return (
      <EcranDettes
        dossier={dossier}
        setDettes={setDettes}
        setProfil={setProfil}
        annee={maintenant.getFullYear()}
        mois={maintenant.getMonth()}
        env={env}
      />
    );
  }
  if (nom === 'contrats') {
    return (
      <EcranContrats
        dossier={dossier}
        setContrats={setContrats}
        ecrireCourrier={(i) => intentions.push(i)}
        env={env}
      />
    );
  }
  return (
    <EcranCalendrier
      dossier={dossier}
      setProfil={setProfil}
      setDettes={setDettes}
      setOnglet={() => {}}
      onglets={tousLesOnglets}
      onEnvoyerVersPro={(rdv) => {
        envoisPro.push(rdv);
        setDansPro((s) => new Set([...s, String(rdv.depuisRdvId)]));
        return true;
      }}
      rdvDansPro={dansPro}
      env={env}
    />
  );
}

/** Shows a screen ("calendrier", "dettes", "contrats") on the example record. */
function montrerEcran(nom: string, options: OptionsEcran = {}): void {
  const maintenant = options.maintenant ? new Date(options.maintenant) : new Date();
  const env: Environnement = { maintenant: () => new Date(maintenant.getTime()) };
  const dossier = dossierExemple(maintenant);
  monter(
    <Ecran nom={nom} initial={options.pro ? { ...dossier, pro: true, id: 'pro' } : dossier} env={env} />,
  );
}

/** Shows the recap panel of a text; printing prints the text's page. */
function montrerRecap(titre: string, texte: string): void {
  const page = impression.pageImpression(
    titre,
    'Préparation du rendez-vous',
    `<h2>Le récapitulatif</h2><pre>${impression.echapperHtml(texte)}</pre>`,
  );
  monter(
    <PanneauRecap
      titre={titre}
      sousTitre="· à copier ou à imprimer"
      onTexte={async () => texte}
      onImprimer={() => impression.imprimerHtml(page)}
      note="Rien n'est envoyé : le texte reste sur cet ordinateur."
    />,
  );
}

Object.assign(globalThis, {
  __courriers: {
    ...impression,
    montrerEcran,
    montrerRecap,
    dossierExemple: (maintenant?: string) => dossierExemple(maintenant ? new Date(maintenant) : new Date()),
    dossierCourant: () => dossierCourant,
    intentions: () => intentions,
    envoisPro: () => envoisPro,
  },
});
