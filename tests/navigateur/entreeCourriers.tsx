// Entry of the test bundle of the printable pages and the recap panel: the browser
// and real-program tests inject it into a page, where it shows the recap panel of a
// text and exposes the print and copy helpers. No screen of the frame shows the
// panel yet, so it is met here as its callers will show it.

import { createRoot, type Root } from 'react-dom/client';
import '../../interface/design/racine.css';
import * as impression from '../../interface/courriers/impression';
import { PanneauRecap } from '../../interface/courriers/PanneauRecap';

let racine: Root | null = null;
let hote: HTMLElement | null = null;

/** Shows the recap panel of a text; printing prints the text's page. */
function montrerRecap(titre: string, texte: string): void {
  racine?.unmount();
  hote?.remove();
  hote = document.createElement('div');
  hote.className = 'tlume';
  hote.id = 'hote-essai';
  hote.style.cssText = 'max-width:1000px;margin:0 auto;padding:20px';
  // The start page stays underneath, hidden: its stylesheet dresses the panel.
  document.getElementById('root')?.setAttribute('hidden', '');
  document.body.appendChild(hote);
  const page = impression.pageImpression(
    titre,
    'Préparation du rendez-vous',
    `<h2>Le récapitulatif</h2><pre>${impression.echapperHtml(texte)}</pre>`,
  );
  racine = createRoot(hote);
  racine.render(
    <PanneauRecap
      titre={titre}
      sousTitre="· à copier ou à imprimer"
      onTexte={async () => texte}
      onImprimer={() => impression.imprimerHtml(page)}
      note="Rien n'est envoyé : le texte reste sur cet ordinateur."
    />,
  );
}

Object.assign(globalThis, { __courriers: { ...impression, montrerRecap } });
