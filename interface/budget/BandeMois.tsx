// The band "Ma trajectoire": one bar a month for up to 50 months, the rest to live
// on coloured by the month's status, grey marks for months without lines, and the
// milestones as coloured points above. A click selects a month for every screen;
// the wheel or a drag moves the window back in time.

import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { localeLangue } from '../services/langue';
import { commenceParMois, moisEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { sansBalises } from '../design/TexteMarque';
import { indexMois, indexMoisTexte, moisDeIndex } from '../modele/dates';
import { formaterEurosCentimes } from '../modele/montants';
import type { Dossier } from '../modele/types';
import { comparateurTextes } from '../outils/saisie/journalSaisie';
import { SEUIL_GLISSE } from '../outils/saisie/moletteMois';
import {
  alignementBulle,
  centreMois,
  cleSousTitre,
  decalageGlisse,
  decalageMolette,
  degradeStatut,
  donneesBande,
  geometrieBande,
  HAUTEUR_BANDE,
  janviers,
  LARGEUR_BATON,
  LARGEUR_MOIS,
  resumeBande,
} from './bandeMois';
import './BandeMois.css';
import { couleursJalon, jalonsParMois, type JalonAffiche } from './jalons';

export interface BandeMoisProps {
  dossier: Dossier;
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
}

const CLASSES = ['ok', 'warn', 'bad'] as const;

export function BandeMois({ dossier, annee, mois, setAnnee, setMois }: BandeMoisProps) {
  const { t, tn } = useLangue();
  const [decalage, setDecalage] = useState(0);
  const [bulle, setBulle] = useState<{ index: number; rang: number } | null>(null);
  const suffixe = useId().replace(/:/g, '');
  const zone = useRef<HTMLDivElement>(null);
  // The band does not follow the selected month: a step of the wheel redraws it from memory.
  const auj = new Date();
  const moisCourant = indexMois(auj.getFullYear(), auj.getMonth());
  const bande = useMemo(() => donneesBande(dossier, decalage), [dossier, decalage, moisCourant]);
  const jalons = useMemo(
    () => jalonsParMois(dossier.profil, comparateurTextes(localeLangue())),
    [dossier.profil],
  );
  const selection = indexMois(annee, mois);

  const choisir = (index: number) => {
    const m = moisDeIndex(index);
    setAnnee(m.annee);
    setMois(m.mois);
  };
  // By keyboard the band is one stop: the arrows move the choice from month to month,
  // and the focus follows it once the band is drawn again.
  const focusMois = useRef<number | null>(null);
  useEffect(() => {
    if (focusMois.current === null) return;
    zone.current?.querySelector<SVGElement>(`[data-mois="${focusMois.current}"]`)?.focus();
    focusMois.current = null;
  });

  // Wheel and drag move the window when it can move.
  const glisse = useRef<{ x: number; depart: number; id: number; actif: boolean } | null>(null);
  const avalerClic = useRef(false);
  const dernier = useRef(bande);
  dernier.current = bande;
  const visible = bande !== null;
  useEffect(() => {
    const el = zone.current;
    if (!el) return;
    const molette = (e: WheelEvent) => {
      const b = dernier.current;
      if (!b || b.decalageMax === 0) return;
      e.preventDefault();
      setDecalage(decalageMolette(b, e.deltaY));
      setBulle(null);
    };
    el.addEventListener('wheel', molette, { passive: false });
    return () => el.removeEventListener('wheel', molette);
  }, [visible]);

  useEffect(() => {
    if (!bulle) return;
    const presse = (e: MouseEvent) => {
      const cible = e.target as Element | null;
      if (!cible?.closest?.('.bande-bulle, .bande-point')) setBulle(null);
    };
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') setBulle(null);
    };
    document.addEventListener('mousedown', presse);
    document.addEventListener('keydown', touche);
    return () => {
      document.removeEventListener('mousedown', presse);
      document.removeEventListener('keydown', touche);
    };
  }, [bulle]);

  if (!bande) return null;
  const r = resumeBande(bande);
  const g = geometrieBande(bande.mois);
  const position = new Map(bande.mois.map((m, i) => [m.index, i]));
  const titreJalon = (j: JalonAffiche) => {
    const m = moisDeIndex(indexMoisTexte(j.mois) ?? 0);
    return t('tableauLume.bandeTipRepere', {
      th: t(`tableauLume.nat_${j.nature}`),
      mois: moisEnPhrase(m.mois),
      a: m.annee,
    });
  };

  const info = [
    t('tableauLume.bandeInfo1'),
    r.negatifs > 0
      ? tn(r.negatifs, 'tableauLume.bandeInfo2', 'tableauLume.bandeInfo2')
      : t('tableauLume.bandeInfo2Aucun'),
    r.vides > 0
      ? tn(r.vides, 'tableauLume.bandeInfo3', 'tableauLume.bandeInfo3')
      : t('tableauLume.bandeInfo3Aucun'),
    ...(r.mobile ? [t('tableauLume.bandeInfo4')] : []),
  ]
    .map(sansBalises)
    .join(' ');

  const piles = bande.mois.map((m) => jalons.get(m.index) ?? []);
  const plusHaute = Math.max(0, ...piles.map((p) => p.length));
  const bulleOuverte = bulle ? (jalons.get(bulle.index) ?? [])[bulle.rang] : undefined;
  const fractionBulle = bulle ? centreMois(position.get(bulle.index) ?? 0, bande.mois.length) : 0;

  const surPression = (e: React.PointerEvent) => {
    if (e.button !== 0 || !r.mobile) return;
    glisse.current = { x: e.clientX, depart: bande.decalage, id: e.pointerId, actif: false };
  };
  const surMouvement = (e: React.PointerEvent) => {
    const gl = glisse.current;
    if (!gl || gl.id !== e.pointerId) return;
    const dx = e.clientX - gl.x;
    if (!gl.actif) {
      if (Math.abs(dx) < SEUIL_GLISSE) return;
      gl.actif = true;
      zone.current?.setPointerCapture?.(e.pointerId);
      setBulle(null);
    }
    setDecalage(decalageGlisse(gl.depart, dx, bande.decalageMax));
  };
  const finGlisse = () => {
    if (glisse.current?.actif) avalerClic.current = true;
    glisse.current = null;
  };
  const clicMois = (index: number) => {
    if (avalerClic.current) {
      avalerClic.current = false;
      return;
    }
    choisir(index);
  };
  // The months one can choose, oldest first (drawn left to right in every language).
  const choisissables = bande.mois.filter((m) => !m.futur).map((m) => m.index);
  const arret = choisissables.includes(selection) ? selection : choisissables[choisissables.length - 1];
  const clavierMois = (e: React.KeyboardEvent) => {
    const i = choisissables.indexOf(arret);
    const vers =
      e.key === 'ArrowLeft' || e.key === 'ArrowDown'
        ? i - 1
        : e.key === 'ArrowRight' || e.key === 'ArrowUp'
          ? i + 1
          : e.key === 'Home'
            ? 0
            : e.key === 'End'
              ? choisissables.length - 1
              : null;
    if (vers === null) return;
    e.preventDefault();
    const index = choisissables[Math.max(0, Math.min(choisissables.length - 1, vers))];
    if (index === undefined) return;
    focusMois.current = index;
    choisir(index);
  };
  const accesMois = (index: number, libelle: string) => ({
    role: 'radio',
    'aria-checked': index === selection,
    'aria-label': libelle,
    tabIndex: index === arret ? 0 : -1,
    'data-mois': index,
  });

  return (
    <section className="card bande-mois">
      <h2 className="bande-titre">
        {t('tableauLume.bandeTitre')}{' '}
        <span className="n">
          {t(cleSousTitre(r), { n: r.remplis, a: r.annees })}
          {r.mobile ? t('tableauLume.bandeSousTotal', { d: bande.disponibles }) : ''}
        </span>
        <span className="bande-info" role="img" title={info} aria-label={info}>
          <Icone nom="info" taille={14} />
        </span>
      </h2>
      <div
        className={'bande-zone' + (r.mobile ? ' mobile' : '')}
        ref={zone}
        onPointerDown={surPression}
        onPointerMove={surMouvement}
        onPointerUp={finGlisse}
        onPointerCancel={finGlisse}
      >
        {bulleOuverte && bulle ? (
          <div
            className={`bande-bulle ${alignementBulle(fractionBulle)}`}
            style={{ left: `${fractionBulle * 100}%` }}
          >
            <div className="bande-bulle-tete">
              <span className="bande-pastille" style={{ background: couleursJalon[bulleOuverte.nature] }} />
              <strong>{titreJalon(bulleOuverte)}</strong>
              <button
                type="button"
                className="x-btn"
                aria-label={t('commun.fermer')}
                title={t('commun.fermer')}
                onClick={() => setBulle(null)}
              >
                <Icone nom="croix" taille={14} />
              </button>
            </div>
            {bulleOuverte.texte ? <p>{bulleOuverte.texte}</p> : null}
          </div>
        ) : null}
        <div className="bande-points" style={{ height: 5 + 8 * plusHaute }}>
          {piles.map((pile, pos) =>
            pile.map((j, rang) => {
              const titre = titreJalon(j) + (j.texte ? ` · ${j.texte}` : '');
              const index = bande.mois[pos].index;
              return (
                <button
                  key={`${index}-${rang}`}
                  type="button"
                  className="bande-point"
                  style={{
                    left: `${centreMois(pos, bande.mois.length) * 100}%`,
                    bottom: 8 * rang,
                    background: couleursJalon[j.nature],
                  }}
                  title={titre}
                  aria-label={titre}
                  aria-expanded={bulle?.index === index && bulle.rang === rang}
                  onClick={() => {
                    choisir(index);
                    setBulle((b) => (b && b.index === index && b.rang === rang ? null : { index, rang }));
                  }}
                />
              );
            }),
          )}
        </div>
        <svg
          className="bande-dessin"
          viewBox={`0 0 ${g.largeur} ${HAUTEUR_BANDE}`}
          preserveAspectRatio="none"
          role="radiogroup"
          aria-label={tn(r.remplis, 'tableauLume.bandeAria', 'tableauLume.bandeAria')}
          onKeyDown={clavierMois}
        >
          <defs>
            {CLASSES.map((cls) => (
              <linearGradient key={cls} id={`bande-${cls}-${suffixe}`} x1="0" y1="0" x2="0" y2="1">
                {degradeStatut(cls).map((s) => (
                  <stop key={s.offset} offset={s.offset} stopColor={s.couleur} />
                ))}
              </linearGradient>
            ))}
          </defs>
          {janviers(bande.mois).map((j) => (
            <line
              key={j.position}
              className="bande-janvier"
              x1={LARGEUR_MOIS * j.position - 1.5}
              x2={LARGEUR_MOIS * j.position - 1.5}
              y1={0}
              y2={HAUTEUR_BANDE}
              vectorEffect="non-scaling-stroke"
            />
          ))}
          <line
            className="bande-zero"
            x1={0}
            x2={g.largeur}
            y1={g.zero}
            y2={g.zero}
            vectorEffect="non-scaling-stroke"
          />
          {bande.mois.map((m, pos) => {
            const x = LARGEUR_MOIS * pos;
            if (!m.rempli) {
              const libelle = commenceParMois(
                t(m.futur ? 'tableauLume.bandeTipAVenir' : 'tableauLume.bandeTipVide', {
                  mois: moisEnPhrase(m.mois),
                  a: m.annee,
                }),
                moisEnPhrase(m.mois),
              );
              return (
                <rect
                  key={m.index}
                  className={'bande-vide' + (m.futur ? ' futur' : '')}
                  x={x}
                  y={g.zero - 1.5}
                  width={LARGEUR_BATON}
                  height={3}
                  onClick={m.futur ? undefined : () => clicMois(m.index)}
                  {...(m.futur ? { 'aria-hidden': true } : accesMois(m.index, libelle))}
                >
                  <title>{libelle}</title>
                </rect>
              );
            }
            const b = g.batons.find((x) => x.index === m.index)!;
            const libelle = commenceParMois(
              t('tableauLume.bandeTipMois', {
                mois: moisEnPhrase(m.mois),
                a: m.annee,
                v: formaterEurosCentimes(m.reste ?? 0),
              }),
              moisEnPhrase(m.mois),
            );
            return (
              <rect
                key={m.index}
                className="bande-baton"
                x={b.x}
                y={b.y}
                width={LARGEUR_BATON}
                height={b.hauteur}
                rx={1.2}
                fill={`url(#bande-${m.cls ?? 'ok'}-${suffixe})`}
                opacity={m.index === selection ? 1 : 0.88}
                onClick={() => clicMois(m.index)}
                {...accesMois(m.index, libelle)}
              >
                <title>{libelle}</title>
              </rect>
            );
          })}
          {position.has(selection) ? (
            <rect
              className="bande-choisi"
              x={LARGEUR_MOIS * (position.get(selection) as number) - 1}
              y={0}
              width={LARGEUR_BATON + 2}
              height={HAUTEUR_BANDE}
              vectorEffect="non-scaling-stroke"
            />
          ) : null}
        </svg>
        <div className="bande-annees" aria-hidden="true">
          {janviers(bande.mois)
            .filter((j) => j.ecrit)
            .map((j) => (
              <span key={j.position} style={{ left: `${(j.position / bande.mois.length) * 100}%` }}>
                {j.annee}
              </span>
            ))}
        </div>
      </div>
    </section>
  );
}
