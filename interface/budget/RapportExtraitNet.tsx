// "Extraire mes dépenses": the month-by-month table of the net figures, previewed
// here, copied as tab-separated text or printed as a page, always in French. The
// period and whether personal charges are included are chosen here and never stored.

import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { copierTexte, imprimerHtml, pageImpression, type ResultatCopie } from '../courriers/impression';
import { rangeesSelection } from '../courriers/usePanneauRecap';
import { enFrancais, nomsMois, traduire } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import { TexteMarque } from '../design/TexteMarque';
import { indexMois } from '../modele/dates';
import type { Dossier } from '../modele/types';
import {
  anneesExtrait,
  bornesExtrait,
  construireExtraitNet,
  corpsImpressionExtrait,
  periodePersonnalisee,
  texteExtraitNet,
  TITRE_IMPRESSION_EXTRAIT,
} from './extraitNet';

export interface RapportExtraitNetProps {
  dossier: Dossier;
  annee: number;
  /** 0-based. */
  mois: number;
  formater: (montant: number) => string;
}

const CHIPS: readonly { n: number; cle: string }[] = [
  { n: 3, cle: 'extraitNet.chip3' },
  { n: 6, cle: 'extraitNet.chip6' },
  { n: 12, cle: 'extraitNet.chip12' },
  { n: 24, cle: 'extraitNet.chip24' },
];

