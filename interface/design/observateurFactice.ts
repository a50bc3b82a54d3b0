// For tests of the lists drawn a part at a time: an IntersectionObserver stand-in
// that keeps each callback, so that a test says when the end of the list comes in sight.

export type RappelObservateur = (entrees: { isIntersecting: boolean }[]) => void;

/** The stand-in class to install, and the callbacks of the observers it made, in order. */
export function observateurFactice() {
  const vus: RappelObservateur[] = [];
  class Observateur {
    constructor(rappel: RappelObservateur) {
      vus.push(rappel);
    }
    observe() {}
    disconnect() {}
  }
  return { Observateur, vus };
}
