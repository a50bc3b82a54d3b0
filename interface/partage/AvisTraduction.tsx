export interface AvisTraductionProps {
  t: (cle: string) => string;
  langue: string;
}

/** For a translated interface: only the French text is binding. Nothing in French. */
export function AvisTraduction({ t, langue }: AvisTraductionProps) {
  if (langue === 'fr') return null;
  return (
    <p className="mentions-avis" role="note">
      {t('legal.disclaimer')}
    </p>
  );
}
