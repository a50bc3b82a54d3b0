// Exports outside the desktop shell: the web view downloads bytes held in
// memory under a file name.

/** Time the object address stays valid after the click, so the download can start. */
export const delaiLiberationTelechargement = 1500;

/** Starts a download of the contents under the name; raises when the page cannot start one. */
export function telechargerFichier(nom: string, contenu: BlobPart, type: string): void {
  const adresse = URL.createObjectURL(new Blob([contenu], { type }));
  try {
    const lien = document.createElement('a');
    lien.href = adresse;
    lien.download = nom;
    lien.rel = 'noopener';
    lien.style.display = 'none';
    document.body.appendChild(lien);
    lien.click();
    lien.remove();
  } finally {
    setTimeout(() => URL.revokeObjectURL(adresse), delaiLiberationTelechargement);
  }
}
