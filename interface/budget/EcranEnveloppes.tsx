// "Mes enveloppes & projets": the safety cushion with its movements, envelopes with a
// budget and a deadline, and the loan simulator that shows a payment's effect on the
// average rest to live on before anything is signed.

import { useState } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { arrondir } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import {
  mensualiteObjectif,
  mouvementsEpargne,
  retirerMouvementEpargne,
  soldeEpargne,
} from '../modele/epargne';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { indicateursBudget } from '../modele/statut';
import type { Dossier, Epargne, Objectif } from '../modele/types';
import { CarteRepliable } from '../design/CarteRepliable';
import { changerEcheance, mouvementEnveloppe, mouvementMatelas, progressionEnveloppe } from './enveloppes';
import { FormulaireEnveloppe } from './FormulaireEnveloppe';
import { MarqueInfo } from './MarqueInfo';
import { echeanceObjectif } from './tableauDeBord';
import { texteEcheance } from './texteEcheance';
import { SimulateurCredit } from './SimulateurCredit';
import { TexteGras } from '../design/TexteGras';
import './EcranEnveloppes.css';

export interface EcranEnveloppesProps {
  dossier: Dossier;
  setObjectifs: Modificateur<Objectif[]>;
  setEpargne: Modificateur<Epargne>;
  annee: number;
  /** 0-based. */
  mois: number;
}

type Saisie =
  | { type: 'matelas'; retrait: boolean }
  | { type: 'enveloppe'; id: string; mode: 'ajout' | 'retrait' | 'date' };

const euros = (v: unknown) => formaterEurosCentimes(v);

/** December of the current year, YYYY-MM. */
function decembre(): string {
  return `${aujourdhui().slice(0, 4)}-12`;
}

