// The screens the frame can draw for an open record or the workspace. Each entry picks
// from the frame's `ContexteEcran` the props its screen takes; a screen id without an
// entry shows the frame's "screen not available" card.

import type { ReactNode } from 'react';
import type { ContexteEcran, IdEcran } from './contexteEcran';

export type MontageEcran = (contexte: ContexteEcran) => ReactNode;

export const ecransMontes: Partial<Record<IdEcran, MontageEcran>> = {};
