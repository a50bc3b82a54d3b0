// The family-benefit screen in the interface language: a document's period is written
// as that language labels a month, and a year alone stays a year.
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { chargerLangue, setLangue } from '../services/langue';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import { EcranCaf } from './EcranCaf';

const dossier = {
  id: 'd_1',
  profil: { prenom: 'Léa' },
  journal: [],
  coffre: [
    { id: 'p1', nomFichier: 'attestation.pdf', type: 'CAF', periode: { annee: '2025', mois: 'mars' } },
    { id: 'p2', nomFichier: 'bilan.pdf', type: 'CAF', periode: { annee: '2025', mois: '' } },
  ],
} as unknown as Dossier;

afterEach(() => {
  cleanup();
  act(() => setLangue('fr'));
});

describe('EcranCaf in the interface language', () => {
  it.each([
    ['fr', 'mars 2025 · '],
    ['hu', '2025. március · '],
    ['zh', '2025年3月 · '],
  ])('%s: a document of March 2025 reads %j', async (code, quand) => {
    await act(async () => {
      setLangue(code);
      await chargerLangue(code);
    });
    render(
      <EcranCaf dossier={dossier} setOnglet={() => {}} ecrireCourrier={() => {}} env={envAu(2025, 5, 15)} />,
    );
    const ligne = (nom: string) =>
      [...document.querySelectorAll('.prep-liste li')].find((li) => li.textContent?.includes(nom))
        ?.textContent;
    expect(await screen.findByText(/attestation\.pdf/)).toBeTruthy();
    expect(ligne('attestation.pdf')).toContain(`(${quand}`);
    expect(ligne('bilan.pdf')).toContain('(2025 · ');
  });
});
