// The resources simulator closing the health card: a horizontal wheel of net monthly
// resources in steps of 10 euros, at rest on the month's real net. Turning it (arrows,
// wheel, drag, a typed amount) projects another net; the dashboard then redraws the
// gauge with the month's counted charges unchanged.

import { useEffect, useRef, useState, type CSSProperties } from 'react';
import { useLangue } from '../services/useLangue';
import type { BilanMois } from '../modele/bilan';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { Chevron } from '../outils/saisie/MoletteMois';
import { pasMolette } from '../outils/saisie/moletteMois';
import { usePisteFenetree } from '../outils/saisie/usePisteFenetree';
import { Icone } from '../design/Icone';
import {
  aspectCran,
  DEMI_REPERE,
  delaiRepetition,
  LARGEUR_CRAN,
  LARGEUR_FENETRE_SIMU,
  lireMontantSimule,
  PAS_SIMULATION,
  projectionGlissee,
  valeurReelle,
} from './simulation';
import './Simulateur.css';
import type { Simulation } from './useSimulation';

export interface SimulateurProps {
  /** The month's real figures. */
  reel: BilanMois;
  simulation: Simulation;
  tailleFoyer: number;
  /** The month's name in lower case, for the note on the real income. */
  nomMois: string | null;
}

/** How long after the pointer enters the window the wheel is still ignored (a page scroll passing by). */
const GARDE_ENTREE = 300;

export function Simulateur({ reel, simulation: s, tailleFoyer, nomMois }: SimulateurProps) {
  const { t } = useLangue();
  const [saisie, setSaisie] = useState<string | null>(null);
  const champ = useRef<HTMLInputElement>(null);
  const cadre = useRef<HTMLDivElement>(null);
  const fenetre = useRef<HTMLDivElement>(null);
  const entree = useRef<number | null>(null);
  const { piste, debut, translation, transition } = usePisteFenetree(s.position, s.dernier, LARGEUR_CRAN);
  const reelle = valeurReelle(reel);
  const pas = formaterEurosCentimes(PAS_SIMULATION);

  const valider = () => {
    if (saisie === null) return;
    const montant = lireMontantSimule(saisie, s.haut);
    setSaisie(null);
    if (montant !== null) s.choisir(montant);
  };
  const ouvrirSaisie = () => setSaisie(String(Math.round(s.projection ?? reelle)));
  const enSaisie = saisie !== null;
  useEffect(() => {
    if (enSaisie) champ.current?.select();
  }, [enSaisie]);

  // While typing, a press outside the wheel commits.
  const derniers = useRef({ valider, s });
  derniers.current = { valider, s };
  useEffect(() => {
    if (saisie === null) return;
    const presse = (e: MouseEvent) => {
      if (cadre.current && !cadre.current.contains(e.target as Node)) derniers.current.valider();
    };
    document.addEventListener('mousedown', presse);
    return () => document.removeEventListener('mousedown', presse);
  }, [saisie]);

  // The wheel over the window, with a listener of our own so that the page does not scroll.
  useEffect(() => {
    const el = fenetre.current;
    if (!el) return;
    const molette = (e: WheelEvent) => {
      const n = pasMolette(e.deltaX, e.deltaY);
      if (n === 0 || entree.current === null || performance.now() - entree.current < GARDE_ENTREE) return;
      if (el.querySelector('input')) return;
      e.preventDefault();
      derniers.current.s.deplacer(n, e);
    };
    el.addEventListener('wheel', molette, { passive: false });
    return () => el.removeEventListener('wheel', molette);
  }, []);

  // Dragging the window: one step per 58 px, right lowering the amount.
  const glisse = useRef<{ x: number; p: number; id: number; dernier: number | null } | null>(null);
  const surPression = (e: React.PointerEvent) => {
    if (e.button !== 0) return;
    if (saisie !== null) {
      valider();
      return;
    }
    glisse.current = { x: e.clientX, p: s.position, id: e.pointerId, dernier: null };
    fenetre.current?.setPointerCapture?.(e.pointerId);
  };
  const surMouvement = (e: React.PointerEvent) => {
    const g = glisse.current;
    if (!g || g.id !== e.pointerId) return;
    const projection = projectionGlissee(g.p, e.clientX - g.x, s.dernier);
    if (projection !== null && projection !== g.dernier) {
      g.dernier = projection;
      s.choisir(projection);
    }
  };
  const finGlisse = () => {
    glisse.current = null;
  };

  const crans = [];
  const fin = Math.min(s.dernier, debut + 28);
  for (let k = debut; k <= fin; k++) {
    const montant = k * PAS_SIMULATION;
    const cache = !s.simu && Math.abs(k - s.position) < DEMI_REPERE;
    const { opacite, echelle } = aspectCran(k, s.position, s.simu && montant === s.projection);
    // Depth by size and a lighter ink, never so light that an amount one can click is hard to read.
    const style: CSSProperties = { opacity: cache ? 0 : 1, transform: `scale(${echelle})` };
    const choisi = s.simu && montant === s.projection;
    crans.push(
      <button
        key={k}
        type="button"
        tabIndex={-1}
        className={'sim-cran' + (choisi ? ' sel' : '') + (!choisi && opacite < 0.5 ? ' loin' : '')}
        style={style}
        title={formaterEurosCentimes(montant)}
        aria-label={formaterEurosCentimes(montant)}
        disabled={cache}
        onClick={() => s.choisir(montant)}
      >
        {formaterNombre(montant)}
      </button>,
    );
  }

  const info = `${t('simu.info', { net: t('simu.infoNet'), avert: t('simu.infoAvert') })} ${t('simu.infoReel')}`;
  const ecart = s.projection === null ? 0 : s.projection - reel.ressources;
  const montreEcart = s.simu && Math.abs(ecart) >= 0.5;

  return (
    <div className={'sim' + (s.simu ? ' sim-actif' : '')} ref={cadre}>
      <div className="sim-titre">
        <span>{t(tailleFoyer > 1 ? 'simu.titreFoyer' : 'simu.titreSeul')}</span>
        <span className="sim-info" title={info} aria-label={info} role="img">
          <Icone nom="info" taille={14} />
        </span>
      </div>
      <div className="sim-ligne">
        <div className="sim-cote sim-cote-gauche" />
        {/* A scale of amounts reads left to right in every language: the track's geometry relies on it. */}
        <div className="sim-molette" dir="ltr">
          <FlecheSimu sens={-1} pas={pas} s={s} />
          <div className="sim-centre">
            <div
              className="ms-fenetre sim-fenetre"
              ref={fenetre}
              style={{ width: LARGEUR_FENETRE_SIMU }}
              role="group"
              title={t('simu.titreFenetre')}
              aria-label={t('simu.ariaFenetre', { pas })}
              onPointerEnter={() => (entree.current = performance.now())}
              onPointerLeave={() => (entree.current = null)}
              onPointerDown={surPression}
              onPointerMove={surMouvement}
              onPointerUp={finGlisse}
              onPointerCancel={finGlisse}
              onDoubleClick={ouvrirSaisie}
            >
              <div
                className="ms-piste"
                ref={piste}
                style={{
                  transform: `translateX(${translation}px)`,
                  transition: transition ? undefined : 'none',
                }}
              >
                {crans}
                {!s.simu ? (
                  <span
                    className="sim-reel"
                    style={{ left: (s.position - debut) * LARGEUR_CRAN }}
                    title={t('simu.tipReel')}
                  >
                    {formaterNombre(reelle)}
                  </span>
                ) : null}
              </div>
              {saisie !== null ? (
                <input
                  ref={champ}
                  className="sim-saisie"
                  type="text"
                  inputMode="decimal"
                  value={saisie}
                  aria-label={t('simu.ariaMontant')}
                  title={t('simu.tipMontant', { max: formaterEurosCentimes(s.haut) })}
                  onChange={(e) => setSaisie(e.target.value)}
                  onPointerDown={(e) => e.stopPropagation()}
                  onKeyDown={(e) => {
                    if (e.key === 'Enter') {
                      e.preventDefault();
                      valider();
                    } else if (e.key === 'Escape') {
                      e.preventDefault();
                      e.stopPropagation();
                      setSaisie(null);
                    }
                  }}
                />
              ) : (
                <span className="ms-loupe on" aria-hidden="true" />
              )}
            </div>
            <button
              type="button"
              className="ms-curseur ms-curseur-bas sim-poignee"
              title={t('simu.tipSaisir')}
              aria-label={t('simu.tipSaisir')}
              onClick={() => (saisie === null ? ouvrirSaisie() : valider())}
            />
          </div>
          <FlecheSimu sens={1} pas={pas} s={s} />
        </div>
        <div className="sim-cote">
          {s.simu ? (
            <button
              type="button"
              className="btn sm gho"
              title={t('simu.btnRevenirReelTip')}
              onClick={s.revenirAuReel}
            >
              {t('simu.btnRevenirReel')}
            </button>
          ) : null}
        </div>
      </div>
      {montreEcart ? (
        <p className="sim-note">
          <strong>
            {nomMois
              ? t('simu.noteReelMois', { mois: nomMois, montant: formaterEurosCentimes(reel.ressources) })
              : t('simu.noteReel', { montant: formaterEurosCentimes(reel.ressources) })}
          </strong>{' '}
          {t('simu.noteEcart', { signe: ecart > 0 ? '+' : '', ecart: formaterEurosCentimes(ecart) })}
        </p>
      ) : null}
    </div>
  );
}

