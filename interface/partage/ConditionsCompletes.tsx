import { useLangue } from '../services/useLangue';
import { conditionsCompletesDisponibles, dateConditions, texteConditions } from './conditions';

/** The full conditions in a block that opens on demand; nothing when they are not this product's. */
export function ConditionsCompletes() {
  const { t } = useLangue();
  if (!conditionsCompletesDisponibles()) return null;
  return (
    <details className="mentions-conditions">
      <summary>
        <strong>{t('legal.cguTitre')}</strong> ·{' '}
        <small>{t('legal.cguVersion', { date: dateConditions })}</small>
      </summary>
      <div className="mentions-texte" lang="fr" dir="ltr" tabIndex={0}>
        {texteConditions}
      </div>
    </details>
  );
}
