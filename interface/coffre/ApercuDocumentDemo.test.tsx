import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { apercuDocument, periodeApercu } from './apercuDemo';
import { ApercuDocumentDemo } from './ApercuDocumentDemo';

afterEach(cleanup);

describe('demonstration mock-up', () => {
  it.each([
    ['Impôts', 'apdlEmetteur'],
    ["Avis d'imposition", undefined],
    ['Fiches de paye', 'apdlEmployeur'],
    ['Notification / décision', 'apdlOrganisme'],
    ['Attestation', 'apdlOrganisme'],
    ['', 'apdlEmetteur'],
  ])('the rows of a "%s" entry', (type, premiere) => {
    expect(apercuDocument({ type }).lignes[0].cle).toBe(premiere);
  });

  it.each([
    [{ annee: '2024', mois: 'août' }, 'août 2024'],
    [{ annee: '2024', mois: '' }, '2024'],
    [{ mois: 'mai' }, 'XXXXXXXX'],
    [undefined, 'XXXXXXXX'],
  ])('period %j', (periode, attendu) => {
    expect(periodeApercu(periode)).toBe(attendu);
  });

  it('draws the sheet from the entry, crosses for the rest; closes on Fermer and on the backdrop', () => {
    const onFermer = vi.fn();
    render(
      <ApercuDocumentDemo
        piece={{ type: 'Fiches de paye', source: 'Employeur', nomFichier: 'paie<1>.pdf' }}
        onFermer={onFermer}
      />,
    );
    const d = screen.getByRole('dialog', { name: 'Fiches de paie' });
    expect(within(d).getByText('DOCUMENT GÉNÉRIQUE DE DÉMONSTRATION')).toBeTruthy();
    expect(d.querySelector('.apd-pied')!.textContent).toMatch(
      /aucune valeur\..*Fichier d'origine annoncé : paie<1>\.pdf\.$/,
    );
    expect(
      within(d)
        .getAllByRole('row')
        .map((r) => r.textContent),
    ).toEqual([
      'EmployeurEmployeur',
      'SalariéXXXXXXXX',
      'PériodeXXXXXXXX',
      'Salaire brutX XXX,XX €',
      'Net à payerX XXX,XX €',
      'Net imposableX XXX,XX €',
    ]);
    expect(document.body.classList.contains('apd-ouvert')).toBe(true);
    fireEvent.click(within(d).getByRole('button', { name: 'Fermer' }));
    fireEvent.mouseDown(d);
    fireEvent.mouseUp(d);
    expect(onFermer).toHaveBeenCalledTimes(2);
  });

  it('uses the default title and subtitle for an entry without type or issuer', () => {
    render(<ApercuDocumentDemo piece={{}} onFermer={() => {}} />);
    const d = screen.getByRole('dialog', { name: 'Document' });
    expect(within(d).getByText('Organisme')).toBeTruthy();
    expect(within(d).queryByText(/Fichier d'origine/)).toBeNull();
  });
});
