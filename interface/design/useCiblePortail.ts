import { useLayoutEffect, useRef, useState } from 'react';

/**
 * Where an overlay is drawn: the application root (class "tlume") around the place it
 * is mounted, else the body. Drawing it there rather than in place keeps it over the
 * whole window even inside a card, whose backdrop blur would otherwise hold it.
 * Returns the anchor to mount in place and the target, known after the first drawing.
 */
export function useCiblePortail() {
  const ancre = useRef<HTMLSpanElement>(null);
  const [cible, setCible] = useState<Element | null>(null);
  useLayoutEffect(() => {
    const element = ancre.current;
    setCible(element?.closest('.tlume') ?? element?.ownerDocument.body ?? null);
  }, []);
  return { ancre, cible };
}
