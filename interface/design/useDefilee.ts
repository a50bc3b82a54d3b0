import { useEffect, useState } from 'react';

/**
 * Whether the page is scrolled down, so that its content passes under the top
 * bar. Read at each scroll, but a render only when the answer changes.
 */
export function useDefilee(): boolean {
  const [defilee, setDefilee] = useState(() => typeof window !== 'undefined' && window.scrollY > 0);
  useEffect(() => {
    const lire = () => setDefilee(window.scrollY > 0);
    lire();
    window.addEventListener('scroll', lire, { passive: true });
    return () => window.removeEventListener('scroll', lire);
  }, []);
  return defilee;
}
