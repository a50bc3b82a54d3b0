// The web view's media player must not be torn down while a film is still being
// prepared: its decoding threads then wait on the page's thread while the page's
// thread waits on them, and the web view hangs for good (seen after a reload made in
// the intro's first second). A player is let go, and the page reloaded, only once
// every film of the page is at rest.

/** Longest wait for a film to settle; past it the page goes on all the same. */
export const ATTENTE_MAX_LECTEURS_MS = 5000;

const EVENEMENTS_REPOS = ['loadeddata', 'error', 'emptied', 'abort'] as const;

/** True when this film is not being prepared: no source, failed, or its first frame is there. */
export function lecteurAuRepos(video: HTMLMediaElement): boolean {
  return (
    video.networkState === video.NETWORK_EMPTY ||
    video.networkState === video.NETWORK_NO_SOURCE ||
    video.error !== null ||
    video.readyState >= video.HAVE_CURRENT_DATA
  );
}

/** Resolves once each of these films is at rest, or after `delaiMax` ms. */
export function attendreLecteursAuRepos(
  videos: Iterable<HTMLMediaElement>,
  delaiMax = ATTENTE_MAX_LECTEURS_MS,
): Promise<void> {
  const enCours = [...videos].filter((v) => !lecteurAuRepos(v));
  if (enCours.length === 0) return Promise.resolve();
  return new Promise((fini) => {
    let reste = enCours.length;
    const arrets: (() => void)[] = [];
    const minuteur = setTimeout(terminer, delaiMax);
    function terminer() {
      clearTimeout(minuteur);
      for (const arret of arrets.splice(0)) arret();
      fini();
    }
    for (const video of enCours) {
      const surEvenement = () => {
        if (!lecteurAuRepos(video)) return;
        for (const e of EVENEMENTS_REPOS) video.removeEventListener(e, surEvenement);
        reste -= 1;
        if (reste === 0) terminer();
      };
      for (const e of EVENEMENTS_REPOS) video.addEventListener(e, surEvenement);
      arrets.push(() => {
        for (const e of EVENEMENTS_REPOS) video.removeEventListener(e, surEvenement);
      });
    }
  });
}

/**
 * Reloads the page once its films are at rest. The menu's "Recharger la page" sends
 * the cancelable event `app:recharger`: the page takes it and reloads this way (a page
 * that does not take it is reloaded at once by the menu itself).
 */
export function ecouterRechargement(fenetre: Window = window): () => void {
  const surDemande = (evenement: Event) => {
    evenement.preventDefault();
    void attendreLecteursAuRepos(fenetre.document.querySelectorAll('video')).then(() =>
      fenetre.location.reload(),
    );
  };
  fenetre.addEventListener('app:recharger', surDemande);
  return () => fenetre.removeEventListener('app:recharger', surDemande);
}
