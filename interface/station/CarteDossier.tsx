import { memo, type MouseEvent } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Dossier } from '../modele/types';
import { archiveEchue, dateFrancaise, jusquaArchive } from './archives';
import type { ResumeCarte, TextesCarte } from './carte';
import { couleursNiveaux, grisDrapeau, textesNiveau, type DrapeauPerso, type Pose } from './drapeaux';
import { GlypheDrapeau } from './GlypheDrapeau';
import type { Trouvaille } from './recherche';

export interface CarteDossierProps {
  dossier: Dossier;
  /** The card summary, computed once per revision by the station. */
  resume: ResumeCarte | null;
  /** Its texts, composed once per revision and summary by the station. */
  textes: TextesCarte;
  // Given the record, not its place: a card stays as it is when records before it go.
  onOuvrir: (dossier: Dossier) => void;
  onRenommer: (dossier: Dossier) => void;
  onSupprimer: (dossier: Dossier, demo: boolean) => void;
  demo: boolean;
  /** The record's key among the flags; null when it cannot be flagged. */
  cle: string | null;
  /** Its marks (level and personal flag). */
  pose: Pose | undefined;
  onCyclerNiveau?: (cle: string) => void;
  /** Whether the record can be flagged: it has a key and a flags model exists. */
  marquable: boolean;
  onArchiver?: (dossier: Dossier) => void;
  archive: boolean;
  /** How the search found it. */
  trouve: Trouvaille | null;
  perso: DrapeauPerso | null;
  onClicPerso?: (cle: string) => void;
  onRessortir?: (dossier: Dossier) => void;
  /** Today, YYYY-MM-DD, and now (for the marks' age). */
  jour: string;
  maintenant: Date;
}

// A fixed alignment spares each icon of every card from measuring its surroundings.
const alignement = { verticalAlign: '-3px' } as const;

function sansOuvrir(action: () => void) {
  return (e: MouseEvent) => {
    e.stopPropagation();
    action();
  };
}

