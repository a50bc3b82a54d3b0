import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { classerFichesSante } from './importation';
import { TriImportSante } from './TriImportSante';

const coffre = [
  { id: 'a', nomFichier: 'attestation.pdf', source: 'CPAM', type: 'Santé / mutuelle' },
  { id: 'b', nomFichier: 'fiche-paye.pdf', source: 'Employeur', type: 'Fiches de paye' },
  { id: 'c', nom: 'notification.pdf', source: 'MDPH' },
  { id: 'd' },
];

function ouvrir(c: unknown[] = coffre) {
  const onValider = vi.fn();
  const onAnnuler = vi.fn();
  render(<TriImportSante prop={classerFichesSante(c)} onValider={onValider} onAnnuler={onAnnuler} />);
  return { onValider, onAnnuler };
}
const caseDe = (nom: string) =>
  screen.getByRole('checkbox', { name: `Garder « ${nom} »` }) as HTMLInputElement;
const valider = () => screen.getByRole('button', { name: /^Valider : / });

describe('TriImportSante', () => {
  afterEach(cleanup);

  it('shows the health documents first, unticked and badged, then the others ticked', () => {
    ouvrir();
    expect(screen.getByRole('dialog', { name: 'Choisir les documents à charger' })).toBeTruthy();
    expect(screen.getByText(/^Ce dossier arrive avec des données de santé\./)).toBeTruthy();
    const lignes = screen.getAllByRole('row').map((r) => r.textContent);
    expect(lignes).toEqual([
      'DocumentOrganismeType',
      'Santé : écartés par défaut · 2Garder toutÉcarter tout',
      'attestation.pdfCPAMSanté / mutuellesanté',
      'notification.pdfMDPH—santé',
      'Autres documents · 2Garder toutÉcarter tout',
      'fiche-paye.pdfEmployeurFiches de paye',
      '?——',
    ]);
    expect([caseDe('attestation.pdf').checked, caseDe('fiche-paye.pdf').checked]).toEqual([false, true]);
    expect(caseDe('attestation.pdf').closest('tr')!.className).toBe('tis-ecarte');
    expect(valider().textContent).toBe('Valider : 2 document(s) entrent');
    expect(screen.getByText('Conseil :').tagName).toBe('U');
    expect(screen.getByText("Rien n'est supprimé :").tagName).toBe('U');
  });

  it('answers with the positions left out, after ticks and group buttons', () => {
    const { onValider } = ouvrir();
    fireEvent.click(caseDe('attestation.pdf'));
    fireEvent.click(caseDe('fiche-paye.pdf'));
    expect(valider().textContent).toBe('Valider : 2 document(s) entrent');
    fireEvent.click(valider());
    expect([...onValider.mock.calls[0][0]].sort()).toEqual([1, 2]);

    const autres = screen.getByText(/^Autres documents/).closest('tr')!;
    fireEvent.click(within(autres).getByRole('button', { name: 'Écarter tout' }));
    const sante = screen.getByText(/^Santé : écartés/).closest('tr')!;
    fireEvent.click(within(sante).getByRole('button', { name: 'Garder tout' }));
    fireEvent.click(valider());
    expect([...onValider.mock.calls[1][0]].sort()).toEqual([1, 3]);
  });

  it('"Tout garder" answers with no position left out', () => {
    const { onValider } = ouvrir();
    fireEvent.click(screen.getByRole('button', { name: 'Tout garder' }));
    expect([...onValider.mock.calls[0][0]]).toEqual([]);
  });

  it('cancels on Escape and on its close button', () => {
    const { onAnnuler, onValider } = ouvrir();
    fireEvent.keyDown(window, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Fermer' }));
    expect(onAnnuler).toHaveBeenCalledTimes(2);
    expect(onValider).not.toHaveBeenCalled();
  });

  it('leaves out a group with no document and shows the file name as text', () => {
    ouvrir([{ nomFichier: '<img src=x onerror=alert(1)>.pdf', source: 'CAF' }]);
    expect(screen.queryByText(/^Santé : écartés/)).toBeNull();
    expect(screen.getByText('<img src=x onerror=alert(1)>.pdf')).toBeTruthy();
    expect(document.querySelector('img')).toBeNull();
  });
});
