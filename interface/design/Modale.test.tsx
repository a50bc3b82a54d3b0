import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Modale } from './Modale';
import { nombreModales } from './pileModales';
import { useEchap } from './useEchap';

afterEach(() => {
  cleanup();
  document.body.style.overflow = '';
});

function Deux() {
  const [a, setA] = useState(true);
  const [b, setB] = useState(true);
  return (
    <>
      {a ? (
        <Modale titre="Dessous" onFermer={() => setA(false)}>
          corps A
        </Modale>
      ) : null}
      {b ? (
        <Modale titre="Dessus" onFermer={() => setB(false)}>
          corps B
        </Modale>
      ) : null}
    </>
  );
}

const echap = () => fireEvent.keyDown(window, { key: 'Escape' });

describe('Modale', () => {
  it('Escape closes only the upper one; the scroll bar comes back when both are closed', () => {
    document.body.style.overflow = 'auto';
    render(<Deux />);
    expect(screen.getAllByRole('dialog')).toHaveLength(2);
    expect(document.body.style.overflow).toBe('hidden');
    echap();
    expect(screen.getByRole('dialog', { name: 'Dessous' })).toBeTruthy();
    expect(screen.queryByRole('dialog', { name: 'Dessus' })).toBeNull();
    expect(document.body.style.overflow).toBe('hidden');
    echap();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.body.style.overflow).toBe('auto');
    expect(nombreModales()).toBe(0);
  });

  it('closing the lower one first keeps the scroll bar hidden while the upper one is open', () => {
    function Ordre() {
      const [a, setA] = useState(true);
      return (
        <>
          {a ? <Modale titre="A" onFermer={() => undefined} /> : null}
          <Modale titre="B" onFermer={() => undefined} />
          <button onClick={() => setA(false)}>fermer A</button>
        </>
      );
    }
    render(<Ordre />);
    fireEvent.click(screen.getByText('fermer A'));
    expect(document.body.style.overflow).toBe('hidden');
  });

  it('a press in the card released on the backdrop does not close; a click on the backdrop does', () => {
    const onFermer = vi.fn();
    render(
      <Modale titre="T" sousTitre="S" onFermer={onFermer} pied={<button>ok</button>}>
        <p>texte</p>
      </Modale>,
    );
    const fond = document.querySelector('.modale-fond')!;
    fireEvent.mouseDown(screen.getByText('texte'));
    fireEvent.mouseUp(fond);
    expect(onFermer).not.toHaveBeenCalled();
    fireEvent.mouseDown(fond);
    fireEvent.mouseUp(fond);
    expect(onFermer).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Fermer' }));
    expect(onFermer).toHaveBeenCalledTimes(2);
  });

  it('fermeAuFond false ignores the backdrop; the card keeps its width and blur option', () => {
    const onFermer = vi.fn();
    render(<Modale titre="T" onFermer={onFermer} fermeAuFond={false} largeur={620} flou />);
    const fond = document.querySelector('.modale-fond')!;
    expect(fond.classList.contains('modale-fond-flou')).toBe(true);
    expect((screen.getByRole('dialog') as HTMLElement).style.maxWidth).toBe('620px');
    fireEvent.mouseDown(fond);
    fireEvent.mouseUp(fond);
    expect(onFermer).not.toHaveBeenCalled();
  });
});

describe('useEchap', () => {
  it('calls every mounted function, and none once unmounted or without one', () => {
    const a = vi.fn();
    const b = vi.fn();
    function Sonde({ f }: { f?: () => void }) {
      useEchap(f);
      return null;
    }
    const { rerender, unmount } = render(
      <>
        <Sonde f={a} />
        <Sonde f={b} />
      </>,
    );
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.keyDown(document, { key: 'Enter' });
    expect([a.mock.calls.length, b.mock.calls.length]).toEqual([1, 1]);
    rerender(
      <>
        <Sonde f={a} />
        <Sonde />
      </>,
    );
    fireEvent.keyDown(document, { key: 'Escape' });
    expect([a.mock.calls.length, b.mock.calls.length]).toEqual([2, 1]);
    unmount();
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(a).toHaveBeenCalledTimes(2);
  });
});
