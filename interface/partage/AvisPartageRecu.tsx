// What the share screen shows for a record that was itself received as a share: such
// a record is not shared again.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';

export function AvisPartageRecu() {
  const { t } = useLangue();
  return (
    <div className="banner info" role="note">
      <Icone nom="verrou" taille={16} /> <span>{t('coque.partageRecuPasDePartage')}</span>
    </div>
  );
}
