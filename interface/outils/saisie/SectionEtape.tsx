// One part of the income entry dialog: a guided step, or a titled section of the
// quick entry. Its first field takes the focus when a guided step opens.

import type { ReactNode } from 'react';

export function SectionEtape({ titre, children }: { titre: string | null; children: ReactNode }) {
  return (
    <section className="sai-etape">
      {titre ? <h3 className="GH">{titre}</h3> : null}
      {children}
    </section>
  );
}
