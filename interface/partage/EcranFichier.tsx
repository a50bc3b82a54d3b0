// The file screen: where the records are backed up, the record's exports and imports
// with the way back from an import, the personal record of a member passing into
// disability, and the installed version. Every operation is the frame's; the screen
// starts it, waits, and shows one banner that says how it went.

import { useRef, useState, type ReactNode } from 'react';
import '../courriers/PanneauRecap.css';
import { nomCourtProduit } from '../services/marqueProduit';
import { useLangue } from '../services/useLangue';
import { versionApp } from '../design/constantes';
import { Icone } from '../design/Icone';
import { TexteGras } from '../design/TexteGras';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { BandeauFichier } from './BandeauFichier';
import {
  bandeauExport,
  bandeauExportComplet,
  bandeauImport,
  bandeauRestauration,
  type BandeauResultat,
} from './ecranFichier';
import { PanneauSauvegarde } from './PanneauSauvegarde';
import type { ApiSauvegarde } from '../services/apiSauvegarde';
import { VoletPassage } from './VoletPassage';
import './fichier.css';

export interface EcranFichierProps {
  dossier: Dossier;
  onExporter: () => Promise<unknown>;
  /** The complete archive of the open record; null while it cannot be made here. */
  onExporterComplet: (() => Promise<unknown>) | null;
  onImporter: (fichier: File) => Promise<unknown>;
  onRestaurerAvantImport: () => Promise<unknown>;
  /** A version kept before an import exists for the open record. */
  photoDisponible: () => boolean;
  onPreparerVolet: ((membreId: string, enPlus: readonly string[]) => Promise<unknown>) | null;
  lectureSeule: boolean;
  sauvegarde: ApiSauvegarde | null;
  /** The synchronisation button of the backup panel (records and intake already bound). */
  synchro?: ReactNode;
  env?: Environnement;
}

export function EcranFichier(props: EcranFichierProps) {
  const { t } = useLangue();
  const { dossier } = props;
  const [bandeau, setBandeau] = useState<BandeauResultat | null>(null);
  const [occupe, setOccupe] = useState(false);
  const choixFichier = useRef<HTMLInputElement | null>(null);
  const photo = props.photoDisponible();

  /** Runs an operation; a failure ends as a warning, a cancelled one leaves the banner as it was. */
  const lancer = async (operation: () => Promise<BandeauResultat | null>) => {
    setOccupe(true);
    try {
      const b = await operation();
      if (b) setBandeau(b);
    } catch {
      setBandeau({ ton: 'warn', texte: t('fichierLume.msgExportEchec') });
    } finally {
      setOccupe(false);
    }
  };

  const importer = (fichier: File) =>
    lancer(async () => {
      try {
        return bandeauImport(await props.onImporter(fichier), t);
      } catch {
        return { ton: 'warn', texte: t('fichierLume.msgRefus') };
      }
    });

  return (
    <div className="fi-ecran recap">
      <div className="banner info fi-bandeau" role="note">
        <Icone nom="verrou" taille={16} />
        <div>
          <p>
            <strong>{t('fichierLume.banTitre')}</strong> {t('fichierLume.banCorps')}
          </p>
          <p>
            <TexteGras s={t('fichierLume.banEnvoi')} />
          </p>
        </div>
      </div>

      <details className="card acc fi-note-plus">
        <summary>
          <Icone nom="info" taille={16} /> <span className="tit">{t('fichierLume.noteTitre')}</span>
        </summary>
        <div className="acc-corps">
          <p>
            <TexteGras s={t('fichierLume.noteCorps')} />
          </p>
        </div>
      </details>

      <PanneauSauvegarde sauvegarde={props.sauvegarde} synchro={props.synchro} />

      <section className="card fi-carte" aria-labelledby="fi-ie-titre">
        <h2 id="fi-ie-titre">
          <Icone nom="exporter" taille={18} /> {t('fichierLume.titre')}
        </h2>
        <p>{t('fichierLume.intro')}</p>
        <div className="recap-actions">
          <button
            type="button"
            className="btn sm"
            disabled={occupe}
            onClick={() =>
              void lancer(async () => bandeauExport(await props.onExporter(), dossier.demo === true, t))
            }
          >
            <Icone nom="exporter" taille={14} /> {t('fichierLume.btnExporter')}
          </button>
          <button
            type="button"
            className="btn sm"
            disabled={occupe || !props.onExporterComplet}
            onClick={() => {
              const exporter = props.onExporterComplet;
              if (exporter) void lancer(async () => bandeauExportComplet(await exporter(), t));
            }}
          >
            <Icone nom="exporter" taille={14} /> {t('fichierLume.btnExporterComplet')}
          </button>
          {!props.lectureSeule ? (
            <>
              <button
                type="button"
                className="btn sm"
                disabled={occupe}
                onClick={() => choixFichier.current?.click()}
              >
                <Icone nom="dossier" taille={14} /> {t('fichierLume.btnImporter')}
              </button>
              <input
                ref={choixFichier}
                type="file"
                hidden
                aria-label={t('fichierLume.btnImporter')}
                accept=".json,.zip,application/json,application/zip"
                onChange={(e) => {
                  const fichier = e.target.files?.[0];
                  // Cleared at once, so the same file can be picked again.
                  e.target.value = '';
                  if (fichier) void importer(fichier);
                }}
              />
            </>
          ) : null}
        </div>
        <BandeauFichier bandeau={bandeau} />
        {photo ? (
          <div className="banner warn fi-bandeau" role="note">
            <Icone nom="annuler" taille={16} />
            <div>
              <p>
                <strong>{t('fichierLume.recoursTitre')}</strong> {t('fichierLume.recoursCorps')}
              </p>
              <button
                type="button"
                className="btn sm"
                disabled={occupe}
                onClick={() =>
                  void lancer(async () => bandeauRestauration(await props.onRestaurerAvantImport(), t))
                }
              >
                {t('fichierLume.btnRevenir')}
              </button>
            </div>
          </div>
        ) : null}
      </section>

      <VoletPassage dossier={dossier} onPreparerVolet={props.onPreparerVolet} env={props.env} />

      <section className="card fi-carte" aria-labelledby="fi-apropos-titre">
        <h2 id="fi-apropos-titre">
          <Icone nom="info" taille={18} /> {t('fichierLume.aproposTitre')}
        </h2>
        <p>
          {t('fichierLume.aproposVersion')}{' '}
          <strong>
            {nomCourtProduit} {versionApp}
          </strong>
        </p>
        <p>{t('fichierLume.aproposMaj')}</p>
      </section>

      <p className="fi-pied">{t('fichierLume.piedImport', { produit: nomCourtProduit })}</p>
    </div>
  );
}