/** One record of the station: a card that opens it, with its small actions and its flags. */
export const CarteDossier = memo(function CarteDossier(props: CarteDossierProps) {
  const { t } = useLangue();
  const { dossier, resume, textes, demo, archive, pose, perso, cle, marquable, trouve } = props;
  const { nom, avatar, contexte } = textes;
  const niveau = pose?.n ?? 0;
  const echue = archive && archiveEchue(dossier, props.jour);
  const jusqua = archive ? jusquaArchive(dossier) : null;
  const niveauTextes = textesNiveau(pose, t, props.maintenant);

  return (
    <div className="st-carte-bloc">
      {/* The record's name is the button that opens it; it stretches over the whole
          card (station.css), under the small actions, so that the card is no button
          holding buttons. */}
      <div className={'st-carte' + (demo ? ' demo' : '') + (archive ? ' archivee' : '')}>
        {niveau ? (
          <span
            className={'st-bande-niveau' + (niveau === 2 ? ' pleine' : '')}
            style={{ background: couleursNiveaux[niveau] }}
            aria-hidden="true"
          />
        ) : null}
        {perso ? (
          <span className="st-bande-perso" style={{ background: perso.couleur }} aria-hidden="true" />
        ) : null}
        {demo ? (
          <span className="st-badge-demo">
            {t(dossier.consultation === true ? 'chrome.consultation' : 'station.badgeDemo')}
          </span>
        ) : null}
        <div className="st-carte-tete">
          <span
            className="st-avatar"
            style={{
              background: avatar.fond,
              color: avatar.encre,
              boxShadow: `0 4px 10px color-mix(in srgb, ${avatar.encre} 20%, transparent)`,
            }}
            aria-hidden="true"
          >
            {avatar.lettre}
          </span>
          <div className="st-carte-noms">
            <button
              type="button"
              className="st-carte-nom"
              aria-label={textes.ariaOuvrir}
              onClick={() => props.onOuvrir(dossier)}
            >
              {nom}
            </button>
            {contexte ? <div className="st-carte-contexte">{contexte}</div> : null}
            {trouve?.par === 'ref' ? (
              <div className="st-trouve">
                {trouve.organisme
                  ? t('station.trouveParRefOrg', { ref: trouve.ref, nom: trouve.organisme })
                  : t('station.trouveParRef', { ref: trouve.ref })}
              </div>
            ) : null}
          </div>
        </div>
        <div className="st-actions">
          {!archive ? (
            <button
              type="button"
              className="st-action"
              title={t('station.tipModifier')}
              aria-label={textes.ariaModifier}
              onClick={sansOuvrir(() => props.onRenommer(dossier))}
            >
              <Icone nom="crayon" taille={14} style={alignement} />
            </button>
          ) : null}
          {!archive && !demo && props.onArchiver ? (
            <button
              type="button"
              className="st-action"
              title={textes.tipArchiver}
              aria-label={textes.ariaArchiver}
              onClick={sansOuvrir(() => props.onArchiver?.(dossier))}
            >
              <Icone nom="dossier" taille={14} style={alignement} />
            </button>
          ) : null}
          {archive && props.onRessortir ? (
            <button
              type="button"
              className="st-action"
              title={textes.tipRemettre}
              aria-label={textes.ariaRemettre}
              onClick={sansOuvrir(() => props.onRessortir?.(dossier))}
            >
              <Icone nom="desarchiver" taille={14} style={alignement} />
            </button>
          ) : null}
          <button
            type="button"
            className="st-action"
            title={textes.tipSupprimer}
            aria-label={textes.ariaSupprimer}
            onClick={sansOuvrir(() => props.onSupprimer(dossier, demo))}
          >
            <Icone nom="corbeille" taille={14} style={alignement} />
          </button>
          {marquable && cle ? (
            <span className="st-drapeaux">
              <button
                type="button"
                className="st-action st-niveau"
                title={niveauTextes.titre}
                aria-label={niveauTextes.aria}
                onClick={sansOuvrir(() => props.onCyclerNiveau?.(cle))}
              >
                <GlypheDrapeau
                  couleur={niveau ? couleursNiveaux[niveau] : grisDrapeau}
                  plein={niveau !== 0}
                />
              </button>
              {niveau || perso ? (
                <button
                  type="button"
                  className={'st-action st-perso' + (perso ? '' : ' vide')}
                  title={
                    perso ? t('drapeau.persoChanger', { nom: perso.nom || '?' }) : t('drapeau.persoAjouter')
                  }
                  aria-label={perso ? perso.nom || '?' : t('drapeau.persoAjouter')}
                  onClick={sansOuvrir(() => props.onClicPerso?.(cle))}
                >
                  <GlypheDrapeau
                    couleur={perso ? perso.couleur : grisDrapeau}
                    plein={perso !== null}
                    plus={!perso}
                  />
                </button>
              ) : null}
            </span>
          ) : null}
        </div>
        {resume && !resume.enCours ? (
          <div className="st-barre" aria-hidden="true">
            <span style={{ width: `${resume.remplissage}%`, background: resume.couleur }} />
          </div>
        ) : null}
        <div className="st-statut">
          <span>{textes.paiements}</span>
          {resume ? (
            <span className="st-mot" style={{ color: resume.encre }} title={resume.explication}>
              {textes.valeur}
            </span>
          ) : null}
        </div>
      </div>
      {archive ? (
        echue ? (
          <span className="st-echeance echue" title={t('archLume.jusquAuEchuTip')}>
            <span className="st-point">!</span> {t('archLume.jusquAuEchu', { date: dateFrancaise(jusqua) })}
          </span>
        ) : jusqua ? (
          <span className="st-echeance">
            <Icone nom="calendrier" taille={12} style={alignement} />{' '}
            {t('archLume.jusquAu', { date: dateFrancaise(jusqua) })}
          </span>
        ) : null
      ) : null}
    </div>
  );
});
