import { useId, type KeyboardEvent, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteGras } from '../design/TexteGras';
import { postesCharges } from '../modele/charges';
import { situationsFr } from '../modele/foyer';
import { couleurCategorie } from '../modele/statut';
import type { Dossier } from '../modele/types';
import {
  civilites,
  construireDossier,
  contactsParDefaut,
  type FormAssistant,
  type Personne,
} from './assistant';
import { useAssistant, type Etape } from './useAssistant';
import './station.css';

export interface AssistantNouveauDossierProps {
  /** Receives the new record, not yet normalised: the frame normalises, identifies, saves and opens it. */
  onCreer: (dossier: Dossier) => void;
  onAnnuler: () => void;
}

const titresEtapes: Record<Etape, string> = {
  1: 'onbLume.etVousFoyer',
  2: 'onbLume.etSalaire',
  3: 'onbLume.etCharges',
  4: 'onbLume.etOrganismes',
};

type ChampPersonne = keyof Personne;

function Pilules({
  options,
  valeur,
  onChoix,
  label,
}: {
  options: readonly { valeur: string; libelle: string }[];
  valeur: string | null;
  onChoix: (v: string | null) => void;
  label: string;
}) {
  return (
    <div className="st-pilules" role="group" aria-label={label}>
      {options.map((o) => (
        <button
          key={o.valeur}
          type="button"
          className={'chip' + (valeur === o.valeur ? ' sel' : '')}
          aria-pressed={valeur === o.valeur}
          onClick={() => onChoix(valeur === o.valeur ? null : o.valeur)}
        >
          {o.libelle}
        </button>
      ))}
    </div>
  );
}

function Champ({
  label,
  valeur,
  onChange,
  onQuitter,
  type = 'text',
  placeholder,
  large,
}: {
  label: string;
  valeur: string;
  onChange: (v: string) => void;
  onQuitter?: (v: string) => void;
  type?: string;
  placeholder?: string;
  large?: boolean;
}) {
  const id = useId();
  return (
    <label className={'fld' + (large ? ' st-large' : '')} htmlFor={id}>
      <span>{label}</span>
      <input
        id={id}
        type={type}
        value={valeur}
        placeholder={placeholder}
        onChange={(e) => onChange(e.target.value)}
        onBlur={onQuitter ? (e) => onQuitter(e.target.value) : undefined}
        {...(type === 'number' ? { min: 0, step: 0.01 } : {})}
      />
    </label>
  );
}

/** Name, first name, birth date, phone, address and e-mail of one person, two by two. */
function ChampsPersonne({
  champ,
  nom,
  adresse,
}: {
  champ: (c: ChampPersonne, label: string, type?: string) => ReactNode;
  nom: string;
  adresse: string;
}) {
  const { t } = useLangue();
  return (
    <>
      <div className="fld-duo">
        {champ('nom', nom)}
        {champ('prenom', t('onbLume.lblPrenom'))}
      </div>
      <div className="fld-duo">
        {champ('naissance', t('onbLume.lblNaissanceOpt'), 'date')}
        {champ('tel', t('onbLume.lblTelOpt'), 'tel')}
      </div>
      <div className="fld-duo">
        {champ('adresse', adresse)}
        {champ('email', t('onbLume.lblEmailOpt'), 'email')}
      </div>
    </>
  );
}

