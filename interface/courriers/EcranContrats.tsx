// The contracts screen: one card per contract with its supplier, customer
// reference, invoices place and renewal date, a letter already addressed to the
// supplier, and the dialog that notes or edits a contract.

import { useId } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { TexteGras } from '../design/TexteGras';
import { aujourdhui } from '../modele/dates';
import './contrats.css';
import { intentionEcrire, libelleTypeContrat, personneContrat, typeContrat, typesContrat } from './contrats';
import { ChoixPersonne, lierChamps, personnesConcernees } from './ChampsFormulaire';
import { dateLongue } from './dettes';
import { useContrats, type EcranContratsProps, type FormulaireContrat } from './useContrats';

export function EcranContrats(props: EcranContratsProps) {
  const { t, tn, locale } = useLangue();
  const { dossier, ecrireCourrier, env } = props;
  const etat = useContrats(props);
  const auj = aujourdhui(env);
  const n = etat.contrats.length;

  return (
    <div className="ctr-ecran">
      <div className="banner info">
        <strong>{t('contrats.noteT')}</strong> <TexteGras s={t('contrats.note')} />
      </div>

      <div className="ctr-tete">
        <h2>
          {t('contrats.listeTitre')}{' '}
          <span className="n">{tn(n, 'contrats.listeCompte', 'contrats.listeComptePl')}</span>
        </h2>
        <button type="button" className="btn pri" onClick={etat.nouveau}>
          <Icone nom="plus" taille={16} /> {t('contrats.btnAjouterContrat')}
        </button>
      </div>

      {n === 0 ? (
        <div className="ctr-carte ctr-vide">
          <Icone nom="document" taille={26} />
          <div>
            <strong>{t('contrats.videTitre')}</strong>
            <p className="muted">{t('contrats.vide')}</p>
          </div>
        </div>
      ) : (
        <ul className="ctr-liste">
          {etat.contrats.map((c, i) => {
            const type = typeContrat(c.type);
            const libelle = libelleTypeContrat(t, c.type);
            const fournisseur = typeof c.fournisseur === 'string' ? c.fournisseur.trim() : '';
            const echeance = typeof c.echeance === 'string' ? c.echeance : '';
            const id = String(c.id ?? i);
            const nom = fournisseur ? `${libelle} (${fournisseur})` : libelle;
            return (
              <li key={id} className="ctr-carte">
                <div className="ctr-ligne">
                  <Icone nom={type.icone} taille={18} />
                  <strong>{libelle}</strong>
                  {fournisseur ? <span>· {fournisseur}</span> : null}
                  <span className="puce">{personneContrat(t, dossier.profil, c.personneId)}</span>
                  <span className="ctr-boutons">
                    <button
                      type="button"
                      className="btn sm"
                      title={t('contrats.btnEcrireTip')}
                      onClick={() => ecrireCourrier(intentionEcrire(c))}
                    >
                      <Icone nom="courriel" taille={14} /> {t('contrats.btnEcrire')}
                    </button>
                    <button
                      type="button"
                      className="btn sm gho"
                      title={t('contrats.tipModifier')}
                      aria-label={`${t('contrats.tipModifier')} : ${nom}`}
                      onClick={() => etat.modifier(id)}
                    >
                      <Icone nom="crayon" taille={15} />
                    </button>
                    <button
                      type="button"
                      className="btn sm gho"
                      title={t('contrats.tipRetirer')}
                      aria-label={`${t('contrats.tipRetirer')} : ${nom}`}
                      onClick={() => void etat.retirer(id)}
                    >
                      <Icone nom="corbeille" taille={15} />
                    </button>
                  </span>
                </div>
                <div className="ctr-details">
                  <span>
                    {t('contrats.lblRef')} <strong>{String(c.refClient ?? '') || '—'}</strong>
                  </span>
                  {c.ouFactures ? (
                    <span>
                      {t('contrats.lblFactures')} {String(c.ouFactures)}
                    </span>
                  ) : null}
                  {echeance ? (
                    <span>
                      {t('contrats.lblEcheance')} <strong>{dateLongue(echeance, locale)}</strong>
                      {echeance < auj ? <span className="pill bad">{t('contrats.pillPassee')}</span> : null}
                    </span>
                  ) : null}
                </div>
                {c.note ? (
                  <div className="ctr-note">
                    <Icone nom="info" taille={14} /> {String(c.note)}
                  </div>
                ) : null}
                {echeance ? (
                  <label className="ctr-case">
                    <input
                      type="checkbox"
                      checked={c.rappel === true}
                      onChange={(ev) => etat.rappel(id, ev.target.checked)}
                    />
                    {t('contrats.chkRappelCarte')}
                  </label>
                ) : null}
              </li>
            );
          })}
        </ul>
      )}

      {etat.form ? (
        <DialogueContrat
          form={etat.form}
          enEdition={etat.idEdition !== null}
          personnes={personnesConcernees(dossier.profil, t)}
          changer={etat.changer}
          onEnregistrer={etat.enregistrer}
          onFermer={etat.fermer}
        />
      ) : null}
    </div>
  );
}

