// Entry of the test bundle of the documents screen: the browser tests and the
// benchmark inject it into a page, where it mounts the screen on a record they give,
// holding the record as the frame does, with the page's own stylesheet.

import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import { useState } from 'react';
import '../../interface/demarrage/page.css';
import { EcranDocuments } from '../../interface/coffre/EcranDocuments';
import { EditeurCourrierRecu } from '../../interface/coffre/EditeurCourrierRecu';
import { normaliserDossier } from '../../interface/modele/normaliser';
import type { Dossier } from '../../interface/modele/types';
import type { DossierSuivi } from '../../interface/services/contexteEcran';

interface OptionsMontage {
  lectureSeule?: boolean;
  dossiersSuivis?: DossierSuivi[];
  docEnEvidence?: string | null;
}

let racine: Root | null = null;

/** A fresh host element in the body, after what was mounted is gone. */
function nouvelHote(classe: string): HTMLElement {
  demonter();
  const hote = document.createElement('div');
  hote.id = 'hote-documents';
  hote.className = classe;
  document.body.appendChild(hote);
  return hote;
}
let dossierCourant: Dossier | null = null;

/** Mounts the screen on a record (replacing what was mounted); the record's changes stay readable. */
function monter(dossier: unknown, options: OptionsMontage = {}): void {
  const hote = nouvelHote('tlume wrap');
  const initial = normaliserDossier(dossier);
  dossierCourant = initial;
  function Hote() {
    const [d, setD] = useState(initial);
    dossierCourant = d;
    return (
      <EcranDocuments
        dossier={d}
        setCoffre={(v) =>
          setD((x) => normaliserDossier({ ...x, coffre: typeof v === 'function' ? v(x.coffre) : v }))
        }
        docEnEvidence={options.docEnEvidence ?? null}
        dossiersSuivis={options.dossiersSuivis ?? []}
        lectureSeule={options.lectureSeule ?? false}
      />
    );
  }
  racine = createRoot(hote);
  flushSync(() => racine!.render(<Hote />));
}

function montrerEditeur(dossier: unknown): void {
  const hote = nouvelHote('tlume');
  const d = normaliserDossier(dossier);
  racine = createRoot(hote);
  flushSync(() =>
    racine!.render(
      <EditeurCourrierRecu
        p={d.profil}
        coffre={d.coffre}
        courrier={null}
        onClose={() => {}}
        onSave={() => {}}
        onDelete={() => {}}
      />,
    ),
  );
}

/**
 * The benchmark's baseline: the same entries as a bare React list of their file names,
 * with a search field that filters it the plain way.
 */
function monterBase(dossier: unknown): void {
  const hote = nouvelHote('');
  const coffre = normaliserDossier(dossier).coffre;
  function Base() {
    const [q, setQ] = useState('');
    const liste = q === '' ? coffre : coffre.filter((p) => String(p.nomFichier).toLowerCase().includes(q));
    return (
      <div>
        <input type="search" aria-label="Rechercher" value={q} onChange={(e) => setQ(e.target.value)} />
        <ul>
          {liste.map((p) => (
            <li key={String(p.id)}>{String(p.nomFichier)}</li>
          ))}
        </ul>
      </div>
    );
  }
  racine = createRoot(hote);
  flushSync(() => racine!.render(<Base />));
}

function demonter(): void {
  racine?.unmount();
  racine = null;
  document.getElementById('hote-documents')?.remove();
}

Object.assign(globalThis, {
  __documents: { monter, monterBase, montrerEditeur, demonter, dossier: () => dossierCourant, flushSync },
});
