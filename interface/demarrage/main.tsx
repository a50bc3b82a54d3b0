// The start-up module: prepares everything the interface relies on before any screen
// exists, then loads the intro and the main module. The language lookup, the native
// bridge and the product identity travel in the same script; the main module imports
// them from their own modules.

import { createRoot } from 'react-dom/client';
import { preparerStockage } from '../persistance/preparationStockage';
import { demarrerDeriveHalos } from './deriveHalos';
import { initialiserLangue } from '../services/langue';
import { interceptionLiens } from './interceptionLiens';
import { ecouterRechargement } from './lecteursAuRepos';
import { ecouterContraste } from './livrees';
import { produitCourant, resoudreProduit } from '../services/marqueProduit';
import { suivrePolicesLangues } from './policesLangues';
import { initialiserZoom } from './zoom';

// 1. Themes: re-applied at every change of the system's contrast preference; none is
//    applied now, the stylesheet alone gives the default look. The backdrop's halos
//    drift while someone uses the window.
ecouterContraste();
demarrerDeriveHalos();

// 2. Identity: `marqueProduit` and the two names derived from it are fixed when their
//    module is evaluated (imported above).

// Inside the desktop shell the records' storage is read (and older storage carried
// over) before anything reads a setting or a record; in a browser this is at once.
void preparerStockage()
  .catch(() => null)
  .then(() => {
    // 3. Language: stored choice, page language and direction, dictionary load; a language
    //    written in a script the usual faces lack brings its own face.
    initialiserLangue();
    suivrePolicesLangues();

    // 4. Product guard: a build for an unknown product renders nothing.
    if (!resoudreProduit(produitCourant)) throw new Error('PRODUIT non résolu');

    // 5. Zoom: the stored level (when not 1) is applied, then screen changes are followed.
    initialiserZoom();

    // 6. Links, and the menu's reload (made once the intro's film is at rest).
    interceptionLiens();
    ecouterRechargement();

    // 7. Intro, and 8. the main module: started one after the other, neither waits.
    import('./ouverture-lumesse').then(
      (module) => module.joueOuvertureLumesse(),
      () => undefined,
    );
    import('./AppLumesse').then(
      ({ AppLumesse }) => {
        const racine = document.getElementById('root');
        if (racine) createRoot(racine).render(<AppLumesse />);
      },
      () => undefined,
    );
  });
