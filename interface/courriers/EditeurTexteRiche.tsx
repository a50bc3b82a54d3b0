// The letter body's editing zone: a small rich-text area with three style buttons.
// The body stays plain text with style markers; the zone's HTML is drawn from it and
// read back from it, and pasted or dropped text always comes in plain.

import { useCallback, useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent } from 'react';
import { htmlColle, htmlEditeur, texteDepuisEditeur } from './corpsLettre';

export interface LibellesEditeur {
  barre: string;
  zone: string;
  gras: string;
  grasTip: string;
  italique: string;
  italiqueTip: string;
  souligne: string;
  souligneTip: string;
}

export interface EditeurTexteRicheProps {
  valeur: string;
  onChange: (corps: string) => void;
  libelles: LibellesEditeur;
}

type Commande = 'bold' | 'italic' | 'underline';
type Etats = Record<Commande, boolean>;

const AUCUN_STYLE: Etats = { bold: false, italic: false, underline: false };

const RACCOURCIS: Readonly<Record<string, Commande>> = { b: 'bold', i: 'italic', u: 'underline' };

function etatsSelection(): Etats {
  const etat = (c: Commande) => {
    try {
      return document.queryCommandState(c);
    } catch {
      return false;
    }
  };
  return { bold: etat('bold'), italic: etat('italic'), underline: etat('underline') };
}

/** Inserts HTML at the caret through the web view's editing command (undo keeps working). */
function insererHtml(html: string): void {
  try {
    document.execCommand('insertHTML', false, html);
  } catch {
    // nothing inserted: the zone keeps what it had
  }
}

export function EditeurTexteRiche({ valeur, onChange, libelles }: EditeurTexteRicheProps) {
  const zone = useRef<HTMLDivElement>(null);
  // The last text the editor emitted: the zone is drawn again only for another value,
  // so that typing never moves the caret.
  const emis = useRef<string | null>(null);
  const [etats, setEtats] = useState<Etats>(AUCUN_STYLE);

  useLayoutEffect(() => {
    const z = zone.current;
    if (!z || valeur === emis.current) return;
    z.innerHTML = htmlEditeur(valeur);
    emis.current = valeur;
  }, [valeur]);

  const emettre = useCallback(() => {
    const z = zone.current;
    if (!z) return;
    const texte = texteDepuisEditeur(z);
    if (texte === emis.current) return;
    emis.current = texte;
    onChange(texte);
  }, [onChange]);

  const suivreSelection = useCallback(() => {
    const z = zone.current;
    const sel = document.getSelection();
    if (!z || !sel || sel.rangeCount === 0 || !z.contains(sel.anchorNode)) return;
    setEtats(etatsSelection());
  }, []);

  useEffect(() => {
    document.addEventListener('selectionchange', suivreSelection);
    return () => document.removeEventListener('selectionchange', suivreSelection);
  }, [suivreSelection]);

  const appliquer = (commande: Commande) => {
    zone.current?.focus();
    try {
      document.execCommand(commande);
    } catch {
      // a web view without the command leaves the text as it is
    }
    emettre();
    setEtats(etatsSelection());
  };

  const toucheZone = (e: KeyboardEvent<HTMLDivElement>) => {
    // The three shortcuts the buttons name, the same in every web view.
    if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey) {
      const commande = RACCOURCIS[e.key.toLowerCase()];
      if (commande) {
        e.preventDefault();
        appliquer(commande);
        return;
      }
    }
    if (e.key === 'Enter' && !e.shiftKey && !e.ctrlKey && !e.metaKey) {
      // One line break, never a new block: the body's paragraphs are empty lines.
      // The web view's own command keeps a break at the very end visible.
      e.preventDefault();
      try {
        document.execCommand('insertLineBreak');
      } catch {
        insererHtml('<br>');
      }
      emettre();
    }
  };

  const boutons: { c: Commande; l: string; tip: string; style: string }[] = [
    { c: 'bold', l: libelles.gras, tip: libelles.grasTip, style: 'b' },
    { c: 'italic', l: libelles.italique, tip: libelles.italiqueTip, style: 'i' },
    { c: 'underline', l: libelles.souligne, tip: libelles.souligneTip, style: 'u' },
  ];

  return (
    <div className="editeur-riche">
      <div className="editeur-barre" role="toolbar" aria-label={libelles.barre}>
        {boutons.map((b) => (
          <button
            key={b.c}
            type="button"
            className={`editeur-bouton editeur-${b.style}`}
            aria-pressed={etats[b.c]}
            aria-label={b.tip}
            title={b.tip}
            // On mouse down, so that the zone keeps its focus and its selection.
            onMouseDown={(e) => {
              e.preventDefault();
              appliquer(b.c);
            }}
            onKeyDown={(e) => {
              if (e.key === 'Enter' || e.key === ' ') {
                e.preventDefault();
                appliquer(b.c);
              }
            }}
          >
            {b.l}
          </button>
        ))}
      </div>
      <div
        ref={zone}
        className="editeur-zone"
        role="textbox"
        aria-multiline="true"
        aria-label={libelles.zone}
        contentEditable
        suppressContentEditableWarning
        spellCheck
        tabIndex={0}
        onInput={emettre}
        onBlur={emettre}
        onKeyDown={toucheZone}
        onKeyUp={suivreSelection}
        onMouseUp={suivreSelection}
        onPaste={(e) => {
          e.preventDefault();
          insererHtml(htmlColle(e.clipboardData.getData('text/plain')));
          emettre();
        }}
        onDrop={(e) => {
          // Dropped text comes in plain too, at the drop point.
          e.preventDefault();
          const texte = e.dataTransfer.getData('text/plain');
          if (texte === '') return;
          placerCaretAuPoint(e.clientX, e.clientY);
          insererHtml(htmlColle(texte));
          emettre();
        }}
      />
    </div>
  );
}

function placerCaretAuPoint(x: number, y: number): void {
  const doc = document as Document & {
    caretRangeFromPoint?: (x: number, y: number) => Range | null;
  };
  const r = doc.caretRangeFromPoint?.(x, y);
  const sel = document.getSelection();
  if (r && sel) {
    sel.removeAllRanges();
    sel.addRange(r);
  }
}
