// Entry of the test bundle of the frame: the frame's benchmark injects it into a page,
// where it mounts AppLumesse over a storage holding the records it is given, with a
// one-field screen that edits the open record's profile as a real screen does.

import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import '../../interface/demarrage/page.css';
import { AppLumesse } from '../../interface/demarrage/AppLumesse';
import { ecransMontes } from '../../interface/demarrage/ecransMontes';
import { cleAvertissement } from '../../interface/services/cles';
import { enregistrerDossiers } from '../../interface/persistance/dossiers';
import { StockageMemoire } from '../../interface/persistance/stockageMemoire';

ecransMontes.dashboard = (c) => (
  <label>
    Nom de famille
    <input
      value={String(c.dossier.profil.nom ?? '')}
      onChange={(e) => c.setProfil((p) => ({ ...p, nom: e.target.value }))}
    />
  </label>
);

let racine: Root | null = null;
let stockage: StockageMemoire | null = null;

/** Stores the records (the terms accepted) and mounts the frame over them; its station shows. */
function monter(dossiers: readonly Record<string, unknown>[]): void {
  racine?.unmount();
  stockage = new StockageMemoire({ [cleAvertissement]: '1' });
  dossiers.forEach((_, i) => enregistrerDossiers(dossiers, i, [], stockage));
  enregistrerDossiers(dossiers, null, [], stockage);
  const hote = document.createElement('div');
  document.body.appendChild(hote);
  racine = createRoot(hote);
  flushSync(() => racine!.render(<AppLumesse services={{ stockage: stockage! }} />));
}

/**
 * Types `texte` into the field as one keystroke; the time from the change to the record
 * holding it in storage, in ms.
 */
function frapper(texte: string, cle: string): number {
  const champ = document.querySelector<HTMLInputElement>('input:not([type])')!;
  const regler = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  const t0 = performance.now();
  flushSync(() => {
    regler.call(champ, texte);
    champ.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const duree = performance.now() - t0;
  const stocke = JSON.parse(stockage!.getItem(cle) ?? 'null') as { profil?: { nom?: string } } | null;
  if (stocke?.profil?.nom !== texte) throw new Error(`« ${texte} » n'est pas enregistré`);
  return duree;
}

Object.assign(globalThis, { __cadre: { monter, frapper } });
