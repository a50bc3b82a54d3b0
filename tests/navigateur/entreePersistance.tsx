// Entry of the test bundle of the persistence modules: the browser and
// real-program tests inject it into a page, where it exposes the modules as
// they are, so they run against that page's real storage and bridge.

import { createRoot } from 'react-dom/client';
import * as accueil from '../../interface/persistance/accueil';
import * as corbeille from '../../interface/persistance/corbeille';
import * as dossierComplet from '../../interface/persistance/dossierComplet';
import * as dossiers from '../../interface/persistance/dossiers';
import * as dossierSauvegarde from '../../interface/persistance/dossierSauvegarde';
import * as exportsComplets from '../../interface/persistance/exportsComplets';
import * as importation from '../../interface/persistance/importation';
import * as instantanes from '../../interface/persistance/instantanes';
import * as miroir from '../../interface/persistance/miroir';
import * as sauvegarde from '../../interface/persistance/sauvegarde';
import { installerStockage } from '../../interface/services/stockage';
import * as syncSauvegarde from '../../interface/persistance/syncSauvegarde';
import * as suppression from '../../interface/persistance/suppression';
import * as zip from '../../interface/persistance/zip';
import { TriImportSante } from '../../interface/persistance/TriImportSante';

/** Shows the triage dialog of a `coffre`; resolves with the positions left out, or null when cancelled. */
function montrerTriImportSante(coffre: unknown[]): Promise<number[] | null> {
  const hote = document.createElement('div');
  hote.className = 'tlume';
  document.body.appendChild(hote);
  const racine = createRoot(hote);
  return new Promise((fin) => {
    const fermer = (valeur: number[] | null) => {
      racine.unmount();
      hote.remove();
      fin(valeur);
    };
    racine.render(
      <TriImportSante
        prop={importation.classerFichesSante(coffre)}
        onValider={(e) => fermer([...e].sort((a, b) => a - b))}
        onAnnuler={() => fermer(null)}
      />,
    );
  });
}

Object.assign(globalThis, {
  __persistance: {
    ...accueil,
    ...corbeille,
    ...dossierComplet,
    ...dossiers,
    ...dossierSauvegarde,
    ...exportsComplets,
    ...importation,
    ...instantanes,
    ...miroir,
    ...sauvegarde,
    ...syncSauvegarde,
    ...suppression,
    ...zip,
    installerStockage,
    montrerTriImportSante,
  },
});
