// The debts screen: each debt with its progress and its schedule of instalments to
// tick, and the assistant that sizes a new plan against the household's average
// rest-to-live and can write the agreement into a dated note.

import { useId } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteGras } from '../design/TexteGras';
import { formaterEuros, formaterEurosCentimes } from '../modele/montants';
import type { Inconnu } from '../modele/types';
import { ChoixPersonne, lierChamps, personnesConcernees } from './ChampsFormulaire';
import './dettes.css';
import { dateLongue, echeancierDe, nombreMensualites, refusPlan, restantDu } from './dettes';
import { estSoldee, personneDette, progressionDette, resumeDette } from './suiviDettes';
import { useDettes, type EcranDettesProps, type FormulaireAssistant } from './useDettes';

export function EcranDettes(props: EcranDettesProps) {
  const { t, locale } = useLangue();
  const { dossier } = props;
  const etat = useDettes(props);
  const profil = dossier.profil;

  return (
    <div className="det-ecran">
      <h2 className="det-tete">
        {t('dettes.titre')} <span className="det-tete-sous">{t('dettes.sousTitre')}</span>
      </h2>

      {etat.dettes.length === 0 ? (
        <div className="card det-vide">
          <Icone nom="poignee" taille={26} />
          <div>
            <p>
              <TexteGras s={t('dettes.videTitre')} />
            </p>
            <p className="muted">{t('dettes.vide')}</p>
          </div>
        </div>
      ) : (
        <ul className="det-liste">
          {etat.dettes.map(({ dette, position }) => {
            const soldee = estSoldee(dette);
            const echeancier = echeancierDe(dette);
            const creancier = String(dette.creancier ?? '') || t('dettes.creancierDefaut');
            return (
              <li key={String(dette.id ?? position)} className={'card det-carte' + (soldee ? ' soldee' : '')}>
                <div className="det-ligne">
                  <strong className="det-creancier">{creancier}</strong>
                  <span className="puce">{personneDette(t, profil, dette.personneId)}</span>
                  <span className={'pill ' + (soldee ? 'ok' : 'warn')}>
                    {soldee
                      ? t('dettes.pillSoldee', { date: dateLongue(dette.cloture, locale) })
                      : t('dettes.pillRestant', { x: formaterEurosCentimes(restantDu(dette)) })}
                  </span>
                  <button
                    type="button"
                    className="btn sm gho det-retirer"
                    title={t('dettes.tipRetirer')}
                    aria-label={`${t('dettes.tipRetirer')} : ${creancier}`}
                    onClick={() => void etat.retirer(String(dette.id))}
                  >
                    <Icone nom="corbeille" taille={15} />
                  </button>
                </div>
                <div className="det-resume">{resumeDette(t, dette, profil, locale)}</div>
                <div
                  className="det-barre"
                  role="progressbar"
                  aria-label={creancier}
                  aria-valuemin={0}
                  aria-valuemax={100}
                  aria-valuenow={progressionDette(dette)}
                >
                  <div className="det-barre-i" style={{ width: `${progressionDette(dette)}%` }} />
                </div>
                <details className="dep-int det-echeancier" open={!soldee}>
                  <summary>
                    <span className="chev" aria-hidden="true" />
                    {t('dettes.echeancierTitre')}
                  </summary>
                  <ul className="dep-corps det-mensualites">
                    {echeancier.map((m, i) => {
                      const ligne = (m ?? {}) as Inconnu;
                      const paye = ligne.fait === true;
                      const date = dateLongue(ligne.date, locale);
                      return (
                        <li key={i} className={paye ? 'payee' : undefined}>
                          <span className="det-date">{date}</span>
                          <span className="det-montant">{formaterEurosCentimes(ligne.montant)}</span>
                          <button
                            type="button"
                            className={'btn sm' + (paye ? ' gho' : '')}
                            aria-label={`${paye ? t('dettes.btnNonPayee') : t('dettes.btnPayee')} : ${date}`}
                            onClick={() => etat.basculer(String(dette.id), i)}
                          >
                            {paye ? <Icone nom="annuler" taille={14} /> : null}{' '}
                            {paye ? t('dettes.btnNonPayee') : t('dettes.btnPayee')}
                          </button>
                        </li>
                      );
                    })}
                  </ul>
                </details>
              </li>
            );
          })}
        </ul>
      )}

      {etat.assistant ? (
        <Assistant
          form={etat.assistant}
          personnes={personnesConcernees(profil, t)}
          moyennes={etat.moyennes}
          pasDeMoisTermine={etat.pasDeMoisTermine}
          changer={etat.changer}
          onCreer={() => void etat.creer()}
          onAnnuler={etat.fermer}
        />
      ) : (
        <button type="button" className="btn-dash" onClick={etat.ouvrir}>
          <Icone nom="plus" taille={16} /> {t('dettes.btnPoser')}
        </button>
      )}
    </div>
  );
}

