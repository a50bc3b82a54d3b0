// A period of whole months: two month inputs and the quick choices beside them, each
// pressed when the period is exactly it.

import type { Periode } from './extractionRevenus';

export interface ChampsPeriodeProps {
  periode: Periode;
  onChange: (p: Periode) => void;
  du: string;
  au: string;
  rapides: readonly { l: string; p: Periode }[];
}

export function ChampsPeriode({ periode, onChange, du, au, rapides }: ChampsPeriodeProps) {
  return (
    <div className="prep-periode">
      <label className="fld">
        <span>{du}</span>
        <input
          type="month"
          value={periode.debut}
          onChange={(e) => onChange({ ...periode, debut: e.target.value })}
        />
      </label>
      <label className="fld">
        <span>{au}</span>
        <input
          type="month"
          value={periode.fin}
          onChange={(e) => onChange({ ...periode, fin: e.target.value })}
        />
      </label>
      <div className="courriers-chips">
        {rapides.map((r) => {
          const actif = r.p.debut === periode.debut && r.p.fin === periode.fin;
          return (
            <button
              key={r.l}
              type="button"
              className={`chip${actif ? ' on' : ''}`}
              aria-pressed={actif}
              onClick={() => onChange(r.p)}
            >
              {r.l}
            </button>
          );
        })}
      </div>
    </div>
  );
}
