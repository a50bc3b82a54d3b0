// The backup folder and run as this build offers them to the frame: the folder is
// stored, chosen and marked, discovered and checked by persistence, which also
// runs the backup itself.

import { chercherSauvegardes, nomTrahit } from '../persistance/decouverteSauvegardes';
import {
  choisirDossierSauvegarde,
  definirDossierSauvegarde,
  lireDossierSauvegarde,
} from '../persistance/dossierSauvegarde';
import { sauvegarderTout } from '../persistance/sauvegarde';
import type { Stockage } from '../services/stockage';
import type { ServicesSauvegarde } from '../services/apiSauvegarde';

export function servicesSauvegarde(stockage: Stockage | null): ServicesSauvegarde {
  return {
    lire: () => lireDossierSauvegarde(stockage),
    definir: (chemin) => definirDossierSauvegarde(chemin, stockage),
    choisir: () => choisirDossierSauvegarde(stockage),
    chercher: chercherSauvegardes,
    nomTrahit,
    sauvegarderTout: (dossiers, version) => sauvegarderTout(dossiers, version, { stockage }),
  };
}
