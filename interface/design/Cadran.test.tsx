import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { Cadran, cheminArc } from './Cadran';
import { statutMois } from '../modele/statut';

const NNBSP = '\u202f';

function jauge(container: HTMLElement) {
  return container.querySelector('svg') as SVGSVGElement;
}

describe('Cadran', () => {
  afterEach(cleanup);

  it('describes itself with the amounts and the status word', () => {
    render(<Cadran ressources={1234.5} chargesComptees={700} reste={534.5} />);
    const image = screen.getByRole('img');
    expect(image.getAttribute('aria-label')).toBe(
      `Reçu 1${NNBSP}234,50 €, à payer 700,00 €, reste à vivre 534,50 € : ça tient`,
    );
    expect(screen.getByText('534,50 €')).toBeTruthy();
    expect(screen.getByText('reste à vivre du mois')).toBeTruthy();
  });

  it('draws no income arc and puts the ball at the left end without income', () => {
    const { container } = render(<Cadran ressources={0} chargesComptees={0} reste={0} />);
    const svg = jauge(container);
    expect(svg.querySelector('[data-arc]')).toBeNull();
    const bille = svg.querySelectorAll('[data-bille] circle')[1];
    // 0.5° on the radius 92 around (140, 136).
    expect(Number(bille.getAttribute('cx'))).toBeCloseTo(140 - 92 * Math.cos(Math.PI / 360), 1);
    expect(Number(bille.getAttribute('cy'))).toBeCloseTo(136 - 92 * Math.sin(Math.PI / 360), 1);
    expect(screen.getByRole('img').getAttribute('aria-label')).toContain('aucun revenu saisi ce mois-ci');
  });

  it('writes a bad month in red and draws the second marker for personal charges', () => {
    const statut = statutMois(1000, 1200);
    const { container } = render(
      <Cadran ressources={1000} chargesComptees={1200} reste={-200} perso={150} statut={statut} />,
    );
    const svg = jauge(container);
    const texte = screen.getByText('-200,00 €');
    expect((texte as unknown as SVGElement).style.fill).toBe('rgb(185, 28, 28)');
    const reperes = [...svg.querySelectorAll('polygon')].map((p) => p.getAttribute('fill'));
    expect(reperes).toEqual(['#fff', '#c2410c', '#fff', '#eab308']);
    // Scale max(1200 × 1.6, 1000 × 1.12): the income arc spans 1000/1920 of the half circle.
    expect(svg.querySelector('[data-arc] path')?.getAttribute('d')).toBe(
      cheminArc(0, (1000 / 1920) * 180, 92),
    );
  });

  it('plays twelve sparkles from the ball', () => {
    const { container } = render(<Cadran ressources={1000} chargesComptees={100} reste={900} etincelle />);
    const etincelles = container.querySelectorAll('.cf-etincelle');
    expect(etincelles).toHaveLength(12);
    const premiere = etincelles[0] as SVGCircleElement;
    expect(premiere.style.getPropertyValue('--ex')).toBe('33.8px');
    expect(premiere.style.getPropertyValue('--ey')).toBe('3.6px');
    expect(premiere.style.animationDelay).toBe('0ms');
    expect(premiere.getAttribute('fill')).toBe('#fff');
    expect(premiere.getAttribute('stroke')).toBe('#10b981');
    expect(etincelles[1].getAttribute('fill')).toBe('#10b981');
  });

  it('gives each gauge its own gradient and filter ids', () => {
    const { container } = render(
      <>
        <Cadran ressources={1000} chargesComptees={100} reste={900} />
        <Cadran ressources={1000} chargesComptees={100} reste={900} />
      </>,
    );
    const ids = [...container.querySelectorAll('[id]')].map((e) => e.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(ids).toHaveLength(6);
  });

  it('writes arcs clockwise from the left end over the top', () => {
    expect(cheminArc(0, 180, 92)).toBe('M 48 136 A 92 92 0 0 1 232 136');
    expect(cheminArc(0, 90, 92)).toBe('M 48 136 A 92 92 0 0 1 140 44');
  });
});
