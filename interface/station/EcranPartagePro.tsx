import { useRef, useState } from 'react';
import { estNatif } from '../services/pontNatif';
import { useLangue } from '../services/useLangue';
import { versionApp } from '../design/constantes';
import type { Dossier } from '../modele/types';
import { ChoixFichier } from './ChoixFichier';
import { bilanExtractionPro, type ResultatExtractionPro } from './extractionPro';
import './station.css';

export interface EcranPartageProProps {
  /** The workspace record. */
  dossier: Dossier;
  /** The frame's re-import of an extraction: its message, or nothing when the user declined. */
  reimporterPro: (fichier: File) => Promise<string | null | void>;
  /** The frame's way back to the workspace kept before the last re-import: its message. */
  reprendreProAvant: () => string;
  /** A previous version of the workspace is kept. */
  avantDisponible: boolean;
  /** Writes the complete archive of a record with its documents. */
  exporterDossierComplet?: (dossier: Dossier, version: string) => Promise<ResultatExtractionPro>;
}

/** Extracting the workspace to a complete archive, and taking such an extraction back. */
export function EcranPartagePro({
  dossier,
  reimporterPro,
  reprendreProAvant,
  avantDisponible,
  exporterDossierComplet,
}: EcranPartageProProps) {
  const { t } = useLangue();
  const [notes, setNotes] = useState<{ ton: 'ok' | 'warn'; texte: string }[]>([]);
  const [message, setMessage] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const fichier = useRef<HTMLInputElement>(null);

  const extraire = async () => {
    if (!exporterDossierComplet) return;
    setEnCours(true);
    let resultat: ResultatExtractionPro;
    try {
      resultat = await exporterDossierComplet(dossier, versionApp);
    } catch {
      resultat = { ok: false };
    }
    setEnCours(false);
    const nbDocs = Array.isArray(dossier.coffre) ? dossier.coffre.length : 0;
    setNotes(bilanExtractionPro(resultat, { natif: estNatif(), nbDocuments: nbDocs }, t));
  };

  return (
    <div className="st-station st-pro">
      <section className="card st-partage-pro">
        <h2>{t('proLume.partageTitre')}</h2>
        <p>{t('proLume.partagePhrase')}</p>
        <button
          type="button"
          className="btn pri"
          disabled={!exporterDossierComplet || enCours}
          onClick={extraire}
        >
          {enCours ? t('proLume.extraitEnCours') : t('proLume.btnExtraire')}
        </button>
        {notes.map((n, i) => (
          <p key={i} className={'banner ' + (n.ton === 'ok' ? 'info' : 'warn')} role="status">
            {n.texte}
          </p>
        ))}

        <hr className="st-separateur" />
        <h2>{t('proLume.reimportTitre')}</h2>
        <p>{t('proLume.reimportPhrase')}</p>
        <button type="button" className="btn" onClick={() => fichier.current?.click()}>
          {t('proLume.btnReimporter')}
        </button>
        <ChoixFichier
          ref={fichier}
          accept=".zip,.json"
          onFichier={async (f) => {
            const m = await reimporterPro(f);
            if (m) setMessage(m);
          }}
        />
        {avantDisponible ? (
          <div className="banner info st-reprise">
            <p className="st-fort">{t('proLume.repriseTitre')}</p>
            <p>{t('proLume.repriseTexte')}</p>
            <button type="button" className="btn sm" onClick={() => setMessage(reprendreProAvant())}>
              {t('proLume.btnReprise')}
            </button>
          </div>
        ) : null}
        {message ? (
          <p className="ac-import-msg" role="status">
            {message}
          </p>
        ) : null}
      </section>
    </div>
  );
}