export function EcranEnveloppes({ dossier, setObjectifs, setEpargne, annee, mois }: EcranEnveloppesProps) {
  const { t, tn } = useLangue();
  const [saisie, setSaisie] = useState<Saisie | null>(null);
  const [texte, setTexte] = useState('');
  const epargne = dossier.epargne;
  const solde = soldeEpargne(epargne);
  const mouvements = mouvementsEpargne(epargne);
  const objectifs = (Array.isArray(dossier.objectifs) ? dossier.objectifs : []).filter(
    (o): o is Objectif & { id: string } => !!o && typeof o.id === 'string',
  );
  const matelas = indicateursBudget(dossier, annee, mois).matelas;

  const ouvrir = (s: Saisie) => {
    const meme = JSON.stringify(s) === JSON.stringify(saisie);
    setSaisie(meme ? null : s);
    setTexte('');
  };
  const fermer = () => {
    setSaisie(null);
    setTexte('');
  };
  const valider = () => {
    if (!saisie) return;
    if (saisie.type === 'matelas') {
      const neuve = mouvementMatelas(epargne, texte, saisie.retrait, aujourdhui());
      if (!neuve) return;
      setEpargne(neuve);
    } else if (saisie.mode === 'date') {
      setObjectifs((liste) => changerEcheance(liste, saisie.id, texte));
    } else {
      const avant = objectifs;
      const apres = mouvementEnveloppe(avant, saisie.id, texte, saisie.mode === 'retrait');
      if (apres === avant) return;
      setObjectifs((liste) => mouvementEnveloppe(liste, saisie.id, texte, saisie.mode === 'retrait'));
    }
    fermer();
  };

  const champMontant = (libelle: string) => (
    <div className="env-saisie">
      <input
        type={saisie?.type === 'enveloppe' && saisie.mode === 'date' ? 'month' : 'number'}
        min={0}
        inputMode="decimal"
        aria-label={libelle}
        placeholder={t('enveloppes.phMontant')}
        value={texte}
        autoFocus
        onChange={(e) => setTexte(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') valider();
          if (e.key === 'Escape') fermer();
        }}
      />
      <button type="button" className="btn sm pri" onClick={valider}>
        {t('enveloppes.matValider')}
      </button>
      <button type="button" className="btn sm gho" onClick={fermer}>
        {t('commun.annuler')}
      </button>
    </div>
  );

  return (
    <div className="ecran-enveloppes">
      <CarteRepliable
        titre={t('tableauLume.kpiMatelas')}
        apresTitre={<MarqueInfo texte={t('enveloppes.matAide')} />}
        ouverteAuDebut
        premiere
      >
        <div className="env-matelas">
          <div>
            <div className="small muted">{t('enveloppes.matelas')}</div>
            <div className="env-solde">{euros(solde)}</div>
            <div className="small">
              {t('enveloppes.matelasMois', { n: formaterNombre(arrondir(matelas, 1)) })}
            </div>
          </div>
          <div className="row">
            <button
              type="button"
              className={'btn sm' + (saisie?.type === 'matelas' && !saisie.retrait ? ' pri' : '')}
              aria-expanded={saisie?.type === 'matelas' && !saisie.retrait}
              onClick={() => ouvrir({ type: 'matelas', retrait: false })}
            >
              <Icone nom="plus" taille={14} /> {t('enveloppes.matAjouter')}
            </button>
            {solde > 0 ? (
              <button
                type="button"
                className={'btn sm' + (saisie?.type === 'matelas' && saisie.retrait ? ' pri' : '')}
                aria-expanded={saisie?.type === 'matelas' && saisie.retrait}
                onClick={() => ouvrir({ type: 'matelas', retrait: true })}
              >
                <Icone nom="moins" taille={14} /> {t('enveloppes.matRetirer')}
              </button>
            ) : null}
          </div>
        </div>
        {saisie?.type === 'matelas'
          ? champMontant(t(saisie.retrait ? 'enveloppes.matRetrait' : 'enveloppes.matDepot'))
          : null}
        {mouvements.length > 0 ? (
          <details className="dep-int">
            <summary>
              <span className="chev" aria-hidden="true" /> {t('enveloppes.matHisto')} · {mouvements.length}
            </summary>
            <div className="dep-corps">
              {[...mouvements].reverse().map((m) => (
                <div key={m.id} className="mvt-ligne">
                  <span className={'mvt-sig' + (m.montant < 0 ? ' moins' : '')} aria-hidden="true" />
                  <span className="pour-lecture">
                    {t(m.montant < 0 ? 'enveloppes.matRetrait' : 'enveloppes.matDepot')}
                  </span>
                  <strong>{euros(Math.abs(m.montant))}</strong>
                  <span className="muted">{m.date}</span>
                  <button
                    type="button"
                    className="x-btn"
                    title={t('enveloppes.matRetirerLigne')}
                    aria-label={`${t('enveloppes.matRetirerLigne')} : ${euros(Math.abs(m.montant))} · ${m.date}`}
                    onClick={async () => {
                      const ok = await confirmer(`${euros(Math.abs(m.montant))} · ${m.date}`, {
                        titre: t('enveloppes.matRetirerLigne'),
                        ok: t('enveloppes.matRetirerLigne'),
                        annuler: t('commun.annuler'),
                      });
                      if (ok) setEpargne((e) => retirerMouvementEpargne(e, m.id));
                    }}
                  >
                    <Icone nom="croix" taille={14} />
                  </button>
                </div>
              ))}
            </div>
          </details>
        ) : null}
      </CarteRepliable>

      <CarteRepliable titre={t('enveloppes.titreQuestions')} ouverteAuDebut>
        <div className="env-formulaires">
          <FormulaireEnveloppe
            icone="monde"
            titre={t('enveloppes.qVacances')}
            libelleFixe={t('enveloppes.fixeVacances')}
            libelleNom={t('enveloppes.envNomVacances')}
            placeholderNom={t('enveloppes.envPhVacances')}
            onCreer={(o) => setObjectifs((liste) => [...liste, o])}
          />
          <FormulaireEnveloppe
            icone="cadeau"
            titre={t('enveloppes.qFetes')}
            libelleFixe={t('enveloppes.fixeFetes')}
            libelleNom={t('enveloppes.envNomFete')}
            placeholderNom={t('enveloppes.envPhFete')}
            echeanceDefaut={decembre()}
            onCreer={(o) => setObjectifs((liste) => [...liste, o])}
          />
          <FormulaireEnveloppe
            icone="calendrier"
            titre={t('enveloppes.qDepense')}
            onCreer={(o) => setObjectifs((liste) => [...liste, o])}
          />
        </div>
      </CarteRepliable>

      {objectifs.length > 0 ? (
        <CarteRepliable
          titre={t('enveloppes.sectionListe')}
          sousTitre={tn(objectifs.length, 'enveloppes.sousListe', 'enveloppes.sousListePl')}
          ouverteAuDebut
        >
          {objectifs.map((o) => {
            const regle = mensualiteObjectif(o);
            const pct = progressionEnveloppe(o);
            const actuel = typeof o.actuel === 'number' ? o.actuel : 0;
            const enCours = saisie?.type === 'enveloppe' && saisie.id === o.id ? saisie : null;
            const echeance = echeanceObjectif(o.echeance);
            return (
              <div key={o.id} className="env-bloc">
                <div className="env-tete">
                  <strong>{o.libelle}</strong>
                  <span className="small">
                    {euros(actuel)} / {euros(o.cible)}
                    {echeance === null ? '' : ` · ${texteEcheance(echeance)}`}
                  </span>
                  <button
                    type="button"
                    className="x-btn"
                    title={t('enveloppes.envModifDate')}
                    aria-label={`${t('enveloppes.envModifDate')} : ${o.libelle ?? ''}`}
                    onClick={() => {
                      ouvrir({ type: 'enveloppe', id: o.id, mode: 'date' });
                      setTexte(o.echeance ?? '');
                    }}
                  >
                    <Icone nom="crayon" taille={15} />
                  </button>
                </div>
                {regle ? (
                  <p className="small">{t('enveloppes.regleTrois', { m: euros(regle.parMois) })}</p>
                ) : null}
                <div
                  className="jauge-mini env-jauge"
                  role="progressbar"
                  aria-valuemin={0}
                  aria-valuemax={100}
                  aria-valuenow={pct}
                  aria-label={t('enveloppes.ariaProgression', { pct })}
                >
                  <div className="i" style={{ width: `${pct}%` }} />
                </div>
                <div className="row env-actions">
                  <button
                    type="button"
                    className="btn sm"
                    aria-expanded={enCours?.mode === 'ajout'}
                    onClick={() => ouvrir({ type: 'enveloppe', id: o.id, mode: 'ajout' })}
                  >
                    <Icone nom="plus" taille={14} /> {t('enveloppes.envAjouter')}
                  </button>
                  {actuel > 0 ? (
                    <button
                      type="button"
                      className="btn sm"
                      aria-expanded={enCours?.mode === 'retrait'}
                      onClick={() => ouvrir({ type: 'enveloppe', id: o.id, mode: 'retrait' })}
                    >
                      <Icone nom="moins" taille={14} /> {t('enveloppes.envRetirer')}
                    </button>
                  ) : null}
                  <button
                    type="button"
                    className="btn sm gho"
                    title={t('enveloppes.tipRetirer')}
                    aria-label={`${t('enveloppes.tipRetirer')} : ${o.libelle ?? ''}`}
                    onClick={async () => {
                      const ok = await confirmer(t('enveloppes.confirmRetirer', { x: o.libelle ?? '' }), {
                        titre: t('enveloppes.confirmTitre'),
                        ok: t('enveloppes.confirmOk'),
                        annuler: t('enveloppes.confirmAnnuler'),
                      });
                      if (ok) setObjectifs((liste) => liste.filter((x) => x?.id !== o.id));
                    }}
                  >
                    <Icone nom="corbeille" taille={15} />
                  </button>
                </div>
                {enCours
                  ? champMontant(
                      enCours.mode === 'date'
                        ? t('enveloppes.lblEcheance')
                        : t(enCours.mode === 'retrait' ? 'enveloppes.envRetirer' : 'enveloppes.envAjouter'),
                    )
                  : null}
              </div>
            );
          })}
        </CarteRepliable>
      ) : null}

      <CarteRepliable titre={t('enveloppes.titreCredit')} ouverteAuDebut>
        <SimulateurCredit dossier={dossier} annee={annee} mois={mois} />
        <p className="foot-note">
          <strong>{t('enveloppes.pieCreditTitre')}</strong> <TexteGras s={t('enveloppes.pieCredit')} />
        </p>
      </CarteRepliable>
    </div>
  );
}
