// An information mark: a small round sign whose text shows as a bubble on hover
// or keyboard focus, and is read by assistive technology.

export function MarqueInfo({
  texte,
  signe = 'i',
  bas = false,
}: {
  texte: string;
  signe?: string;
  bas?: boolean;
}) {
  return (
    <span
      className={'pt-info tipp' + (bas ? ' tip-bas' : '')}
      tabIndex={0}
      role="note"
      aria-label={texte}
      data-tip={texte}
    >
      {signe}
    </span>
  );
}