/** An arrow of the wheel: one step (×10 with Shift, ×100 with Ctrl), repeating while held. */
function FlecheSimu({ sens, pas, s }: { sens: 1 | -1; pas: string; s: Simulation }) {
  const { t } = useLangue();
  const repetition = useRef<{ minuterie: ReturnType<typeof setTimeout> | null; n: number; avaler: boolean }>({
    minuterie: null,
    n: 0,
    avaler: false,
  });
  const courant = useRef(s);
  courant.current = s;
  const arreter = () => {
    const r = repetition.current;
    if (r.minuterie) clearTimeout(r.minuterie);
    r.minuterie = null;
  };
  useEffect(() => arreter, []);
  const demarrer = (e: React.PointerEvent) => {
    if (e.button !== 0) return;
    const mods = { shiftKey: e.shiftKey, ctrlKey: e.ctrlKey };
    const r = repetition.current;
    arreter();
    r.n = 0;
    r.avaler = false;
    const suivant = () => {
      r.minuterie = setTimeout(() => {
        courant.current.deplacer(sens, mods);
        r.avaler = true;
        r.n += 1;
        suivant();
      }, delaiRepetition(r.n));
    };
    suivant();
  };
  const tip = t('simu.tipFleche', { signe: sens > 0 ? '+' : '−', pas });
  return (
    <button
      type="button"
      className="ms-fleche sim-fleche"
      title={tip}
      aria-label={tip}
      onPointerDown={demarrer}
      onPointerUp={arreter}
      onPointerLeave={arreter}
      onPointerCancel={arreter}
      onContextMenu={(e) => e.preventDefault()}
      onClick={(e) => {
        const r = repetition.current;
        if (r.avaler) {
          r.avaler = false;
          return;
        }
        courant.current.deplacer(sens, e);
      }}
    >
      <Chevron vers={sens > 0 ? 'droite' : 'gauche'} />
    </button>
  );
}
