// The backup folder and run as this build offers them to the frame. The folder is
// stored, chosen and marked by persistence; discovery and the run itself are not
// part of this build yet, and the frame then closes the window without a backup.

import {
  choisirDossierSauvegarde,
  definirDossierSauvegarde,
  lireDossierSauvegarde,
} from '../persistance/dossierSauvegarde';
import type { Stockage } from '../persistance/stockage';
import type { ServicesSauvegarde } from './apiSauvegarde';

export function servicesSauvegarde(stockage: Stockage | null): ServicesSauvegarde {
  return {
    lire: () => lireDossierSauvegarde(stockage),
    definir: (chemin) => definirDossierSauvegarde(chemin, stockage),
    choisir: () => choisirDossierSauvegarde(stockage),
    chercher: null,
    nomTrahit: null,
    sauvegarderTout: null,
  };
}