interface AssistantProps {
  form: FormulaireAssistant;
  personnes: { id: string; libelle: string }[];
  moyennes: { rav: number; ressources: number; charges: number } | null;
  pasDeMoisTermine: boolean;
  changer: (modifs: Partial<FormulaireAssistant>) => void;
  onCreer: () => void;
  onAnnuler: () => void;
}

function Assistant({
  form,
  personnes,
  moyennes,
  pasDeMoisTermine,
  changer,
  onCreer,
  onAnnuler,
}: AssistantProps) {
  const { t } = useLangue();
  const id = useId();
  const total = Number(form.montant);
  const mensualite = Number(form.mensualite);
  const n = nombreMensualites(total, mensualite);
  const refus = refusPlan(total, mensualite, t);
  const euros = (x: number) => formaterEuros(x, true);
  const champ = lierChamps(form, changer, id);

  return (
    <form
      className="card det-assistant"
      aria-labelledby={`${id}-titre`}
      onSubmit={(ev) => {
        ev.preventDefault();
        onCreer();
      }}
    >
      <h2 id={`${id}-titre`}>
        {t('dettes.assistantTitre')} <span className="det-tete-sous">{t('dettes.assistantSous')}</span>
      </h2>
      <div className="det-champs">
        <label className="fld det-large" htmlFor={`${id}-creancier`}>
          <span>{t('dettes.fldCreancier')}</span>
          <input type="text" placeholder={t('dettes.phCreancier')} {...champ('creancier')} />
        </label>
        <label className="fld" htmlFor={`${id}-montant`}>
          <span>{t('dettes.fldTotal')}</span>
          <input type="number" min={0} step={0.01} inputMode="decimal" {...champ('montant')} />
        </label>
        <label className="fld" htmlFor={`${id}-mensualite`}>
          <span>{t('dettes.fldMensualite')}</span>
          <input type="number" min={0} step={0.01} inputMode="decimal" {...champ('mensualite')} />
        </label>
        <label className="fld" htmlFor={`${id}-premiere`}>
          <span>{t('dettes.fldPremiere')}</span>
          <input type="date" {...champ('premiere')} />
        </label>
        <ChoixPersonne libelle={t('dettes.fldPorteur')} personnes={personnes} champ={champ('personneId')} />
      </div>

      <div className="det-regle" aria-live="polite">
        {moyennes ? (
          <p>
            <TexteGras
              s={t('dettes.moyennes', {
                rav: euros(moyennes.rav),
                charges: euros(moyennes.charges),
                ressources: euros(moyennes.ressources),
              })}
            />
          </p>
        ) : pasDeMoisTermine ? (
          <p className="muted">{t('dettes.pasDeMoisTermine')}</p>
        ) : null}
        {moyennes ? (
          refus ? (
            <div className="banner warn" role="alert">
              {refus}
            </div>
          ) : n > 0 ? (
            <>
              <p>
                <TexteGras
                  s={t('dettes.regleTrois', {
                    m: euros(mensualite),
                    n,
                    apres: euros(moyennes.rav - mensualite),
                  })}
                />
              </p>
              {moyennes.rav - mensualite < 0 ? (
                <div className="banner warn">
                  <TexteGras s={t('dettes.alerteDeficit')} />
                </div>
              ) : null}
            </>
          ) : (
            <p className="muted">{t('dettes.regleTroisVide')}</p>
          )
        ) : refus ? (
          <div className="banner warn" role="alert">
            {refus}
          </div>
        ) : null}
      </div>

      <label className="det-case">
        <input
          type="checkbox"
          checked={form.consigner}
          onChange={(ev) => changer({ consigner: ev.target.checked })}
        />
        <span>
          <TexteGras s={t('dettes.chkConsigner')} />
        </span>
      </label>
      <div className="det-actions">
        <button type="submit" className="btn pri">
          {t('dettes.btnCreer')}
        </button>
        <button type="button" className="btn gho" onClick={onAnnuler}>
          {t('dettes.btnAnnuler')}
        </button>
      </div>
      <div className="foot-note">{t('dettes.assistantNote')}</div>
    </form>
  );
}
