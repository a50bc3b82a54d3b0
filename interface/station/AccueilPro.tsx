import { useState, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import type { IdEcran, Modificateur } from '../services/contexteEcran';
import { Icone } from '../design/Icone';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { compteursPro, evenementsAgenda, prochainsEvenements, type EvenementAgenda } from './dossierPro';
import './station.css';

export interface AccueilProProps {
  /** The workspace record. */
  dossier: Dossier;
  /** Real records not archived. */
  nbSuivis: number;
  setOnglet: (id: IdEcran) => void;
  setProprietaire: Modificateur<string | null>;
  /** Leaves the workspace for the station. */
  onQuitter: () => void;
  /** Real records whose archive is due today. */
  nbEcheances: number;
  /** Leaves the workspace and opens the station's archives drawer. */
  onVoirArchives: () => void;
  /** The workspace's calendar events (default: its calendar's). */
  evenements?: () => readonly EvenementAgenda[];
  env?: Environnement;
}

function Tuile({
  icone,
  couleur,
  valeur,
  libelle,
  onClick,
}: {
  icone: string;
  couleur: string;
  valeur: ReactNode;
  libelle: string;
  onClick: () => void;
}) {
  return (
    <button type="button" className="st-tuile" onClick={onClick}>
      <span
        className="st-tuile-icone"
        style={{ color: couleur, background: `color-mix(in srgb, ${couleur} 12%, white)` }}
      >
        <Icone nom={icone} taille={20} />
      </span>
      <span className="st-tuile-valeur">{valeur}</span>
      <span className="st-tuile-libelle">{libelle}</span>
    </button>
  );
}

/** The workspace home: whose it is, the figures, the agenda and the shortcuts. */
export function AccueilPro({
  dossier,
  nbSuivis,
  setOnglet,
  setProprietaire,
  onQuitter,
  nbEcheances,
  onVoirArchives,
  evenements,
  env,
}: AccueilProProps) {
  const { t } = useLangue();
  const [proprietaire, setSaisie] = useState(dossier.proprietaire ?? '');
  const [deplie, setDeplie] = useState(false);
  const aVenir = prochainsEvenements(evenements ?? (() => evenementsAgenda(dossier, t, env)), Infinity, env);
  const c = compteursPro(dossier, aVenir, env);
  const premiers = aVenir.slice(0, 5);
  return (
    <div className="st-station st-pro">
      <section className="card">
        <h1 className="titre-page">
          {t('proLume.titre')}{' '}
          <span className="pt-info" tabIndex={0} title={t('proLume.info')} aria-label={t('proLume.info')}>
            !
          </span>
        </h1>
        <label className="fld st-proprietaire">
          <span>{t('proLume.proprietaireTitre')}</span>
          <input
            type="text"
            value={proprietaire}
            placeholder={t('proLume.proprietairePh')}
            onChange={(e) => setSaisie(e.target.value)}
            onBlur={() => {
              const propre = proprietaire.trim();
              setProprietaire(propre === '' ? null : propre);
            }}
          />
        </label>
      </section>

      <div className="st-tuiles">
        <Tuile
          icone="dossier"
          couleur="#1b5078"
          valeur={nbSuivis}
          libelle={t('proLume.indSuivis')}
          onClick={onQuitter}
        />
        <Tuile
          icone="calendrier"
          couleur="#059669"
          valeur={`${c.rdv}${c.rdvPlus ? '+' : ''}`}
          libelle={t('proLume.indRdv')}
          onClick={() => setOnglet('calendrier')}
        />
        <Tuile
          icone="document"
          couleur="#b45309"
          valeur={c.documents}
          libelle={t('proLume.indDocs')}
          onClick={() => setOnglet('documents')}
        />
        <Tuile
          icone="famille"
          couleur="#475569"
          valeur={c.contacts}
          libelle={t('proLume.indContacts')}
          onClick={() => setOnglet('as')}
        />
        <Tuile
          icone="dossier"
          couleur="#d97706"
          valeur={nbEcheances}
          libelle={t('archLume.indEcheance')}
          onClick={onVoirArchives}
        />
      </div>

      <section className="card st-agenda">
        <div className="st-agenda-tete st-agenda-pro">
          <button
            type="button"
            className={'st-fleche' + (deplie ? ' ouverte' : '')}
            aria-expanded={deplie}
            aria-label={t('proLume.agendaDeplier')}
            title={t('proLume.agendaDeplier')}
            onClick={() => setDeplie((d) => !d)}
          />
          <strong>{t('proLume.agendaTitre')}</strong>
          <span className={'st-pilule-jour' + (c.aujourdhui > 0 ? ' occupe' : '')}>
            {c.aujourdhui > 0
              ? t('proLume.agendaAujourdhui', { n: c.aujourdhui })
              : t('proLume.agendaAucunAujourdhui')}
          </span>
          <button type="button" className="btn sm" onClick={() => setOnglet('calendrier')}>
            {t('proLume.agendaOuvrir')}
          </button>
        </div>
        {deplie ? (
          premiers.length === 0 ? (
            <p className="st-note">{t('proLume.agendaVide')}</p>
          ) : (
            <ul className="st-agenda-lignes">
              {premiers.map((e) => (
                <li key={e.id}>
                  <span className="mono">{`${e.date.slice(8, 10)}/${e.date.slice(5, 7)}`}</span>
                  <span className="st-fort">{e.titre}</span>
                  {e.sousTitre ? <span className="st-note">{e.sousTitre}</span> : null}
                </li>
              ))}
            </ul>
          )
        ) : null}
      </section>

      <section className="card st-raccourcis">
        <button type="button" className="btn" onClick={() => setOnglet('documents')}>
          <Icone nom="document" taille={14} /> {t('proLume.rangerDoc')}
        </button>
        <button type="button" className="btn" onClick={() => setOnglet('as')}>
          <Icone nom="famille" taille={14} /> {t('proLume.voirContacts')}
        </button>
        <button type="button" className="btn" onClick={() => setOnglet('organismes')}>
          <Icone nom="institution" taille={14} /> {t('proLume.voirOrganismes')}
        </button>
      </section>
    </div>
  );
}
