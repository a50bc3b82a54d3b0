// The tax screen in the interface language: the period, the months of the table and
// the documents' periods are written as that language labels a month.
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { chargerLangue, setLangue } from '../services/langue';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import { EcranImpots } from './EcranImpots';

const dossier = {
  id: 'd_1',
  profil: { prenom: 'Léa' },
  journal: [{ id: 'l1', annee: 2024, mois: 2, sourceKey: 'salaire', montantNet: 1500 }],
  coffre: [{ id: 'p1', nomFichier: 'avis.pdf', type: 'Impôts', periode: { annee: '2024', mois: 'mars' } }],
} as unknown as Dossier;

afterEach(() => {
  cleanup();
  act(() => setLangue('fr'));
});

// Engines differ on the spaces inside a label ("2024 г."): compared as plain spaces.
const texte = (e: Element | null | undefined) => (e?.textContent ?? '').replace(/[\u00a0\u202f]/g, ' ');

describe('EcranImpots in the interface language', () => {
  it.each([
    ['fr', 'janvier 2024 → décembre 2024', 'Mars 2024', 'mars 2024'],
    ['de', 'Januar 2024 → Dezember 2024', 'März 2024', 'März 2024'],
    ['hu', '2024. január → 2024. december', '2024. március', '2024. március'],
    ['zh', '2024年1月 → 2024年12月', '2024年3月', '2024年3月'],
    ['ru', 'январь 2024 г. → декабрь 2024 г.', 'Март 2024 г.', 'март 2024 г.'],
  ])(
    '%s: the period reads %j, a month of the table %j, a document’s period %j',
    async (code, periode, ligne, piece) => {
      await act(async () => {
        setLangue(code);
        await chargerLangue(code);
      });
      render(<EcranImpots dossier={dossier} setOnglet={() => {}} env={envAu(2025, 5, 15)} />);
      const gagne = await screen.findByRole('heading', { name: /2024/ });
      expect(texte(gagne.querySelector('.courriers-aide'))).toContain(periode);
      const cellules = [...document.querySelectorAll('td')].map(texte);
      expect(cellules).toContain(ligne);
      expect(cellules).toContain(piece);
    },
  );
});
