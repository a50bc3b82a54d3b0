// Yes/no questions and messages. A question goes to the in-app host when one is
// mounted, else to the shell's native dialog, else to the browser's; neither function
// ever rejects.

import { nomCourtProduit } from '../services/marqueProduit';
import { estNatif, invoquer } from '../services/pontNatif';

export interface RequeteConfirmation {
  readonly message: string;
  readonly titre?: string;
  readonly ok?: string;
  readonly annuler?: string;
  readonly neutre: boolean;
  readonly resoudre: (reponse: boolean) => void;
}

export interface OptionsConfirmer {
  titre?: string;
  ok?: string;
  annuler?: string;
  /** The answer when no dialog at all can be shown (default false). */
  defautSiIndispo?: boolean;
  /** A confirm button in the primary style rather than the red one (default false). */
  neutre?: boolean;
}

export interface OptionsAvertir {
  titre?: string;
  genre?: 'info' | 'warning' | 'error';
}

type Hote = (requete: RequeteConfirmation) => void;
let hote: Hote | null = null;

/** Makes `recevoir` the in-app host of the questions; returns the function that unregisters it. */
export function enregistrerHoteConfirmation(recevoir: Hote): () => void {
  hote = recevoir;
  return () => {
    if (hote === recevoir) hote = null;
  };
}

function texteNavigateur(message: string, titre?: string): string {
  return titre ? `${titre}\n\n${message}` : message;
}

/** Asks a yes/no question; true when the user confirms. */
export async function confirmer(message: string, options: OptionsConfirmer = {}): Promise<boolean> {
  const { titre, ok, annuler, defautSiIndispo = false, neutre = false } = options;
  const recevoir = hote;
  if (recevoir) {
    try {
      return await new Promise<boolean>((resoudre) =>
        recevoir({ message, titre, ok, annuler, neutre, resoudre: (r) => resoudre(r === true) }),
      );
    } catch {
      // a host that fails hands over to the next level
    }
  }
  if (estNatif()) {
    try {
      const reponse = await invoquer('plugin:dialog|message', {
        message,
        title: titre || nomCourtProduit,
        kind: 'warning',
        buttons: 'OkCancel',
        ...(ok ? { okLabel: ok } : null),
        ...(annuler ? { cancelLabel: annuler } : null),
      });
      if (typeof reponse === 'boolean') return reponse;
    } catch {
      // the browser's dialog comes next
    }
  }
  try {
    const demander = globalThis.confirm;
    if (typeof demander !== 'function') return defautSiIndispo;
    return demander(texteNavigateur(message, titre)) === true;
  } catch {
    return defautSiIndispo;
  }
}

/** Shows a message and resolves once it is dismissed. */
export async function avertir(message: string, options: OptionsAvertir = {}): Promise<void> {
  const { titre, genre = 'warning' } = options;
  if (estNatif()) {
    try {
      await invoquer('plugin:dialog|message', { message, title: titre || nomCourtProduit, kind: genre });
      return;
    } catch {
      // the browser's alert comes next
    }
  }
  try {
    globalThis.alert?.(texteNavigateur(message, titre));
  } catch {
    // nothing more can be shown
  }
}
