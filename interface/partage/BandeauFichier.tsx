// One result banner of the file screen: a tick for good news, a warning sign otherwise,
// the further sentences each on its own line. Texts are shown as text.

import { Icone } from '../design/Icone';
import type { BandeauResultat } from './ecranFichier';

export function BandeauFichier({ bandeau }: { bandeau: BandeauResultat | null }) {
  if (!bandeau) return null;
  const ok = bandeau.ton === 'ok';
  return (
    <div className={'banner ' + (ok ? 'info' : 'warn') + ' fi-bandeau'} role={ok ? 'status' : 'alert'}>
      <Icone nom={ok ? 'coche' : 'attention'} taille={16} />
      <div>
        <p>{bandeau.texte}</p>
        {bandeau.suite?.map((ligne, i) => (
          <p key={i}>{ligne}</p>
        ))}
      </div>
    </div>
  );
}
