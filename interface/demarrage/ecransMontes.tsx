// The screens the frame can draw for an open record or the workspace. Each entry picks
// from the frame's `ContexteEcran` the props its screen takes; a screen id without an
// entry shows the frame's "screen not available" card.

import type { ReactNode } from 'react';
import { EcranDocuments } from '../coffre/EcranDocuments';
import type { ContexteEcran, IdEcran } from './contexteEcran';

export type MontageEcran = (contexte: ContexteEcran) => ReactNode;

export const ecransMontes: Partial<Record<IdEcran, MontageEcran>> = {
  // Keyed by the record: another record starts the screen afresh.
  documents: (c) => (
    <EcranDocuments
      key={String(c.dossier.id ?? '')}
      dossier={c.dossier}
      setCoffre={c.setCoffre}
      docEnEvidence={c.docEnEvidence}
      dossiersSuivis={c.dossiersSuivis}
      lectureSeule={c.lectureSeule}
    />
  ),
};
