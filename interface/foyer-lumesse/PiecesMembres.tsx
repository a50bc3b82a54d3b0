// Pieces of the member sections: a member's periods written out, the modal of one
// member, the dashed add button, and the custody banner.

import type { ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { periodesMembre } from '../modele/foyer';
import type { MembreFoyer } from '../modele/types';
import { moisEnLettres } from './sectionsFoyer';

/** The periods of a member written out: "Au foyer de mars 2024 à juin 2025". */
export function LignePeriodes({ membre }: { membre: MembreFoyer }) {
  const { t } = useLangue();
  const parts = periodesMembre(membre)
    .filter((p) => p.de || p.a)
    .map((p) =>
      [
        p.de ? `${t('foyer.perDe')} ${moisEnLettres(p.de)}` : '',
        p.a ? `${t('foyer.perA')} ${moisEnLettres(p.a)}` : '',
      ]
        .filter(Boolean)
        .join(' '),
    );
  if (parts.length === 0) return null;
  return (
    <div className="small muted">
      {t('foyer.lblPeriodes')} {parts.join(' · ')}
    </div>
  );
}

/** The modal of one member: its form, a remove button and "Terminé". */
export function ModaleMembre({
  titre,
  libelleRetirer,
  onRetirer,
  onFermer,
  children,
}: {
  titre: string;
  libelleRetirer: string;
  onRetirer: () => void;
  onFermer: () => void;
  children: ReactNode;
}) {
  const { t } = useLangue();
  return (
    <Modale
      titre={titre}
      onFermer={onFermer}
      largeur={660}
      fermeAuFond={false}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onRetirer}>
            <Icone nom="corbeille" taille={15} /> {libelleRetirer}
          </button>
          <button type="button" className="btn pri" onClick={onFermer}>
            {t('foyer.btnTerminer')}
          </button>
        </>
      }
    >
      {children}
    </Modale>
  );
}

/** A dashed button that adds a member. */
export function BoutonAjout({ children, onClick }: { children: ReactNode; onClick: () => void }) {
  return (
    <button type="button" className="btn-dash" onClick={onClick}>
      <Icone nom="plus" taille={15} /> {children}
    </button>
  );
}

/** After a custody change: keep the new mode for every month, or only from this one. */
export function BandeauGarde({ onToujours, onCompris }: { onToujours: () => void; onCompris: () => void }) {
  const { t } = useLangue();
  return (
    <div className="banner info foyer-bandeau-garde" role="status">
      <p>{t('foyer.gardeDepuisCeMois')}</p>
      <div className="row">
        <button type="button" className="btn sm" onClick={onToujours}>
          {t('foyer.btnGardeToujours')}
        </button>
        <button type="button" className="btn sm gho" onClick={onCompris}>
          {t('foyer.btnGardeCompris')}
        </button>
      </div>
    </div>
  );
}
