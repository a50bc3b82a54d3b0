// A collapsible card: the summary line (chevron, title, subtitle after " · ", an
// element after the title, a badge pushed to the end) folds or unfolds it; an
// element shown only while the card is open sits at the end without folding it.

import { useState, type ReactNode } from 'react';

export interface CarteRepliableProps {
  titre: ReactNode;
  sousTitre?: ReactNode;
  /** Shown right after the title. */
  apresTitre?: ReactNode;
  /** Pushed to the end of the summary line. */
  badge?: ReactNode;
  /** Shown at the end of the summary line while the card is open; a click on it does not fold the card. */
  droite?: ReactNode;
  ouverteAuDebut?: boolean;
  /** Held by the caller instead: the card's open state and what to call when it folds or unfolds. */
  ouverte?: boolean;
  onBasculer?: (ouverte: boolean) => void;
  premiere?: boolean;
  className?: string;
  id?: string;
  children?: ReactNode;
}

export function CarteRepliable({
  titre,
  sousTitre,
  apresTitre,
  badge,
  droite,
  ouverteAuDebut = false,
  ouverte: ouverteTenue,
  onBasculer,
  premiere = false,
  className,
  id,
  children,
}: CarteRepliableProps) {
  const [ouverteIci, setOuverteIci] = useState(ouverteAuDebut);
  const ouverte = ouverteTenue ?? ouverteIci;
  return (
    <details
      id={id}
      className={
        'card acc carte-repliable' +
        (premiere ? ' premiere' : '') +
        (droite ? ' avec-droite' : '') +
        (className ? ` ${className}` : '')
      }
      open={ouverte}
    >
      <summary
        onClick={(e) => {
          // The card's state is held here, not by the element: a click folds or unfolds it.
          e.preventDefault();
          setOuverteIci(!ouverte);
          onBasculer?.(!ouverte);
        }}
      >
        <span className="chev" aria-hidden="true" />
        <span className="tit">{titre}</span>
        {sousTitre ? <span className="carte-sous"> · {sousTitre}</span> : null}
        {apresTitre}
        {badge ? <span className="carte-badge">{badge}</span> : null}
      </summary>
      {/* The open card's own action stands beside its head, not in it: a button inside
          the element that folds the card would be a control within a control. */}
      {ouverte && droite ? <span className="carte-droite">{droite}</span> : null}
      <div className="acc-corps">{children}</div>
    </details>
  );
}
