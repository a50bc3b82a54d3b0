import type { CSSProperties } from 'react';

/** The disclosure arrow of the document dialogs: pointing right, turned down when open. */
export function FlecheDepli({ ouvert, style }: { ouvert: boolean; style?: CSSProperties }) {
  return (
    <span className={ouvert ? 'fleche-depli ouverte' : 'fleche-depli'} aria-hidden="true" style={style}>
      <svg viewBox="0 0 10 10" width={11} height={11} focusable="false">
        <path d="M2.4 0.9 L9.2 5 L2.4 9.1 Z" fill="currentColor" />
      </svg>
    </span>
  );
}
