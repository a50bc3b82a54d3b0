// Inside the shell, web, mail and telephone links open with the system's handler
// instead of navigating the application's own window away. Outside it, links behave
// as in any browser.

import { estLienExterne, estNatif, ouvrirLien } from '../services/pontNatif';

/** Installs the document-wide link interception; returns the function that removes it. */
export function interceptionLiens(doc: Document = document): () => void {
  const surClic = (evenement: MouseEvent) => {
    if (!estNatif()) return;
    const cible = evenement.target;
    const lien = cible instanceof Element ? cible.closest('a[href]') : null;
    const adresse = lien?.getAttribute('href')?.trim() ?? '';
    if (!estLienExterne(adresse)) return;
    evenement.preventDefault();
    void ouvrirLien(adresse);
  };
  doc.addEventListener('click', surClic, true);
  return () => doc.removeEventListener('click', surClic, true);
}
