// The native open dialog for documents: several files, one filter "Documents".

import { estNatif, invoquer } from '../services/pontNatif';
import { extensionsDocuments } from './documents';

/**
 * The chosen paths; null when the user cancelled or the dialog failed; "indisponible"
 * outside the desktop shell, where no native dialog exists.
 */
export async function choisirDocuments(
  titre: string,
  nomFiltre: string,
): Promise<string[] | null | 'indisponible'> {
  if (!estNatif()) return 'indisponible';
  try {
    const reponse = await invoquer('plugin:dialog|open', {
      title: titre,
      multiple: true,
      filters: [{ name: nomFiltre, extensions: [...extensionsDocuments] }],
    });
    const chemins = Array.isArray(reponse) ? reponse : typeof reponse === 'string' ? [reponse] : [];
    const textes = chemins.filter((c): c is string => typeof c === 'string' && c !== '');
    return textes.length > 0 ? textes : null;
  } catch (erreur) {
    console.error('sélecteur de documents', erreur);
    return null;
  }
}