interface DialogueContratProps {
  form: FormulaireContrat;
  enEdition: boolean;
  personnes: { id: string; libelle: string }[];
  changer: (modifs: Partial<FormulaireContrat>) => void;
  onEnregistrer: () => void;
  onFermer: () => void;
}

function DialogueContrat({
  form,
  enEdition,
  personnes,
  changer,
  onEnregistrer,
  onFermer,
}: DialogueContratProps) {
  const { t } = useLangue();
  const id = useId();
  const champ = lierChamps(form, changer, id);
  const pied = (
    <>
      <button type="button" className="btn gho" onClick={onFermer}>
        {t('contrats.btnAnnuler')}
      </button>
      <button type="submit" form={`${id}-form`} className="btn pri">
        {t(enEdition ? 'contrats.btnEnregistrer' : 'contrats.btnAjouter')}
      </button>
    </>
  );
  return (
    <Modale
      titre={t(enEdition ? 'contrats.dlgTitreModif' : 'contrats.dlgTitre')}
      sousTitre={t('contrats.dlgSous')}
      onFermer={onFermer}
      largeur={620}
      pied={pied}
    >
      <form
        id={`${id}-form`}
        className="ctr-form"
        onSubmit={(ev) => {
          ev.preventDefault();
          onEnregistrer();
        }}
      >
        <label className="fld" htmlFor={`${id}-type`}>
          <span>{t('contrats.fldType')}</span>
          <select {...champ('type')}>
            {typesContrat.map((ty) => (
              <option key={ty.cle} value={ty.cle}>
                {libelleTypeContrat(t, ty.cle)}
              </option>
            ))}
          </select>
        </label>
        <label className="fld" htmlFor={`${id}-fournisseur`}>
          <span>{t('contrats.fldFournisseur')}</span>
          <input type="text" placeholder={t('contrats.phFournisseur')} {...champ('fournisseur')} />
        </label>
        <label className="fld" htmlFor={`${id}-refClient`}>
          <span>{t('contrats.fldRef')}</span>
          <input type="text" autoComplete="off" {...champ('refClient')} />
        </label>
        {/* The reminder belongs to the date: both share one cell. */}
        <div className="ctr-echeance">
          <label className="fld" htmlFor={`${id}-echeance`}>
            <span>
              {t('contrats.fldEcheance')} <span className="muted">{t('contrats.optionnel')}</span>
            </span>
            <input type="date" {...champ('echeance')} />
          </label>
          <label className="ctr-case" title={t('contrats.chkRappelTip')}>
            <input
              type="checkbox"
              checked={form.rappel}
              onChange={(ev) => changer({ rappel: ev.target.checked })}
            />
            {t('contrats.chkRappel')}
          </label>
        </div>
        <label className="fld" htmlFor={`${id}-ouFactures`}>
          <span>{t('contrats.fldFactures')}</span>
          <input type="text" placeholder={t('contrats.phFactures')} {...champ('ouFactures')} />
        </label>
        <ChoixPersonne
          libelle={t('contrats.fldConcerne')}
          personnes={personnes}
          champ={champ('personneId')}
        />
        <label className="fld ctr-large" htmlFor={`${id}-note`}>
          <span>{t('contrats.fldNote')}</span>
          <input type="text" placeholder={t('contrats.phNote')} {...champ('note')} />
        </label>
      </form>
      <div className="foot-note">{t('contrats.dlgNote')}</div>
    </Modale>
  );
}
