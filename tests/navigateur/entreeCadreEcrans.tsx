// Entry of the test bundle of the whole frame with its real screens: the income
// benchmark injects it into a page, mounts AppLumesse over a storage holding the
// records it is given, and clicks through it as a person does (a card of the
// station, a tab, the month wheel, a year of the journal), each click drawn at once.

import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import '../../interface/demarrage/page.css';
import { AppLumesse } from '../../interface/demarrage/AppLumesse';
import { cleAvertissement } from '../../interface/services/cles';
import { enregistrerDossiers } from '../../interface/persistance/dossiers';
import { StockageMemoire } from '../../interface/persistance/stockageMemoire';

let racine: Root | null = null;
let hote: HTMLElement | null = null;

/** Stores the records (the terms accepted) and mounts the frame over them; its station shows. */
function monter(dossiers: readonly Record<string, unknown>[]): void {
  demonter();
  const stockage = new StockageMemoire({ [cleAvertissement]: '1' });
  // A save writes the open record with the index: each record is saved open once, then the index closed.
  dossiers.forEach((_, i) => enregistrerDossiers(dossiers, i, [], stockage));
  enregistrerDossiers(dossiers, null, [], stockage);
  hote = document.createElement('div');
  hote.id = 'banc-cadre';
  document.body.appendChild(hote);
  racine = createRoot(hote);
  flushSync(() => racine!.render(<AppLumesse services={{ stockage }} />));
}

function demonter(): void {
  racine?.unmount();
  racine = null;
  hote?.remove();
  hote = null;
}

/**
 * Clicks an element of the frame and draws what follows at once, laid out; the time in
 * ms. The frame measures its tabs once drawn, so the layout is part of its render anyway.
 */
function cliquer(el: HTMLElement | null | undefined): number {
  if (!el) throw new Error('rien à cliquer');
  const t0 = performance.now();
  flushSync(() => el.click());
  void document.documentElement.offsetHeight;
  return performance.now() - t0;
}

/** The frame's markup as it stands. */
const balisage = (): string => hote?.innerHTML ?? '';

Object.assign(globalThis, { __cadreEcrans: { monter, demonter, cliquer, balisage } });
