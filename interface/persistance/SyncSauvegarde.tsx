// The synchronisation dialog between this computer and the backup folder, in two
// variants: a button that compares and opens the dialog (the file screen's backup
// panel), and a notice shown only when records are to be taken back (the records
// station). Nothing is changed before the user confirms: each chosen archive goes
// to the frame's file intake as if the user had picked it.

import type { CSSProperties } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import type { FonctionTraduction } from '../modele/types';
import {
  etatsSync,
  peutEtreRecuperee,
  resumeCote,
  type Accueil,
  type EtatSync,
  type LigneSync,
} from './syncSauvegarde';
import './SyncSauvegarde.css';
import { useSyncSauvegarde, type VarianteSync } from './useSyncSauvegarde';

export interface SyncSauvegardeProps {
  /** The frame's records. */
  dossiers: readonly unknown[];
  /** The frame's file intake: its message for the user, or nothing. */
  accueillir: Accueil;
  variante?: VarianteSync;
}

const teintes: Record<EtatSync, { teinte: string; encre: string }> = {
  'la-bas': { teinte: 'var(--blue)', encre: 'var(--blue)' },
  'absent-ici': { teinte: 'var(--green)', encre: '#047857' },
  appauvrirait: { teinte: 'var(--amber)', encre: '#92400e' },
  'meme-date-autre-contenu': { teinte: 'var(--amber)', encre: '#92400e' },
  indecidable: { teinte: 'var(--faint)', encre: 'var(--faint)' },
  ici: { teinte: 'var(--faint)', encre: 'var(--faint)' },
  identique: { teinte: 'var(--faint)', encre: 'var(--faint)' },
};

const aides: Partial<Record<EtatSync, string>> = {
  appauvrirait: 'sync.aideAppauvrit',
  'meme-date-autre-contenu': 'sync.aideMemeDate',
  indecidable: 'sync.aideIndecidable',
};

function Ligne({
  ligne,
  choisie,
  basculer,
  t,
}: {
  ligne: LigneSync;
  choisie: boolean;
  basculer: (id: string) => void;
  t: FonctionTraduction;
}) {
  const recuperable = peutEtreRecuperee(ligne.etat);
  const { teinte, encre } = teintes[ligne.etat];
  const aide = aides[ligne.etat];
  return (
    <li className="sync-dossier" style={{ '--sync-teinte': teinte, '--sync-encre': encre } as CSSProperties}>
      <div className="sync-dossier-tete">
        {recuperable ? (
          <input
            type="checkbox"
            checked={choisie}
            aria-label={ligne.nom}
            onChange={() => basculer(ligne.id)}
          />
        ) : null}
        <strong className="sync-nom">{ligne.nom}</strong>
        <span className="sync-etat">{String(t(etatsSync[ligne.etat].cle))}</span>
        {recuperable ? (
          <span className="sync-marque">
            {String(t(ligne.local ? 'sync.marqueRemplace' : 'sync.marqueAjoute'))}
          </span>
        ) : null}
      </div>
      <div className="sync-cotes">
        <div>
          <div className="sync-col">{String(t('sync.colIci'))}</div>
          {/* Each text reads in its own direction: a count first stays first in a right-to-left page. */}
          <div dir="auto">{ligne.local ? resumeCote(ligne.local) : String(t('sync.pasIci'))}</div>
        </div>
        <div>
          <div className="sync-col">{String(t('sync.colLaBas'))}</div>
          <div dir="auto">{resumeCote(ligne.distant)}</div>
        </div>
      </div>
      {aide ? (
        <p className="sync-aide" dir="auto">
          {String(t(aide))}
        </p>
      ) : null}
    </li>
  );
}

export function SyncSauvegarde({ dossiers, accueillir, variante = 'bouton' }: SyncSauvegardeProps) {
  const { t, tn } = useLangue();
  const s = useSyncSauvegarde(dossiers, accueillir, variante);
  if (!s.chemin) return null;

  const dialogue =
    s.ouverte && s.analyse ? (
      <Modale
        titre={
          <span className="sync-titre">
            <Icone nom="sauvegarde" taille={20} /> {t('sync.titreModale')}
          </span>
        }
        onFermer={s.annuler}
        fermeAuFond={false}
        largeur={620}
        pied={
          <>
            <button type="button" className="btn" onClick={s.annuler} disabled={s.occupe}>
              {t('commun.annuler')}
            </button>
            <button
              type="button"
              className="btn pri"
              disabled={s.occupe || s.nbChoisis === 0}
              onClick={() => void s.recuperer()}
            >
              {tn(s.nbChoisis, 'sync.btnRecupererUn', 'sync.btnRecuperer')}
            </button>
          </>
        }
      >
        {s.analyse.lignes.length === 0 ? (
          <p>{t('sync.aucune')}</p>
        ) : s.analyse.aRecuperer === 0 ? (
          <p>{t('sync.rienAPrendre')}</p>
        ) : null}
        {s.analyse.lignes.length > 0 ? (
          <ul className="sync-liste">
            {s.analyse.lignes.map((ligne) => (
              <Ligne
                key={ligne.id}
                ligne={ligne}
                choisie={s.choisis.has(ligne.id)}
                basculer={s.basculer}
                t={t}
              />
            ))}
          </ul>
        ) : null}
        {s.analyse.illisibles.length > 0 ? (
          <p className="sync-illisibles" role="status">
            {t('sync.illisibles', { noms: s.analyse.illisibles.join(', ') })}
          </p>
        ) : null}
      </Modale>
    ) : null;

  if (variante === 'avis') {
    const n = s.analyse?.aRecuperer ?? 0;
    return (
      <>
        {n > 0 ? (
          <div className="banner info sync-avis" role="status">
            <Icone nom="sauvegarde" taille={18} />
            <span dir="auto">{tn(n, 'sync.avisUn', 'sync.avisPlusieurs')}</span>
            <button type="button" className="btn sm" onClick={s.ouvrir}>
              {t('sync.avisVoir')}
            </button>
          </div>
        ) : null}
        {dialogue}
      </>
    );
  }

  return (
    <div className="sync-bouton">
      <div className="sync-bouton-ligne">
        <button type="button" className="btn" disabled={s.occupe} onClick={() => void s.chercher()}>
          <Icone nom="sauvegarde" taille={16} /> {s.occupe ? t('sync.enCours') : t('sync.btnChercher')}
        </button>
        {s.bilan ? (
          <span className="sync-bilan" role="status">
            {s.bilan}
          </span>
        ) : null}
      </div>
      <p className="sync-intro">{t('sync.intro')}</p>
      {dialogue}
    </div>
  );
}
