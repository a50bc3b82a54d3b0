// One document entry on the documents screen: its chips and badges, its file name and
// amount, and its buttons. Record data is shown as text only.

import { memo, useEffect, useRef } from 'react';
import { useLangue } from '../services/useLangue';
import type { PieceCoffre } from '../modele/types';
import { IconeCarte } from './IconesCartes';
import type { InfosCarte } from './documents';
import { dateJourMoisAnnee } from './courriersRecus';

export type ActionCarte = 'modifier' | 'consulter' | 'retirer';

/** What a card shows for a missing file. */
export type EtatFichier = 'present' | 'demo' | 'nonTransmis' | 'introuvable';

export interface CarteDocumentProps {
  piece: PieceCoffre;
  fichier: EtatFichier;
  /** Workspace mode: the label of the followed record the entry concerns. */
  libelleDossier: string | null;
  infos: InfosCarte;
  consultable: boolean;
  lectureSeule: boolean;
  enEvidence: boolean;
  onAction: (action: ActionCarte, piece: PieceCoffre) => void;
  /** The prefix of the screen's icon symbols. */
  icones: string;
}

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));

export const CarteDocument = memo(function CarteDocument({
  piece,
  fichier,
  libelleDossier,
  infos,
  consultable,
  lectureSeule,
  enEvidence,
  onAction,
  icones,
}: CarteDocumentProps) {
  const { t, tn } = useLangue();
  const carte = useRef<HTMLElement>(null);
  useEffect(() => {
    if (!enEvidence) return;
    const reduit = globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches;
    carte.current?.scrollIntoView?.({ block: 'center', behavior: reduit ? 'auto' : 'smooth' });
  }, [enEvidence]);

  const { source, type, periode, lien, courrier } = infos;
  const montant = texte(piece.montant);
  const nom = texte(piece.nomFichier);
  const introuvable = fichier === 'introuvable';
  const classes = ['card', 'doc-carte'];
  if (introuvable) classes.push('introuvable');
  if (enEvidence) classes.push('en-evidence');

  let texteLien = '';
  if (lien?.genre === 'simple') texteLien = t('doc.rattacheRevenuSimple');
  else if (lien?.genre === 'mois')
    texteLien = t('doc.rattacheRevenu', { mois: lien.mois.join(t('doc.etMois')) });
  else if (lien?.genre === 'plage')
    texteLien = tn(lien.n, 'doc.rattacheRevenuN', 'doc.rattacheRevenuN', { du: lien.du, au: lien.au });

  return (
    <article ref={carte} className={classes.join(' ')} aria-label={nom}>
      <IconeCarte prefixe={icones} nom="document" taille={22} estompee={fichier !== 'present'} />
      <div className="doc-carte-corps">
        <div className="doc-puces">
          {source ? <span className="doc-puce">{source}</span> : null}
          {libelleDossier ? <span className="doc-puce dossier">{libelleDossier}</span> : null}
          <span className="doc-puce type">{type}</span>
          {periode ? <span className="doc-periode">· {periode}</span> : null}
          {lien ? (
            <span className="doc-badge lien">
              <IconeCarte prefixe={icones} nom="trombone" taille={14} />
              {texteLien}
            </span>
          ) : null}
          {courrier ? (
            <span className="doc-badge courrier">
              <IconeCarte prefixe={icones} nom="courriel" taille={14} />
              {t('doc.rangeCourrier')} {texte(courrier.titre)}
              {courrier.dateReception ? ` · ${dateJourMoisAnnee(courrier.dateReception)}` : ''}
            </span>
          ) : null}
          {fichier === 'demo' ? <span className="doc-badge">{t('doc.fichierDemo')}</span> : null}
          {fichier === 'nonTransmis' ? (
            <span className="doc-badge">{t('doc.fichierNonTransmis')}</span>
          ) : null}
          {introuvable ? (
            <span className="doc-badge introuvable">
              <IconeCarte prefixe={icones} nom="attention" taille={14} />
              {t('doc.fichierIntrouvable')}
            </span>
          ) : null}
        </div>
        <div className="doc-nom">
          <bdi>{nom}</bdi>
          {montant ? (
            <>
              {' · '}
              <bdi>{montant}</bdi>
            </>
          ) : null}
        </div>
      </div>
      <div className="doc-carte-boutons">
        {!lectureSeule ? (
          <button
            type="button"
            className="btn sm ghost"
            title={t('doc.titleModifier')}
            onClick={() => onAction('modifier', piece)}
          >
            {t('doc.btnModifier')}
          </button>
        ) : null}
        {consultable ? (
          <button
            type="button"
            className="btn sm"
            title={t('doc.titleConsulter')}
            onClick={() => onAction('consulter', piece)}
          >
            {t('doc.btnConsulter')}
          </button>
        ) : null}
        {!lectureSeule ? (
          <button
            type="button"
            className="zbtn doc-retirer"
            title={t('doc.titleRetirer')}
            aria-label={t('doc.titleRetirer')}
            onClick={() => onAction('retirer', piece)}
          >
            <IconeCarte prefixe={icones} nom="croix" taille={16} />
          </button>
        ) : null}
      </div>
    </article>
  );
});
