// Keyboard focus inside a dialog, as the WAI-ARIA dialog pattern has it: the
// elements Tab reaches, in document order, and Tab and Shift+Tab going round
// them without ever leaving the dialog.

const TABULABLES = [
  'a[href]',
  'area[href]',
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  'iframe',
  'audio[controls]',
  'video[controls]',
  'summary',
  '[contenteditable]:not([contenteditable="false"])',
  '[tabindex]',
].join(',');

function visible(element: HTMLElement): boolean {
  if (element.closest('[hidden], [inert]')) return false;
  // Where the page lays itself out, an element that draws no box is not reachable.
  return typeof element.checkVisibility === 'function' ? element.checkVisibility() : true;
}

/** The elements of `racine` that Tab reaches, in document order (tabindex -1 excluded). */
export function elementsTabulables(racine: Element | null | undefined): HTMLElement[] {
  if (!racine) return [];
  return [...racine.querySelectorAll<HTMLElement>(TABULABLES)].filter((e) => e.tabIndex >= 0 && visible(e));
}

/**
 * Handles a Tab press while `racine` holds the focus: from its last element Tab
 * goes to its first, from its first Shift+Tab goes to its last, and a focus that
 * has left it comes back. Other presses are left alone.
 */
export function garderFocusDans(racine: HTMLElement, evenement: KeyboardEvent): void {
  if (evenement.key !== 'Tab' || evenement.altKey || evenement.ctrlKey || evenement.metaKey) return;
  const elements = elementsTabulables(racine);
  const actif = racine.ownerDocument.activeElement;
  if (elements.length === 0) {
    evenement.preventDefault();
    racine.focus();
    return;
  }
  const premier = elements[0];
  const dernier = elements[elements.length - 1];
  const dedans = actif instanceof HTMLElement && racine.contains(actif) && actif !== racine;
  if (evenement.shiftKey ? !dedans || actif === premier : !dedans || actif === dernier) {
    evenement.preventDefault();
    (evenement.shiftKey ? dernier : premier).focus();
  }
}
