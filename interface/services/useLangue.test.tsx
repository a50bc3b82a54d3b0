import { act, render, screen } from '@testing-library/react';
import { expect, it } from 'vitest';
import { useLangue } from './useLangue';

function Sonde() {
  const { t, langue, estAuto } = useLangue();
  return (
    <p>
      {langue} {String(estAuto)} {t('commun.annuler')} {t('mois')[0]}
    </p>
  );
}

it('draws again when the language changes and when its dictionary arrives', async () => {
  render(<Sonde />);
  expect(screen.getByText('fr false Annuler Janvier')).toBeTruthy();
  const { setLangue, chargerLangue } = await import('./langue');
  act(() => setLangue('de'));
  // Until its dictionary is in, the language shows in French.
  expect(screen.getByText('de true Annuler Janvier')).toBeTruthy();
  await act(() => chargerLangue('de'));
  expect(screen.getByText('de true Abbrechen Januar')).toBeTruthy();
  expect(document.documentElement.lang).toBe('de');
});
