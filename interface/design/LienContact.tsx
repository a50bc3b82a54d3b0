// The small call or mail link beside a phone or e-mail field: shown only for a number
// or an address that a call or mail link can be built from, and handed to the user's
// own programs.

import { Icone } from './Icone';
import { telValide } from '../modele/textes';
import { lienMail, lienTel } from '../modele/liensContact';

/** A call link for a valid number; nothing otherwise. */
export function LienAppel({ numero, titre }: { numero: string; titre: string }) {
  const lien = telValide(numero) ? lienTel(numero) : null;
  return lien ? (
    <a className="zbtn" href={lien} title={titre} aria-label={titre}>
      <Icone nom="telephone" taille={16} />
    </a>
  ) : null;
}

/** A mail link for a valid address; nothing otherwise. */
export function LienCourriel({ adresse, titre }: { adresse: string; titre: string }) {
  const lien = lienMail(adresse);
  return lien ? (
    <a className="zbtn" href={lien} title={titre} aria-label={titre}>
      <Icone nom="courriel" taille={16} />
    </a>
  ) : null;
}
