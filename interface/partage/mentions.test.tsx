import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { lireAcceptation } from './acceptation';
import { AvisTraduction } from './AvisTraduction';
import { ligneEditeur, texteConditions } from './conditions';
import { ModaleMentions } from './ModaleMentions';
import { StockageMemoire } from '../persistance/stockageMemoire';

afterEach(cleanup);

describe('the legal notices', () => {
  it('show the version, the publisher and the full conditions folded; Escape closes them', () => {
    const fermer = vi.fn();
    render(
      <div className="tlume">
        <ModaleMentions onClose={fermer} />
      </div>,
    );
    const dialogue = screen.getByRole('dialog', { name: 'Mentions & conditions' });
    expect(dialogue.textContent).toContain('Version en cours : ORV Lumesse 0.16.0');
    expect(screen.getByRole('link', { name: 'contact@orv-lumesse.fr' }).getAttribute('href')).toBe(
      'mailto:contact@orv-lumesse.fr',
    );
    const details = dialogue.querySelector('details')!;
    expect(details.open).toBe(false);
    expect(details.querySelector('summary')!.textContent).toBe(
      'Conditions complètes : CGU, CGV, confidentialité · version du 1er novembre 2026',
    );
    expect(details.querySelector('[lang="fr"]')!.textContent).toBe(texteConditions);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(fermer).toHaveBeenCalledTimes(1);
  });

  it('the translation notice shows outside French only', () => {
    const t = (cle: string) => cle;
    const { container, rerender } = render(<AvisTraduction t={t} langue="fr" />);
    expect(container.textContent).toBe('');
    rerender(<AvisTraduction t={t} langue="en" />);
    expect(container.textContent).toBe('legal.disclaimer');
  });

  it('the publisher line leaves out what is not given', () => {
    expect(ligneEditeur({ nom: 'ORV', formeJuridique: ' SAS ', immatriculation: '', adresse: 'Lyon' })).toBe(
      'ORV · SAS · Lyon',
    );
  });

  it('a storage that cannot be read counts the terms as accepted', () => {
    const panne = new StockageMemoire();
    panne.enPanne = true;
    expect(lireAcceptation(panne)).toBe(true);
    expect(lireAcceptation(null)).toBe(true);
  });
});
