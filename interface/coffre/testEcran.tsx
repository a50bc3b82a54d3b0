// Test helpers of the documents screen: a record held in state as the frame holds it,
// and a vault folder in memory behind the fake bridge.

import { render } from '@testing-library/react';
import { useState } from 'react';
import type { DossierSuivi } from '../services/contexteEcran';
import { installerPontFactice, type Gestionnaires } from '../../tests/outils/pontFactice';
import { nouveauDossier } from '../modele/dossier';
import { normaliserDossier } from '../modele/normaliser';
import type { PieceCoffre, Profil } from '../modele/types';
import { EcranDocuments } from './EcranDocuments';

/** A vault folder: its file names, the free name an import takes, and what the bin refuses. */
export class DossierMemoire {
  fichiers: string[];
  refusCorbeille: string | null = null;
  constructor(fichiers: string[] = []) {
    this.fichiers = [...fichiers];
  }
  /** The first free name: "_1", "_2"… before the extension. */
  nomLibre(nom: string): string {
    if (!this.fichiers.includes(nom)) return nom;
    const point = nom.lastIndexOf('.');
    const [base, ext] = point > 0 ? [nom.slice(0, point), nom.slice(point)] : [nom, ''];
    for (let i = 1; ; i++) if (!this.fichiers.includes(`${base}_${i}${ext}`)) return `${base}_${i}${ext}`;
  }
}

export interface OptionsEcran {
  /** Record fields; `profil` is laid over Léa Martin's. */
  dossier?: Record<string, unknown>;
  fichiers?: string[];
  choisis?: string[] | null;
  lectureSeule?: boolean;
  dossiersSuivis?: DossierSuivi[];
  docEnEvidence?: string | null;
  natif?: boolean;
  gestionnaires?: Gestionnaires;
}

export const ENV = { maintenant: () => new Date(2025, 5, 15, 12), aleatoire: () => 0.5 };

export function montrerEcran(options: OptionsEcran = {}) {
  const { profil, ...champs } = options.dossier ?? {};
  const dossierInitial = nouveauDossier(
    { prenom: 'Léa', nom: 'Martin', ...(profil as Partial<Profil> | undefined) },
    { id: 'd_1', libelle: 'Léa Martin', ...champs },
  );
  const disque = new DossierMemoire(options.fichiers);
  const suivi = { dossier: dossierInitial, changements: 0 };
  const pont =
    options.natif === false
      ? null
      : installerPontFactice({
          migrer_coffre_par_id: () => null,
          chemin_coffre: ({ sousDossier }) => `/home/lea/Documents/ORV Lumesse/${sousDossier}`,
          lister_documents_coffre: () => [...disque.fichiers],
          importer_document: ({ nomCible }) => {
            const nom = disque.nomLibre(nomCible);
            disque.fichiers.push(nom);
            return nom;
          },
          corbeille_document: ({ nom }) => {
            if (disque.refusCorbeille) throw new Error(disque.refusCorbeille);
            disque.fichiers = disque.fichiers.filter((f) => f !== nom);
            return null;
          },
          ouvrir_document: () => null,
          ouvrir_coffre: () => null,
          'plugin:dialog|open': () => options.choisis ?? null,
          'plugin:dialog|message': () => true,
          ...options.gestionnaires,
        });

  function Hote() {
    const [dossier, setDossier] = useState(dossierInitial);
    suivi.dossier = dossier;
    return (
      <div className="tlume">
        <EcranDocuments
          dossier={dossier}
          setCoffre={(v) =>
            setDossier((d) => {
              suivi.changements++;
              const coffre = typeof v === 'function' ? v(d.coffre) : v;
              return normaliserDossier({ ...d, coffre });
            })
          }
          docEnEvidence={options.docEnEvidence ?? null}
          dossiersSuivis={options.dossiersSuivis ?? []}
          lectureSeule={options.lectureSeule ?? false}
          env={ENV}
        />
      </div>
    );
  }
  const rendu = render(<Hote />);
  return {
    ...rendu,
    disque,
    pont,
    suivi,
    coffre: (): PieceCoffre[] => suivi.dossier.coffre,
  };
}
