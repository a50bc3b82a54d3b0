import type { ReactNode } from 'react';

/** A caption above its field, both inside one label. */
export function ChampLibelle({ l, children }: { l: ReactNode; children?: ReactNode }) {
  return (
    <label className="fld">
      <span>{l}</span>
      {children}
    </label>
  );
}