export function RapportExtraitNet({ dossier, annee, mois, formater }: RapportExtraitNetProps) {
  const { t } = useLangue();
  const [nombre, setNombre] = useState(12);
  const [perso, setPerso] = useState<{ debut: number; fin: number } | null>(null);
  const [avecPerso, setAvecPerso] = useState(true);
  const [copie, setCopie] = useState<{ resultat: ResultatCopie; texte: string } | null>(null);
  const zone = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    if (copie?.resultat !== 'selection') return;
    zone.current?.focus();
    zone.current?.select();
  }, [copie]);
  const [deplie, setDeplie] = useState(false);
  const [dialogue, setDialogue] = useState(false);
  const bornes = bornesExtrait({ annee, mois }, nombre, perso);
  const noms = nomsMois();
  const extrait = useMemo(
    () =>
      construireExtraitNet(dossier, bornes.anneeFin, bornes.moisFin, avecPerso, formater, bornes.nombre, {
        t,
        nomsMois: noms,
      }),
    [dossier, bornes.anneeFin, bornes.moisFin, bornes.nombre, avecPerso, formater, t, noms],
  );

  /** The extract built again with French texts, for the copy and the page. */
  const enFrancaisExtrait = () =>
    enFrancais(() =>
      construireExtraitNet(dossier, bornes.anneeFin, bornes.moisFin, avecPerso, formater, bornes.nombre, {
        t: traduire,
        nomsMois: nomsMois(),
      }),
    );

  const copier = async () => {
    const x = await enFrancaisExtrait();
    if (!x) return;
    const texte = texteExtraitNet(x);
    // A refused clipboard never reads "Copié": the text is shown selected for Ctrl+C instead.
    setCopie({ resultat: await copierTexte(texte), texte });
  };
  const imprimer = async () => {
    const x = await enFrancaisExtrait();
    if (!x) return;
    imprimerHtml(pageImpression(TITRE_IMPRESSION_EXTRAIT, x.sous, corpsImpressionExtrait(x)));
  };

  return (
    <section className="card net-extrait" aria-labelledby="net-titre-extrait">
      <h2 id="net-titre-extrait">{t('extraitNet.titreBloc')}</h2>
      {!extrait ? (
        <p className="small">{t('extraitNet.videCarte')}</p>
      ) : (
        <>
          <p className="net-accroche">
            <strong>{t('extraitNet.accroche')}</strong>
            <br />
            <span className="small">
              <TexteMarque cle="extraitNet.sousAccroche" />
            </span>
          </p>
          <div className="row net-actions">
            <button
              type="button"
              className="btn pri"
              title={t('extraitNet.btnCopierTip')}
              onClick={() => void copier()}
            >
              {copie?.resultat === 'ok'
                ? t('extraitNet.copie')
                : copie?.resultat === 'selection'
                  ? t('communs.selectionCopie')
                  : t('extraitNet.btnCopier')}
            </button>
            <button
              type="button"
              className="btn"
              title={t('extraitNet.tipImprimer')}
              onClick={() => void imprimer()}
            >
              {t('extraitNet.btnImprimer')}
            </button>
          </div>
          {copie?.resultat === 'selection' ? (
            <textarea
              ref={zone}
              className="recap-selection"
              readOnly
              aria-label={t('recapS.zoneTexte')}
              rows={rangeesSelection(copie.texte)}
              value={copie.texte}
              onClick={(e) => e.currentTarget.select()}
            />
          ) : null}
          <div className="ext-reglages">
            <div className="ext-groupe">
              <span className="lab" id="ext-periode">
                {t('extraitNet.lblPeriode')}
              </span>
              <div className="puces" role="group" aria-labelledby="ext-periode">
                {CHIPS.map((c) => (
                  <button
                    key={c.n}
                    type="button"
                    className={'chip' + (!perso && nombre === c.n ? ' on' : '')}
                    aria-pressed={!perso && nombre === c.n}
                    title={t('extraitNet.chipTip', { p: t(c.cle) })}
                    onClick={() => {
                      setPerso(null);
                      setNombre(c.n);
                    }}
                  >
                    {t(c.cle)}
                  </button>
                ))}
                <button
                  type="button"
                  className={'chip' + (!perso && nombre === 0 ? ' on' : '')}
                  aria-pressed={!perso && nombre === 0}
                  title={t('extraitNet.chipToutTip')}
                  onClick={() => {
                    setPerso(null);
                    setNombre(0);
                  }}
                >
                  {t('extraitNet.chipTout')}
                </button>
                <button
                  type="button"
                  className={'chip' + (perso ? ' on' : '')}
                  aria-pressed={!!perso}
                  title={t('extraitNet.chipPersoTip')}
                  onClick={() => setDialogue(true)}
                >
                  {t('extraitNet.chipPerso')}
                </button>
              </div>
            </div>
            <div className="ext-groupe">
              <span className="lab" id="ext-contenu">
                {t('extraitNet.lblContenu')}
              </span>
              <div className="puces" role="group" aria-labelledby="ext-contenu">
                <button
                  type="button"
                  className={'chip' + (avecPerso ? ' on' : '')}
                  aria-pressed={avecPerso}
                  title={t('extraitNet.chipAvecPersoTip')}
                  onClick={() => setAvecPerso(true)}
                >
                  {t('extraitNet.chipAvecPerso')}
                </button>
                <button
                  type="button"
                  className={'chip' + (!avecPerso ? ' on' : '')}
                  aria-pressed={!avecPerso}
                  title={t('extraitNet.chipSansTip')}
                  onClick={() => setAvecPerso(false)}
                >
                  {t('extraitNet.chipSans')}
                </button>
              </div>
            </div>
          </div>

          <div className={'net-apercu' + (deplie ? '' : ' en-apercu')}>
            <p className="net-apercu-titre">
              <strong>{extrait.titre}</strong>
              <br />
              <span className="small muted">{extrait.sous}</span>
            </p>
            {/* A table wider than a narrow window scrolls sideways, by keyboard too. */}
            <div className="net-defile" tabIndex={0} role="region" aria-label={extrait.titre}>
              <table className="tab-extrait">
                <thead>
                  <tr>
                    {extrait.colsAff.map((c, k) => (
                      <th key={k} scope="col" className={k === 0 ? '' : 'num'}>
                        {c}
                      </th>
                    ))}
                  </tr>
                </thead>
                <tbody>
                  {extrait.lignes.map((l, i) => (
                    <tr
                      key={i}
                      className={[l.negatif ? 'neg' : '', l.alt ? 'mois-alt' : ''].filter(Boolean).join(' ')}
                    >
                      {l.cells.map((c, k) => (
                        <td key={k} className={k === 0 ? '' : 'num'}>
                          {c}
                        </td>
                      ))}
                    </tr>
                  ))}
                  {[extrait.tot, extrait.moy].map((r, i) => (
                    <tr key={`t${i}`} className="tot">
                      {r.map((c, k) => (
                        <td key={k} className={k === 0 ? '' : 'num'}>
                          {c}
                        </td>
                      ))}
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
            <h3 className="net-detail-titre">{extrait.detailTitreAff}</h3>
            <table className="tab-extrait">
              <thead>
                <tr>
                  {extrait.detailColsAff.map((c, k) => (
                    <th key={k} scope="col" className={k === 1 ? 'num' : ''}>
                      {c}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {extrait.detail.map((d, i) => (
                  <tr key={i} className={d.perso ? 'perso' : ''}>
                    {d.cells.map((c, k) => (
                      <td key={k} className={k === 1 ? 'num' : ''}>
                        {c}
                      </td>
                    ))}
                  </tr>
                ))}
              </tbody>
            </table>
            <p className="foot-note">{extrait.pied.join(' ')}</p>
            {!deplie ? (
              <div className="apercu-voile">
                <button
                  type="button"
                  className="apercu-btn"
                  title={t('extraitNet.tipDeplier')}
                  aria-label={t('extraitNet.tipDeplier')}
                  onClick={() => setDeplie(true)}
                />
              </div>
            ) : (
              <div className="net-replier">
                <button
                  type="button"
                  className="apercu-btn replier"
                  title={t('extraitNet.tipReplier')}
                  aria-label={t('extraitNet.tipReplier')}
                  onClick={() => setDeplie(false)}
                />
              </div>
            )}
          </div>
        </>
      )}
      {dialogue ? (
        <DialoguePeriode
          dossier={dossier}
          annee={annee}
          mois={mois}
          actuelle={perso}
          onAppliquer={(p) => {
            setPerso(p);
            setDialogue(false);
          }}
          onAnnuler={() => setDialogue(false)}
        />
      ) : null}
    </section>
  );
}

/** "La période de l'extrait": from a month and year to a month and year. */
function DialoguePeriode({
  dossier,
  annee,
  mois,
  actuelle,
  onAppliquer,
  onAnnuler,
}: {
  dossier: Dossier;
  annee: number;
  mois: number;
  actuelle: { debut: number; fin: number } | null;
  onAppliquer: (p: { debut: number; fin: number }) => void;
  onAnnuler: () => void;
}) {
  const { t } = useLangue();
  const id = useId();
  const depart = actuelle ?? { debut: indexMois(annee, 0), fin: indexMois(annee, mois) };
  const [debut, setDebut] = useState(depart.debut);
  const [fin, setFin] = useState(depart.fin);
  const annees = anneesExtrait(dossier, annee);
  const noms = nomsMois();
  const selecteurs = (valeur: number, changer: (v: number) => void, libelle: string, cle: string) => (
    <div className="ext-borne">
      <span id={`${id}-${cle}`}>{libelle}</span>
      <select
        aria-label={`${libelle} · ${t('extraitNet.dlgMois')}`}
        value={valeur % 12}
        onChange={(e) => changer(Math.floor(valeur / 12) * 12 + Number(e.target.value))}
      >
        {noms.map((n, i) => (
          <option key={i} value={i}>
            {n}
          </option>
        ))}
      </select>
      <select
        aria-label={`${libelle} · ${t('extraitNet.dlgAnnee')}`}
        value={Math.floor(valeur / 12)}
        onChange={(e) => changer(Number(e.target.value) * 12 + (valeur % 12))}
      >
        {annees.map((a) => (
          <option key={a} value={a}>
            {a}
          </option>
        ))}
      </select>
    </div>
  );
  return (
    <Modale
      titre={t('extraitNet.dlgTitre')}
      onFermer={onAnnuler}
      largeur={480}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onAnnuler}>
            {t('extraitNet.dlgAnnuler')}
          </button>
          <button
            type="button"
            className="btn pri"
            onClick={() => onAppliquer(periodePersonnalisee(debut, fin))}
          >
            {t('extraitNet.dlgAppliquer')}
          </button>
        </>
      }
    >
      <div className="ext-bornes">
        {selecteurs(debut, setDebut, t('extraitNet.dlgDu'), 'du')}
        {selecteurs(fin, setFin, t('extraitNet.dlgAu'), 'au')}
      </div>
    </Modale>
  );
}
