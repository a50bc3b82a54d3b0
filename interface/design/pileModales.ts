// The open modal dialogs, in the order they were opened (most recent last). Only the
// last one answers Escape; the page's scroll bar comes back when the stack empties.

const pile: object[] = [];
let debordementGarde: string | null = null;

/** Pushes a modal; hides the page's scroll bar when it is the first. */
export function empilerModale(jeton: object): void {
  if (pile.includes(jeton)) return;
  if (pile.length === 0) {
    const corps = globalThis.document?.body;
    debordementGarde = corps ? corps.style.overflow : null;
    if (corps) corps.style.overflow = 'hidden';
  }
  pile.push(jeton);
}

/** Removes a modal; restores the page's scroll bar when none is left. */
export function depilerModale(jeton: object): void {
  const i = pile.indexOf(jeton);
  if (i < 0) return;
  pile.splice(i, 1);
  if (pile.length === 0) {
    const corps = globalThis.document?.body;
    if (corps) corps.style.overflow = debordementGarde ?? '';
    debordementGarde = null;
  }
}

export function estModaleDuDessus(jeton: object): boolean {
  return pile.length > 0 && pile[pile.length - 1] === jeton;
}

export function nombreModales(): number {
  return pile.length;
}
