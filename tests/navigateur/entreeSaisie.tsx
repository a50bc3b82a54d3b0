// Entry of the test bundle of the income screens: the journal with its entry dialog
// and the dashboard with its month wheel, held by a small stand-in for the frame's
// state (the record, the selected month, the dialog), so that the browser tests
// drive the screens as a person does and read back the record they changed.

import { useState } from 'react';
import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import { TableauDeBord } from '../../interface/budget/TableauDeBord';
import { HoteConfirmation } from '../../interface/design/HoteConfirmation';
import { normaliserDossier } from '../../interface/modele/normaliser';
import type { Dossier, LigneJournal } from '../../interface/modele/types';
import { DialogueRevenu } from '../../interface/outils/saisie/DialogueRevenu';
import { EcranSaisie } from '../../interface/outils/saisie/EcranSaisie';
import { MoletteMois } from '../../interface/outils/saisie/MoletteMois';
import { relierLigne } from '../../interface/persistance/liensPieces';

type Ecran = 'saisie' | 'dashboard';

let dernier: Dossier | null = null;
let changerEcran: ((e: Ecran) => void) | null = null;
let reculerMois: (() => void) | null = null;
let racine: Root | null = null;

function Banc({ depart, ecranDepart }: { depart: Dossier; ecranDepart: Ecran }) {
  const maintenant = new Date();
  const [dossier, setDossier] = useState(depart);
  const [ecran, setEcran] = useState<Ecran>(ecranDepart);
  const [annee, setAnnee] = useState(maintenant.getFullYear());
  const [mois, setMois] = useState(maintenant.getMonth());
  const [centimes, setCentimes] = useState(true);
  const [dialogue, setDialogue] = useState<{ ligne: LigneJournal | null } | null>(null);
  dernier = dossier;
  changerEcran = setEcran;
  reculerMois = () => {
    if (mois > 0) setMois(mois - 1);
    else {
      setAnnee(annee - 1);
      setMois(11);
    }
  };
  const maj = (f: (d: Dossier) => Dossier) => setDossier((d) => normaliserDossier(f(d)));
  const mode = dossier.reglages.modeSaisie === 'guidee' ? 'guidee' : 'rapide';
  let n = 0;
  return (
    <>
      <HoteConfirmation />
      <div className="vhead banc-tete">
        <div className="titre">{ecran === 'dashboard' ? 'Tableau de bord' : 'Saisie'}</div>
        {ecran === 'dashboard' ? (
          <MoletteMois dossier={dossier} annee={annee} mois={mois} setAnnee={setAnnee} setMois={setMois} />
        ) : null}
      </div>
      {ecran === 'dashboard' ? (
        <TableauDeBord
          dossier={dossier}
          setProfil={(v) => maj((d) => ({ ...d, profil: typeof v === 'function' ? v(d.profil) : v }))}
          annee={annee}
          mois={mois}
          setAnnee={setAnnee}
          setMois={setMois}
          setOnglet={(id) => (id === 'saisie' || id === 'dashboard' ? setEcran(id) : undefined)}
        />
      ) : (
        <EcranSaisie
          dossier={dossier}
          coffre={dossier.coffre}
          annee={annee}
          mois={mois}
          setAnnee={setAnnee}
          setMois={setMois}
          centimes={centimes}
          setCentimes={setCentimes}
          modeSaisie={mode}
          setModeSaisie={(m) => maj((d) => ({ ...d, reglages: { ...d.reglages, modeSaisie: m } }))}
          onAjouterLigne={() => setDialogue({ ligne: null })}
          onModifierLigne={(l) => setDialogue({ ligne: l as LigneJournal })}
          onSupprimerLigne={(id) => maj((d) => ({ ...d, journal: d.journal.filter((l) => l.id !== id) }))}
          onAjouterCourrierRecu={() => undefined}
          onModifierCourrierRecu={() => undefined}
          onVoirDocument={null}
        />
      )}
      {dialogue ? (
        <DialogueRevenu
          profil={dossier.profil}
          coffre={dossier.coffre}
          ligne={dialogue.ligne}
          guide={
            dialogue.ligne === null &&
            (mode === 'guidee' || (!dossier.reglages.modeSaisie && !dossier.journal.length))
          }
          onPasserRapide={() => maj((d) => ({ ...d, reglages: { ...d.reglages, modeSaisie: 'rapide' } }))}
          onFermer={() => setDialogue(null)}
          onEnregistrer={(ligne, garder) => {
            maj((d) => {
              const relie = relierLigne(d.coffre, ligne, () => `essai-${Date.now()}-${++n}`);
              const l = relie.ligne;
              const journal = d.journal.some((x) => x.id === l.id)
                ? d.journal.map((x) => (x.id === l.id ? l : x))
                : [...d.journal, l];
              return { ...d, journal, coffre: relie.coffre };
            });
            if (!garder) setDialogue(null);
          }}
        />
      ) : null}
    </>
  );
}

/** Draws a screen on a record (normalised first) in a fresh application root; the time of that first render in ms. */
function montrer(ecran: Ecran, dossier: unknown, options: { rtl?: boolean } = {}): number {
  racine?.unmount();
  document.getElementById('root')?.remove();
  document.querySelector('.banc-saisie')?.remove();
  const hote = document.createElement('div');
  hote.className = 'tlume banc-saisie';
  document.body.appendChild(hote);
  if (options.rtl) document.documentElement.setAttribute('dir', 'rtl');
  const normal = normaliserDossier(dossier);
  const r = createRoot(hote);
  racine = r;
  const t0 = performance.now();
  flushSync(() => r.render(<Banc depart={normal} ecranDepart={ecran} />));
  return performance.now() - t0;
}

/** One month back, drawn at once; its time in ms. */
function reculer(): number {
  const t0 = performance.now();
  flushSync(() => reculerMois?.());
  return performance.now() - t0;
}

/** Opens (or closes) one year of the journal; the time of that render in ms. */
function basculerAnnee(annee: number): number {
  const bouton = [...document.querySelectorAll<HTMLButtonElement>('.jr-tete')].find((b) =>
    b.querySelector('.jr-titre')?.textContent?.endsWith(String(annee)),
  );
  const t0 = performance.now();
  flushSync(() => bouton?.click());
  return performance.now() - t0;
}

Object.assign(globalThis, {
  __saisie: {
    montrer,
    reculer,
    basculerAnnee,
    dossier: () => JSON.parse(JSON.stringify(dernier)),
    ecran: (e: Ecran) => changerEcran?.(e),
  },
});
