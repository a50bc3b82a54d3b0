// The intro overlay: the brand film played once over the page while the application
// renders beneath it. Loaded on demand; it runs on its own timers and events.

import urlVideo from '../../assets/intro.mp4';
import { ecouterLangue, traduireOu } from '../services/langue';
import { attendreLecteursAuRepos } from './lecteursAuRepos';

const ID_OUVERTURE = 'lume-ouverture';
const FONDU_MS = 600;
const DELAI_SANS_ANIMATION_MS = 400;
const DELAI_SECURITE_MS = 9000;

const STYLE = `
#${ID_OUVERTURE} {
  position: fixed; inset: 0; z-index: 9999; overflow: hidden; opacity: 1;
  transition: opacity .55s ease;
  background: radial-gradient(1100px 700px at 50% 30%, #FFFFFF 0%, #EEF2F9 55%, #E7EDF6 100%);
}
#${ID_OUVERTURE} .lume-stage {
  position: absolute; inset: 0; display: flex; align-items: center; justify-content: center;
  padding: 24px; box-sizing: border-box;
}
#${ID_OUVERTURE} .lume-cadre {
  width: min(78vmin, 760px); height: min(78vmin, 760px); border-radius: 26px; overflow: hidden;
  background: #EEF2F9;
  box-shadow: 0 30px 70px -30px rgba(16,27,45,.45), inset 0 1px 0 rgba(255,255,255,.7);
  animation: lume-pop .7s cubic-bezier(.16,1,.3,1) .05s both;
}
#${ID_OUVERTURE} .lume-video { display: block; width: 100%; height: 100%; object-fit: contain; }
#${ID_OUVERTURE} .lume-passer {
  position: absolute; top: 18px; right: 18px; font: inherit; font-size: 12px; color: #5A667A;
  background: rgba(255,255,255,.65); border: 1px solid rgba(255,255,255,.9); border-radius: 999px;
  padding: 8px 16px; cursor: pointer;
}
@keyframes lume-pop { from { opacity: 0; transform: scale(.96); } to { opacity: 1; transform: scale(1); } }
@media (prefers-reduced-motion: reduce) {
  #${ID_OUVERTURE} * { animation-duration: .001s !important; animation-delay: 0s !important; }
}
`;

function sansErreur(action: () => void): void {
  try {
    action();
  } catch {
    // the overlay must never break the page beneath it
  }
}

/** Why the overlay closed, as its course records it. */
type Cause = 'fin' | 'erreur' | 'clic' | 'touche' | 'delai' | 'mouvement-reduit' | 'refus' | 'chargement';

/**
 * Notes a step of the intro on the page's performance timeline (a mark named
 * "lume-ouverture:" and the step): the course of the intro stays readable after
 * the overlay is gone, from the start of the page on.
 */
function noter(etape: string, detail?: Record<string, unknown>): void {
  sansErreur(() => globalThis.performance?.mark?.(`${ID_OUVERTURE}:${etape}`, detail && { detail }));
}

function mouvementReduit(): boolean {
  try {
    return globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
  } catch {
    return false;
  }
}

/** Plays the intro once; does nothing while one is already on the page. */
export function joueOuvertureLumesse(): void {
  const doc = globalThis.document;
  if (!doc?.body || doc.getElementById(ID_OUVERTURE)) return;

  const voile = doc.createElement('div');
  voile.id = ID_OUVERTURE;
  voile.setAttribute('aria-hidden', 'true');
  const style = doc.createElement('style');
  style.textContent = STYLE;
  const scene = doc.createElement('div');
  scene.className = 'lume-stage';
  const cadre = doc.createElement('div');
  cadre.className = 'lume-cadre';
  const passer = doc.createElement('button');
  passer.type = 'button';
  passer.className = 'lume-passer';
  const etiqueter = () => {
    passer.textContent = traduireOu('coque.ouverturePasser', 'Passer');
  };
  etiqueter();
  scene.append(cadre);
  voile.append(style, scene, passer);
  doc.body.append(voile);
  noter('affichee');

  let ferme = false;
  let relance: (() => void) | null = null;
  let urlObjet: string | null = null;
  let lecteur: HTMLVideoElement | null = null;
  const surTouche = (evenement: KeyboardEvent) => {
    if (['Escape', 'Enter', ' ', 'Spacebar'].includes(evenement.key)) fermer('touche');
  };
  const arreterLangue = ecouterLangue(() => sansErreur(etiqueter));

  function fermer(cause: Cause): void {
    if (ferme) return;
    ferme = true;
    noter('fermee', { cause });
    sansErreur(() => doc.removeEventListener('keydown', surTouche, true));
    sansErreur(() => relance && doc.removeEventListener('visibilitychange', relance));
    sansErreur(arreterLangue);
    sansErreur(() => lecteur?.pause());
    sansErreur(() => {
      voile.style.opacity = '0';
    });
    setTimeout(() => {
      sansErreur(() => voile.remove());
      noter('retiree');
      // A media element keeps its player, its decoders and the film's bytes until
      // it is collected: they are let go now, not at some later collection, once the
      // player has finished preparing the film.
      void attendreLecteursAuRepos(lecteur ? [lecteur] : []).then(() => {
        sansErreur(() => {
          if (!lecteur) return;
          lecteur.removeAttribute('src');
          lecteur.load();
        });
        sansErreur(() => urlObjet && URL.revokeObjectURL(urlObjet));
      });
    }, FONDU_MS);
  }

  voile.addEventListener('click', () => fermer('clic'));
  doc.addEventListener('keydown', surTouche, true);
  setTimeout(() => fermer('delai'), DELAI_SECURITE_MS);

  if (mouvementReduit()) {
    setTimeout(() => fermer('mouvement-reduit'), DELAI_SANS_ANIMATION_MS);
    return;
  }

  const video = doc.createElement('video');
  lecteur = video;
  video.className = 'lume-video';
  video.muted = true;
  video.autoplay = true;
  video.playsInline = true;
  video.preload = 'auto';
  video.addEventListener('ended', () => fermer('fin'));
  video.addEventListener('error', () => fermer('erreur'));
  const surAvance = () => {
    if (!(video.currentTime > 0)) return;
    video.removeEventListener('timeupdate', surAvance);
    noter('lecture', { temps: video.currentTime });
  };
  video.addEventListener('timeupdate', surAvance);
  cadre.append(video);

  const lancer = (derniereChance: boolean) => {
    let lecture: Promise<void> | undefined;
    try {
      lecture = video.play();
    } catch (erreur) {
      lecture = Promise.reject(erreur);
    }
    Promise.resolve(lecture).catch(() => {
      if (ferme) return;
      if (!derniereChance && doc.hidden) {
        // A window hidden at launch may refuse playback: try once more when it shows.
        relance = () => {
          sansErreur(() => relance && doc.removeEventListener('visibilitychange', relance));
          lancer(true);
        };
        doc.addEventListener('visibilitychange', relance);
        return;
      }
      fermer('refus');
    });
  };
  if (/^https?:$/.test(globalThis.location?.protocol ?? '')) {
    video.src = urlVideo;
    lancer(false);
    return;
  }
  // The desktop shell serves the page from its own address scheme, which the
  // web view's media player cannot read: the film is handed to it as a blob.
  fetch(urlVideo)
    .then((reponse) => (reponse.ok ? reponse.blob() : Promise.reject(new Error(String(reponse.status)))))
    .then((film) => {
      if (ferme) return;
      urlObjet = URL.createObjectURL(film);
      video.src = urlObjet;
      lancer(false);
    })
    .catch(() => fermer('chargement'));
}