/** Creating a record in four optional steps. */
export function AssistantNouveauDossier({ onCreer, onAnnuler }: AssistantNouveauDossierProps) {
  const { t } = useLangue();
  const a = useAssistant();
  const { form, etape } = a;
  const civs = civilites.map((c) => ({ valeur: c.valeur, libelle: t(c.cle) }));

  const creer = () => onCreer(construireDossier(form) as unknown as Dossier);
  const suivant = () => (etape < 4 ? a.setEtape((etape + 1) as Etape) : creer());
  const clavier = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key !== 'Enter' || e.defaultPrevented) return;
    const cible = e.target as HTMLElement;
    if (cible.tagName === 'TEXTAREA' || cible.tagName === 'BUTTON') return;
    e.preventDefault();
    suivant();
  };

  /** The identity fields of the holder ("") or of the second person ("a2"). */
  const identite = (prefixe: '' | 'a2') => {
    const cle = (champ: ChampPersonne) => (prefixe ? `a2${champ}` : champ) as keyof FormAssistant & string;
    const valeur = (champ: ChampPersonne) => form[cle(champ)] as string;
    const champ = (c: ChampPersonne, label: string, type = 'text') => (
      <Champ
        label={label}
        type={type}
        valeur={valeur(c)}
        onChange={(v) => a.changer(cle(c), v as never)}
        onQuitter={(v) => a.changer(cle(c), a.nettoyer(c, v) as never)}
      />
    );
    return (
      <>
        <Pilules
          label={t('onbLume.lblCiviliteOpt')}
          options={civs}
          valeur={valeur('civilite') || null}
          onChoix={(v) => a.changer(cle('civilite'), (v ?? '') as never)}
        />
        <ChampsPersonne champ={champ} nom={t('onbLume.lblNom')} adresse={t('onbLume.lblAdresseOpt')} />
      </>
    );
  };

  const nomPersonne = (prenom: string, nom: string, defaut: string) => `${prenom} ${nom}`.trim() || defaut;

  return (
    <div className="st-station st-assistant" onKeyDown={clavier}>
      <div className="card">
        <h1 className="titre-page">
          {t('onbLume.titre')}{' '}
          <span className="st-sous-etape">
            {t('onbLume.sousTitreEtape', { n: etape, titre: t(titresEtapes[etape]) })}
          </span>
        </h1>
        <div className="st-progression" aria-hidden="true">
          {[1, 2, 3, 4].map((n) => (
            <span key={n} className={n <= etape ? 'allume' : ''} />
          ))}
        </div>

        {etape === 1 ? (
          <div className="st-etape">
            <h2>{t('onbLume.ghEtatCivil')}</h2>
            {identite('')}
            <Champ
              large
              label={t('onbLume.lblRefOpt')}
              placeholder={t('onbLume.phRef')}
              valeur={form.refDossier}
              onChange={(v) => a.changer('refDossier', v)}
              onQuitter={(v) => a.changer('refDossier', a.nettoyer('refDossier', v))}
            />
            <p className="st-note">{t('onbLume.noteRef')}</p>

            <h2>{t('onbLume.ghSituation')}</h2>
            <Pilules
              label={t('onbLume.ghSituation')}
              options={situationsFr.map(([valeur, , cleDico]) => ({ valeur, libelle: t(cleDico) }))}
              valeur={form.situation}
              onChoix={(v) => a.changer('situation', v)}
            />

            <h2>{t('onbLume.ghPersonne2')}</h2>
            {form.avecAdulte2 ? (
              <>
                {identite('a2')}
                <button type="button" className="btn gho sm" onClick={() => a.changer('avecAdulte2', false)}>
                  {t('onbLume.btnRetirerP2')}
                </button>
              </>
            ) : (
              <button type="button" className="btn sm" onClick={() => a.changer('avecAdulte2', true)}>
                <Icone nom="plus" taille={12} /> {t('onbLume.btnAjouterP2')}
              </button>
            )}

            <h2>{t('onbLume.ghEnfants')}</h2>
            {form.enfants.map((e, i) => {
              const champ = (c: ChampPersonne, label: string, type = 'text') => (
                <Champ
                  label={label}
                  type={type}
                  valeur={e[c]}
                  onChange={(v) => a.changerEnfant(i, c, v)}
                  onQuitter={(v) => a.changerEnfant(i, c, a.nettoyer(c, v))}
                />
              );
              return (
                <fieldset key={i} className="st-enfant">
                  <legend>{t('onbLume.nomEnfantDefaut', { n: i + 1 })}</legend>
                  <Pilules
                    label={t('onbLume.lblCiviliteOpt')}
                    options={civs}
                    valeur={e.civilite || null}
                    onChoix={(v) => a.changerEnfant(i, 'civilite', v ?? '')}
                  />
                  <ChampsPersonne
                    champ={champ}
                    nom={t('onbLume.lblNomOpt')}
                    adresse={`${t('onbLume.lblAdresseOpt')} ${t('onbLume.noteAdresseEnfant')}`}
                  />
                  <button type="button" className="btn gho sm" onClick={() => a.retirerEnfant(i)}>
                    {t('onbLume.btnRetirerEnfant')}
                  </button>
                </fieldset>
              );
            })}
            <button type="button" className="btn sm" onClick={a.ajouterEnfant}>
              <Icone nom="plus" taille={12} /> {t('onbLume.btnAjouterEnfant')}
            </button>
            <p className="st-note">{t('onbLume.noteEnfants')}</p>
          </div>
        ) : null}

        {etape === 2 ? (
          <div className="st-etape">
            <p>
              <TexteGras s={t('onbLume.introSalaire')} />
            </p>
            <Champ
              type="number"
              label={t('onbLume.lblSalaire', {
                nom: nomPersonne(form.prenom, form.nom, t('onbLume.nomP1Defaut')),
              })}
              valeur={form.netAttendu1}
              onChange={(v) => a.changer('netAttendu1', v)}
            />
            {form.avecAdulte2 ? (
              <Champ
                type="number"
                label={t('onbLume.lblSalaire', {
                  nom: nomPersonne(form.a2prenom, form.a2nom, t('onbLume.nomP2Defaut')),
                })}
                valeur={form.netAttendu2}
                onChange={(v) => a.changer('netAttendu2', v)}
              />
            ) : null}
            {form.enfants.map((e, i) => (
              <Champ
                key={i}
                type="number"
                label={t('onbLume.lblSalaire', {
                  nom: nomPersonne(e.prenom, e.nom, t('onbLume.nomEnfantDefaut', { n: i + 1 })),
                })}
                valeur={e.netAttendu}
                onChange={(v) => a.changerEnfant(i, 'netAttendu', v)}
              />
            ))}
          </div>
        ) : null}

        {etape === 3 ? (
          <div className="st-etape">
            <p>{t('onbLume.introCharges')}</p>
            <div className="st-charges">
              {postesCharges.map((p) => (
                <ChargeAssistant
                  key={p.cle}
                  cle={p.cle}
                  libelle={p.libelle}
                  valeur={form.charges[p.cle] ?? ''}
                  onChange={(v) => a.changer('charges', { ...form.charges, [p.cle]: v })}
                />
              ))}
            </div>
          </div>
        ) : null}

        {etape === 4 ? (
          <div className="st-etape">
            <p>{t('onbLume.introOrganismes')}</p>
            <div className="st-pilules" role="group" aria-label={t('onbLume.etOrganismes')}>
              {contactsParDefaut().map((c) => (
                <button
                  key={c.cle}
                  type="button"
                  className={'chip' + (form.orgs[c.cle] ? ' sel' : '')}
                  aria-pressed={form.orgs[c.cle]}
                  onClick={() => a.changer('orgs', { ...form.orgs, [c.cle]: !form.orgs[c.cle] })}
                >
                  {form.orgs[c.cle] ? <Icone nom="coche" taille={12} /> : null} {t(c.cleLibelle)}
                </button>
              ))}
            </div>
          </div>
        ) : null}

        <div className="st-assistant-pied">
          {etape === 1 ? (
            <>
              <button type="button" className="btn" onClick={onAnnuler}>
                {t('onbLume.btnAnnuler')}
              </button>
              <button type="button" className="btn gho sm" title={t('onbLume.tipPasser')} onClick={creer}>
                {t('onbLume.btnPasser')}
              </button>
            </>
          ) : (
            <button type="button" className="btn" onClick={() => a.setEtape((etape - 1) as Etape)}>
              {t('onbLume.btnRetour')}
            </button>
          )}
          <span className="st-espace" />
          <button type="button" className="btn pri" onClick={suivant}>
            {etape < 4 ? t('onbLume.btnContinuer') : t('onbLume.btnCreer')}
          </button>
        </div>
      </div>
    </div>
  );
}

function ChargeAssistant({
  cle,
  libelle,
  valeur,
  onChange,
}: {
  cle: string;
  libelle: string;
  valeur: string;
  onChange: (v: string) => void;
}) {
  const { t } = useLangue();
  const id = useId();
  const traduit = t(`poste.${cle}`);
  return (
    <label className="st-charge" htmlFor={id}>
      <Icone nom={`budget_${cle}`} taille={20} couleur={couleurCategorie(cle)} />
      <span className="st-charge-libelle">{traduit && traduit !== `poste.${cle}` ? traduit : libelle}</span>
      <span className="st-charge-montant">
        <input
          id={id}
          type="number"
          min={0}
          step={0.01}
          value={valeur}
          onChange={(e) => onChange(e.target.value)}
        />{' '}
        €
      </span>
    </label>
  );
}
