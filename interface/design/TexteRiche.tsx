import type { ReactNode } from 'react';

const GRAS = /\*\*([\s\S]+?)\*\*/g;
const PLACEHOLDER = /(\{[A-Za-z0-9_]+\})/;

/**
 * The pieces of a text for display: each passage between a pair of "**" in bold
 * without its markers, each placeholder left in braces a plain piece of its own, the
 * rest plain. An unpaired "**" stays visible. Only these markers are read: the text
 * is never taken as HTML.
 */
export function TexteRiche(texte: string | null | undefined): ReactNode[] {
  const source = texte ?? '';
  const pieces: ReactNode[] = [];
  const simple = (s: string) => {
    for (const morceau of s.split(PLACEHOLDER)) if (morceau !== '') pieces.push(morceau);
  };
  let fin = 0;
  for (const m of source.matchAll(GRAS)) {
    simple(source.slice(fin, m.index));
    pieces.push(<strong key={pieces.length}>{m[1]}</strong>);
    fin = m.index + m[0].length;
  }
  simple(source.slice(fin));
  return pieces;
}
