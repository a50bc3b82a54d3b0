import { useEffect, useState } from 'react';

const IDS_OUVERTURE = ['lume-ouverture', 'vl-ouverture'];

function ouverturePresente(): boolean {
  const corps = globalThis.document?.body;
  if (!corps) return false;
  for (const enfant of corps.children) if (IDS_OUVERTURE.includes(enfant.id)) return true;
  return false;
}

/** True while the intro overlay covers the page (the body holds its element). */
export function useOuverturePresente(): boolean {
  const [presente, setPresente] = useState(ouverturePresente);
  useEffect(() => {
    const corps = document.body;
    const observateur = new MutationObserver(() => setPresente(ouverturePresente()));
    observateur.observe(corps, { childList: true });
    setPresente(ouverturePresente());
    return () => observateur.disconnect();
  }, []);
  return presente;
}
