// The month wheel: the months of the record's range on a track that slides under a
// fixed lens, arrows one month back and forth, the wheel and a drag over the window,
// and a handle that opens a grid of months for a direct choice.

import { useEffect, useRef, type CSSProperties } from 'react';
import { nomsMois } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { useEchap } from '../../design/useEchap';
import { indexMois, moisDeIndex } from '../../modele/dates';
import type { Dossier } from '../../modele/types';
import { aspectItem, LARGEUR_ITEM, TAILLE_FENETRE } from './moletteMois';
import './MoletteMois.css';
import { useMoletteMois } from './useMoletteMois';
import { usePisteFenetree } from './usePisteFenetree';

export interface MoletteMoisProps {
  dossier: Pick<Dossier, 'journal'>;
  annee: number;
  /** 0-based. */
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
}

/** A chevron drawn, never typed, so it stays centred whatever the font. */
export function Chevron({ vers }: { vers: 'gauche' | 'droite' }) {
  return (
    <svg width="10" height="10" viewBox="0 0 10 10" aria-hidden="true" focusable="false">
      <polyline
        points={vers === 'gauche' ? '6.5,1.5 3,5 6.5,8.5' : '3.5,1.5 7,5 3.5,8.5'}
        fill="none"
        stroke="currentColor"
        strokeWidth="1.9"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}

export function MoletteMois({ dossier, annee, mois, setAnnee, setMois }: MoletteMoisProps) {
  const { t } = useLangue();
  const journal = Array.isArray(dossier.journal) ? dossier.journal : [];
  const m = useMoletteMois({ journal, annee, mois, setAnnee, setMois });
  const { min, max } = m.affichee;
  const { piste, debut, translation, transition } = usePisteFenetree(
    m.selection - min,
    max - min,
    LARGEUR_ITEM,
  );
  const noms = nomsMois();
  const cadre = useRef<HTMLDivElement>(null);

  // The pop-up closes on a press outside it (the handle toggles it itself).
  useEffect(() => {
    if (!m.pop.ouverte) return;
    const presse = (e: MouseEvent) => {
      if (cadre.current && !cadre.current.contains(e.target as Node)) m.pop.fermer();
    };
    document.addEventListener('mousedown', presse);
    return () => document.removeEventListener('mousedown', presse);
  });
  useEchap(m.pop.ouverte ? m.pop.fermer : null);

  const items = [];
  const fin = Math.min(max, min + debut + TAILLE_FENETRE);
  for (let index = min + debut; index <= fin; index++) {
    const { annee: a, mois: mm } = moisDeIndex(index);
    const { opacite, echelle } = aspectItem(index, m.selection);
    // Depth by size and a lighter ink, never so light that a month one can click is hard to read.
    const style: CSSProperties = { transform: `scale(${echelle})` };
    const loin = index !== m.selection && opacite < 0.5;
    items.push(
      <button
        key={index}
        type="button"
        tabIndex={-1}
        className={'ms-item' + (index === m.selection ? ' sel' : '') + (loin ? ' loin' : '')}
        style={style}
        title={`${noms[mm]} ${a}`}
        onClick={() => m.choisir(index)}
      >
        {t(`molm.mois${mm + 1}`)}
      </button>,
    );
  }

  const pop = m.pop;
  return (
    // A line of time reads left to right in every language: the track's geometry relies on it.
    <div className="moldsel molette-mois" dir="ltr">
      <button
        type="button"
        className="ms-fleche"
        title={t('molm.tipPrecedent')}
        aria-label={t('molm.tipPrecedent')}
        disabled={!m.peutReculer}
        onClick={m.precedent}
      >
        <Chevron vers="gauche" />
      </button>
      <div className="ms-cadre" ref={cadre}>
        <div className="ms-annee">{annee}</div>
        <div className="ms-fenetre" ref={m.fenetre} {...m.evenementsFenetre}>
          {/* The months on the track are the mouse's shortcut; the arrows and the month
              grid are the way by keyboard and the one a screen reader is given. */}
          <div
            className="ms-piste"
            aria-hidden="true"
            ref={piste}
            style={{ transform: `translateX(${translation}px)`, transition: transition ? undefined : 'none' }}
          >
            {items}
          </div>
          <span className="ms-loupe loupe-mois on" aria-hidden="true" />
        </div>
        <button
          type="button"
          className="ms-curseur ms-curseur-bas"
          title={t('molm.tipChoisir')}
          aria-label={t('molm.tipChoisir')}
          aria-expanded={pop.ouverte}
          onClick={pop.basculer}
        />
        {pop.ouverte ? (
          <div className="period-pop" role="group" aria-label={t('molm.tipChoisir')}>
            <div className="pp-annee">
              <button
                type="button"
                aria-label={t('molm.tipAnneePrecedente')}
                title={t('molm.tipAnneePrecedente')}
                disabled={!pop.anneePrecedente}
                onClick={pop.anneePrecedente ?? undefined}
              >
                <Chevron vers="gauche" />
              </button>
              <span>{pop.annee}</span>
              <button
                type="button"
                aria-label={t('molm.tipAnneeSuivante')}
                title={t('molm.tipAnneeSuivante')}
                disabled={!pop.anneeSuivante}
                onClick={pop.anneeSuivante ?? undefined}
              >
                <Chevron vers="droite" />
              </button>
            </div>
            <div className="pp-grille">
              {noms.map((nom, i) => {
                const index = indexMois(pop.annee, i);
                return (
                  <button
                    key={i}
                    type="button"
                    className={'pp-mois' + (index === m.selection ? ' sel' : '')}
                    aria-label={`${nom} ${pop.annee}`}
                    aria-pressed={index === m.selection}
                    disabled={index < m.plage.min || index > m.plage.max}
                    onClick={() => pop.choisir(index)}
                  >
                    {t(`molm.mois${i + 1}`)}
                  </button>
                );
              })}
            </div>
            <button type="button" className="pp-auj" onClick={pop.ceMois}>
              {t('molm.btnCeMois')}
            </button>
          </div>
        ) : null}
      </div>
      <button
        type="button"
        className="ms-fleche"
        title={t('molm.tipSuivant')}
        aria-label={t('molm.tipSuivant')}
        disabled={!m.peutAvancer}
        onClick={m.suivant}
      >
        <Chevron vers="droite" />
      </button>
    </div>
  );
}
