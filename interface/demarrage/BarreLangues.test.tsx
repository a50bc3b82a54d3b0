import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BarreLangues } from './BarreLangues';
import { langueCourante, setLangue } from '../services/langue';
import { etatBarreLangues } from './useBarreLangues';

const avancer = (ms: number) => act(() => vi.advanceTimersByTime(ms));

/** Draws the bar and lets it come up (13 s without a card). */
function barreVisible() {
  const rendu = render(<BarreLangues />);
  avancer(13400);
  return rendu;
}
const replie = () => screen.queryByRole('button', { name: 'Langues' });
const ouvrir = () => {
  fireEvent.click(replie()!);
};
const boutonTravail = () => screen.getByRole('button', { name: /Choisir la langue de travail/ });
const annonce = () => screen.getByRole('status');

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  etatBarreLangues.montree = false;
  etatBarreLangues.debut = null;
});
afterEach(() => {
  cleanup();
  act(() => setLangue('fr'));
  document.body.innerHTML = '';
  vi.useRealTimers();
});

describe('appearance', () => {
  it('comes up after 13 s on a screen without a card', () => {
    render(<BarreLangues />);
    avancer(12800);
    expect(replie()).toBeNull();
    avancer(400);
    expect(replie()).not.toBeNull();
  });

  it('comes up after 7 s on a screen with a card, and raises the text-size dial above it, open or not', () => {
    const carte = document.createElement('div');
    carte.className = 'card';
    document.body.append(carte);
    render(<BarreLangues />);
    avancer(6800);
    expect(replie()).toBeNull();
    avancer(400);
    expect(replie()).not.toBeNull();
    expect(document.documentElement.style.getPropertyValue('--cl-bas')).toBe('80px');
    fireEvent.click(replie()!);
    expect(document.documentElement.style.getPropertyValue('--cl-bas')).toBe('222px');
  });

  it('once up, stays up when drawn again', () => {
    barreVisible().unmount();
    render(<BarreLangues />);
    expect(replie()).not.toBeNull();
  });
});

describe('switching languages', () => {
  it('on a first run in French, swaps to English and back, the notice showing for 5 s', () => {
    barreVisible();
    ouvrir();
    expect(boutonTravail().getAttribute('title')).toBe('Anglais');
    const bascule = screen.getByRole('button', { name: 'Basculer la langue' });
    fireEvent.click(bascule);
    expect(langueCourante()).toBe('en');
    expect(annonce().textContent).toContain('English');
    expect(annonce().textContent).toContain("Traduction d'entraide");
    avancer(4900);
    expect(annonce().textContent).toContain('English');
    avancer(200);
    expect(annonce().textContent).toBe('');
    fireEvent.click(bascule);
    expect(langueCourante()).toBe('fr');
  });

  it('hides the notice at once when French comes back', () => {
    barreVisible();
    ouvrir();
    fireEvent.click(screen.getByRole('button', { name: 'Basculer la langue' }));
    expect(annonce().textContent).not.toBe('');
    fireEvent.click(screen.getByRole('button', { name: 'Français' }));
    expect(langueCourante()).toBe('fr');
    expect(annonce().textContent).toBe('');
  });

  it('choosing Arabic in the fan stores it, turns the page right to left and shows the globe', () => {
    barreVisible();
    ouvrir();
    fireEvent.click(boutonTravail());
    const arabe = screen.getByRole('button', { name: 'العربية' });
    expect(arabe.getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(arabe);
    expect(localStorage.getItem('vl_langue_travail')).toBe('ar');
    expect(document.documentElement.dir).toBe('rtl');
    expect(screen.queryByRole('group')).toBeNull();
    expect(boutonTravail().querySelector('.drapeau-langue-globe')).not.toBeNull();
    expect(annonce().textContent).toContain('العربية');
  });

  it('the French button leaves the working language as it is', () => {
    localStorage.setItem('vl_langue_travail', 'de');
    barreVisible();
    ouvrir();
    fireEvent.click(screen.getByRole('button', { name: 'Basculer la langue' }));
    expect(langueCourante()).toBe('de');
    fireEvent.click(screen.getByRole('button', { name: 'Français' }));
    expect(langueCourante()).toBe('fr');
    expect(localStorage.getItem('vl_langue_travail')).toBe('de');
    expect(boutonTravail().getAttribute('title')).toBe('Allemand');
  });

  it('marks the working language as pressed in the fan', () => {
    localStorage.setItem('vl_langue_travail', 'nl');
    barreVisible();
    ouvrir();
    fireEvent.click(boutonTravail());
    const presses = within(screen.getByRole('group'))
      .getAllByRole('button', { pressed: true })
      .map((b) => b.textContent);
    expect(presses).toEqual(['Nederlands']);
  });
});

describe('hovering and clicking outside', () => {
  it('expands 300 ms after the pointer enters, collapses 700 ms after it leaves', () => {
    barreVisible();
    fireEvent.mouseEnter(replie()!);
    avancer(290);
    expect(replie()).not.toBeNull();
    avancer(20);
    expect(replie()).toBeNull();
    const colonne = screen.getByRole('button', { name: 'Français' }).parentElement!;
    fireEvent.mouseLeave(colonne);
    avancer(600);
    fireEvent.mouseEnter(colonne);
    avancer(800);
    expect(replie()).toBeNull();
    fireEvent.mouseLeave(colonne);
    avancer(710);
    expect(replie()).not.toBeNull();
  });

  it('keeps the column while the fan is open, and a click outside closes both', () => {
    barreVisible();
    ouvrir();
    fireEvent.click(boutonTravail());
    fireEvent.mouseLeave(screen.getByRole('group'));
    avancer(1000);
    expect(screen.getByRole('group')).not.toBeNull();
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole('group')).toBeNull();
    expect(replie()).not.toBeNull();
  });
});

describe('by keyboard', () => {
  it('keeps the focus in the bar: opening, the list after its button, a choice, then Escape', () => {
    barreVisible();
    const autre = document.createElement('button');
    document.body.append(autre);
    replie()!.focus();
    ouvrir();
    const francais = screen.getByRole('button', { name: 'Français' });
    expect(document.activeElement).toBe(francais);
    fireEvent.click(boutonTravail());
    // Tab from the list's button goes into the list, which comes after it.
    const liste = screen.getByRole('group');
    expect(boutonTravail().compareDocumentPosition(liste) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    within(liste).getByRole('button', { name: 'Deutsch' }).focus();
    fireEvent.click(within(liste).getByRole('button', { name: 'Deutsch' }));
    expect(langueCourante()).toBe('de');
    expect(screen.queryByRole('group')).toBeNull();
    expect(document.activeElement).toBe(boutonTravail());
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(document.activeElement).toBe(replie());
    // Escape pressed elsewhere in the page leaves the focus where it is.
    fireEvent.mouseEnter(replie()!);
    avancer(400);
    autre.focus();
    fireEvent.keyDown(autre, { key: 'Escape' });
    expect(document.activeElement).toBe(autre);
  });
});
