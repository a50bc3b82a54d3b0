// The loan simulator: amount, duration and rate give the monthly payment and the
// cost, set against the average rest to live on of the last months with data.
// Nothing of it is stored; it shows, it never forbids.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteMarque } from '../design/TexteMarque';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { motStatut } from '../modele/statut';
import type { Dossier } from '../modele/types';
import { lireCredit, pasCredit, simulerCredit, type ChampsCredit } from './enveloppes';

const euros = (v: number) => formaterEurosCentimes(v);

export function SimulateurCredit({
  dossier,
  annee,
  mois,
}: {
  dossier: Dossier;
  annee: number;
  mois: number;
}) {
  const { t } = useLangue();
  const [champs, setChamps] = useState<ChampsCredit>({ montant: '', duree: '', taux: '' });
  const s = simulerCredit(dossier, annee, mois, champs);
  const { taux } = lireCredit(champs);
  const changer = (champ: keyof ChampsCredit, valeur: string) =>
    setChamps((c) => ({ ...c, [champ]: valeur }));

  const champ = (cle: keyof ChampsCredit, libelle: string, note?: string) => (
    <div className="fld credit-champ">
      <label htmlFor={`credit-${cle}`}>
        {libelle} {note ? <span className="muted small">{note}</span> : null}
      </label>
      <div className="credit-pas">
        <button
          type="button"
          className="zbtn"
          aria-label={`${t('enveloppes.tipMoins')} : ${libelle}`}
          title={t('enveloppes.tipMoins')}
          onClick={() => changer(cle, pasCredit(cle, champs[cle], -1))}
        >
          <Icone nom="moins" taille={14} />
        </button>
        <input
          id={`credit-${cle}`}
          type={cle === 'taux' ? 'text' : 'number'}
          min={cle === 'duree' ? 1 : 0}
          inputMode="decimal"
          placeholder={cle === 'taux' ? t('enveloppes.phTaux') : undefined}
          value={champs[cle]}
          onChange={(e) => changer(cle, e.target.value)}
        />
        <button
          type="button"
          className="zbtn"
          aria-label={`${t('enveloppes.tipPlus')} : ${libelle}`}
          title={t('enveloppes.tipPlus')}
          onClick={() => changer(cle, pasCredit(cle, champs[cle], 1))}
        >
          <Icone nom="plus" taille={14} />
        </button>
      </div>
    </div>
  );

  const c = s.comparaison;
  const encre = c ? `var(--${c.statut.cls}-encre)` : undefined;
  return (
    <div className="simulateur-credit">
      <div className="credit-champs">
        {champ('montant', t('enveloppes.lblMontant'))}
        {champ('duree', t('enveloppes.lblDuree'))}
        {champ('taux', t('enveloppes.lblTaux'), t('enveloppes.lblTauxNote'))}
      </div>
      <div className="credit-resultat" aria-live="polite">
        {!s.pret ? (
          <p className="small">
            <TexteMarque cle="enveloppes.creditVide" />
          </p>
        ) : (
          <>
            <div className="credit-mensualite">
              <span className="small muted">
                {taux > 0
                  ? t('enveloppes.mensualiteTaux', { tx: formaterNombre(taux) })
                  : t('enveloppes.mensualiteSans')}
              </span>
              <strong className="credit-montant">{euros(s.pret.mensualite)}</strong>
              <span className="small">{t('enveloppes.surNMois', { n: s.pret.n })}</span>
            </div>
            <div className="small">
              {t('enveloppes.coutTotal')} <strong>{euros(s.pret.total)}</strong>
              {s.pret.interets > 0.5 ? ` ${t('enveloppes.dontInterets', { x: euros(s.pret.interets) })}` : ''}
            </div>
            {c ? (
              <>
                <div className="credit-avant-apres">
                  <span className="small">{t('enveloppes.ravAvantApres')}</span>
                  <strong>{euros(c.avant)}</strong> →{' '}
                  <strong style={{ color: encre }}>{euros(c.apres)}</strong>{' '}
                  <span className={`pill ${c.statut.cls}`}>{motStatut(t, c.statut)}</span>
                </div>
                {c.deficit ? (
                  <div className="banner warn" role="note">
                    <TexteMarque
                      cle="enveloppes.alerteDeficit"
                      valeurs={{
                        charges: euros(c.charges),
                        mensualite: euros(s.pret.mensualite),
                        ressources: euros(c.ressources),
                      }}
                    />
                  </div>
                ) : c.partAbsorbee !== null ? (
                  <div className="banner warn" role="note">
                    <TexteMarque cle="enveloppes.alerteAbsorbe" valeurs={{ part: c.partAbsorbee }} />
                  </div>
                ) : null}
                <div className="credit-barres" aria-hidden="true">
                  <div className="credit-rang">
                    <span className="credit-lbl">{t('enveloppes.credAvant')}</span>
                    <span className="credit-piste">
                      <span className="credit-bleu" style={{ width: '100%' }} />
                    </span>
                    <span className="credit-val">{euros(c.avant)}</span>
                  </div>
                  <div className="credit-rang">
                    <span className="credit-lbl">{t('enveloppes.credApres')}</span>
                    <span className="credit-piste">
                      <span className="credit-bleu" style={{ width: `${c.largeurApres}%` }} />
                      {c.apres >= 0 ? (
                        <span className="credit-orange" style={{ width: `${c.largeurMensualite}%` }} />
                      ) : null}
                    </span>
                    <span className="credit-val">{euros(Math.max(0, c.apres))}</span>
                  </div>
                  {c.apres >= 0 ? (
                    <div className="credit-bulle-rang">
                      <span className="credit-lbl" />
                      <span className="credit-bulle-piste">
                        <span className="credit-bulle" style={{ insetInlineStart: `${c.largeurApres}%` }}>
                          − {euros(s.pret.mensualite)}
                        </span>
                      </span>
                      <span className="credit-val" />
                    </div>
                  ) : null}
                </div>
                <div className="credit-legende small">
                  <span>
                    <span className="credit-point bleu" /> {t('enveloppes.credLegReste')}
                  </span>
                  <span>
                    <span className="credit-point orange" /> {t('enveloppes.credLegMens')}
                  </span>
                </div>
              </>
            ) : s.pasDeMoisTermine ? (
              <p className="small muted">{t('dettes.pasDeMoisTermine')}</p>
            ) : null}
          </>
        )}
      </div>
    </div>
  );
}
