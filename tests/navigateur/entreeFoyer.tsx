// Entry of the test bundle of the household, budget and contacts screens: the
// browser and real-program tests inject it into a page, where it draws one of the
// screens through its entry of the frame's table of mounted screens, on a record
// held in memory as the frame holds it (every change normalised), and exposes the
// record and the month computation to read back what a change did.

import { useState } from 'react';
import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import '../../interface/design/racine.css';
import type { ContexteEcran, IdEcran, IntentionCourrier } from '../../interface/demarrage/contexteEcran';
import { idsEcrans } from '../../interface/demarrage/contexteEcran';
import { ecransMontes } from '../../interface/demarrage/ecransMontes';
import { HoteConfirmation } from '../../interface/design/HoteConfirmation';
import { calculerMois } from '../../interface/modele/bilan';
import { normaliserDossier } from '../../interface/modele/normaliser';
import type { Dossier } from '../../interface/modele/types';
import * as impression from '../../interface/courriers/impression';
import { dossierFoyer } from './dossierFoyer';

let racine: Root | null = null;
let dernier: Dossier | null = null;
const intentions: IntentionCourrier[] = [];
const ongletsDemandes: IdEcran[] = [];
const rien = () => undefined;

function Banc({ ecran, depart, pro }: { ecran: IdEcran; depart: Dossier; pro: boolean }) {
  const maintenant = new Date();
  const [dossier, setDossier] = useState(depart);
  const [annee, setAnnee] = useState(maintenant.getFullYear());
  const [mois, setMois] = useState(maintenant.getMonth());
  dernier = dossier;
  const maj = (f: (d: Dossier) => Dossier) => setDossier((d) => normaliserDossier(f(d)));
  const champ =
    (cle: string) =>
    (v: unknown): void =>
      maj((d) => ({ ...d, [cle]: typeof v === 'function' ? (v as (x: unknown) => unknown)(d[cle]) : v }));
  const contexte = {
    dossier,
    dossiers: [
      dossier,
      normaliserDossier({ id: 'd_autre', libelle: 'Autre dossier', profil: { refDossier: 'DOS 2024 118' } }),
    ],
    pro,
    lectureSeule: false,
    setDossier: maj,
    setProfil: champ('profil'),
    setCoffre: champ('coffre'),
    setDepenses: champ('depenses'),
    setDettes: champ('dettes'),
    setContrats: champ('contrats'),
    setObjectifs: champ('objectifs'),
    setEpargne: champ('epargne'),
    setReglages: champ('reglages'),
    setCourriersEnvoyes: champ('courriersEnvoyes'),
    setModelesCourriers: champ('modelesCourriers'),
    setProprietaire: champ('proprietaire'),
    annee,
    mois,
    setAnnee,
    setMois,
    setOnglet: (id: IdEcran) => ongletsDemandes.push(id),
    onglets: new Set(idsEcrans),
    ecrireCourrier: (i: IntentionCourrier) => intentions.push(i),
    intentionCourrier: null,
    effacerIntentionCourrier: rien,
    docEnEvidence: null,
    dossiersSuivis: [],
    centimes: true,
    setCentimes: rien,
    modeSaisie: 'rapide',
    setModeSaisie: rien,
    onAjouterLigne: rien,
    onModifierLigne: rien,
    onSupprimerLigne: rien,
    onAjouterCourrierRecu: rien,
    onModifierCourrierRecu: rien,
    onVoirDocument: rien,
    onEnvoyerVersPro: null,
    rdvDansPro: new Set<string>(),
    onExporter: rien,
    onImporter: rien,
    onExporterComplet: rien,
    onPreparerVolet: rien,
    onRestaurerAvantImport: rien,
    photoDisponible: false,
    accueillir: async () => undefined,
    sauvegarde: null,
  } as ContexteEcran;
  const monter = ecransMontes[ecran];
  return (
    <>
      <HoteConfirmation />
      <div className="banc-mois" hidden>
        <button
          type="button"
          onClick={() => (mois === 0 ? (setAnnee(annee - 1), setMois(11)) : setMois(mois - 1))}
        >
          mois précédent
        </button>
      </div>
      {monter ? monter(contexte) : <p>écran non monté : {ecran}</p>}
    </>
  );
}

interface OptionsMontrer {
  rtl?: boolean;
  pro?: boolean;
  /** A record of the test's own instead of the realistic one. */
  dossier?: unknown;
}

/** Draws a screen in a fresh application root, on the realistic record of today (normalised first). */
function montrer(ecran: IdEcran, options: OptionsMontrer = {}): void {
  racine?.unmount();
  document.getElementById('root')?.setAttribute('hidden', '');
  document.querySelector('.banc-foyer')?.remove();
  const hote = document.createElement('div');
  hote.className = 'tlume banc-foyer';
  hote.id = 'hote-essai';
  hote.style.cssText = 'max-width:1100px;margin:0 auto;padding:20px';
  document.body.appendChild(hote);
  document.documentElement.setAttribute('dir', options.rtl ? 'rtl' : 'ltr');
  const dossier = normaliserDossier(options.dossier ?? dossierFoyer(new Date()));
  racine = createRoot(hote);
  flushSync(() => racine!.render(<Banc ecran={ecran} depart={dossier} pro={!!options.pro} />));
}

Object.assign(globalThis, {
  __foyer: {
    ...impression,
    montrer,
    dossier: () => JSON.parse(JSON.stringify(dernier)),
    dossierFoyer: (maintenant?: string) => dossierFoyer(maintenant ? new Date(maintenant) : new Date()),
    calculerMois: (annee: number, mois: number) => calculerMois(dernier, annee, mois),
    intentions: () => intentions,
    onglets: () => ongletsDemandes,
  },
});
