/**
 * A text cut at every "**": the second, fourth… pieces in bold. An unpaired marker
 * makes the rest bold; the markers never show.
 */
export function TexteGras({ s }: { s?: string | null }) {
  const pieces = (s ?? '').split('**');
  return <>{pieces.map((piece, i) => (i % 2 === 1 ? <strong key={i}>{piece}</strong> : piece || null))}</>;
}
