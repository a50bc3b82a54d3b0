// The household's sections: family situation and its suggestions, the second adult,
// the children, the other persons (with their dialogs), then former members,
// housing and the household's free note.

import type { ReactNode } from 'react';
import type { MiseAJourDossier, Modificateur } from '../demarrage/contexteEcran';
import { nomsMois } from '../services/langue';
import { moisAnneeEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { TexteMarque } from '../design/TexteMarque';
import { CarteRepliable } from '../design/CarteRepliable';
import { ageEnAnnees, indexMoisTexte } from '../modele/dates';
import {
  ajouterPeriode,
  changerGardeDepuis,
  fixerGardePartout,
  modifierPeriode,
  remplacerDeuxiemeAdulte,
  supprimerPeriode,
  terminerPresence,
} from '../modele/editionsFoyer';
import {
  anciensMembres,
  gardeActuelle,
  gardesFr,
  libelleGarde,
  libelleLien,
  libellePersonne,
  liensFr,
  libelleSituation,
  masquerPartis,
  periodesMembre,
  presentMaintenant,
  roleDansFoyer,
  situationsFr,
} from '../modele/foyer';
import { normaliserChampIdentite } from '../modele/textes';
import type { Dossier, Foyer, MembreFoyer, Profil } from '../modele/types';
import { CarteMembre } from './CarteMembre';
import { ChampValide, quitterChamp } from '../design/ChampValide';
import { DialogueArrivee } from './DialogueArrivee';
import { demander, LignesIdentite } from './piecesFoyer';
import { FicheIdentite, type ChampIdentite } from './FicheIdentite';
import {
  alerte18Ans,
  modifierMembre,
  moisCourantTexte,
  nouvelEnfant,
  nouvellePersonne,
  suggestionsFoyer,
} from './foyerLumesse';
import type { GenreArrivee, useEcranFoyer } from './useEcranFoyer';

export interface SectionsFoyerProps {
  dossier: Dossier;
  foyer: Foyer;
  modifier: (change: (f: Foyer) => Partial<Foyer>) => void;
  setProfil: Modificateur<Profil>;
  setDossier: MiseAJourDossier;
  etat: ReturnType<typeof useEcranFoyer>;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

function nomMembre(m: MembreFoyer): string {
  return [texte(m.prenom).trim(), texte(m.nom).trim()].filter(Boolean).join(' ');
}

/** "mars 2025" for a month text YYYY-MM, in the interface's month names. */
function moisEnLettres(mois: unknown): string {
  const i = indexMoisTexte(mois);
  if (i === null) return '';
  return moisAnneeEnPhrase(Math.floor(i / 12), i % 12);
}

/** The periods of a member written out: "Au foyer de mars 2024 à juin 2025". */
function LignePeriodes({ membre }: { membre: MembreFoyer }) {
  const { t } = useLangue();
  const parts = periodesMembre(membre)
    .filter((p) => p.de || p.a)
    .map((p) =>
      [
        p.de ? `${t('foyer.perDe')} ${moisEnLettres(p.de)}` : '',
        p.a ? `${t('foyer.perA')} ${moisEnLettres(p.a)}` : '',
      ]
        .filter(Boolean)
        .join(' '),
    );
  if (parts.length === 0) return null;
  return (
    <div className="small muted">
      {t('foyer.lblPeriodes')} {parts.join(' · ')}
    </div>
  );
}

/** A dashed button that adds a member. */
/** The modal of one member: its form, a remove button and "Terminé". */
function ModaleMembre({
  titre,
  libelleRetirer,
  onRetirer,
  onFermer,
  children,
}: {
  titre: string;
  libelleRetirer: string;
  onRetirer: () => void;
  onFermer: () => void;
  children: ReactNode;
}) {
  const { t } = useLangue();
  return (
    <Modale
      titre={titre}
      onFermer={onFermer}
      largeur={660}
      fermeAuFond={false}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onRetirer}>
            <Icone nom="corbeille" taille={15} /> {libelleRetirer}
          </button>
          <button type="button" className="btn pri" onClick={onFermer}>
            {t('foyer.btnTerminer')}
          </button>
        </>
      }
    >
      {children}
    </Modale>
  );
}

function BoutonAjout({ children, onClick }: { children: ReactNode; onClick: () => void }) {
  return (
    <button type="button" className="btn-dash" onClick={onClick}>
      <Icone nom="plus" taille={15} /> {children}
    </button>
  );
}

export function SectionsMembres({ dossier, foyer, modifier, setDossier, etat }: SectionsFoyerProps) {
  const { t } = useLangue();
  const moisCourant = moisCourantTexte();
  const a2 = foyer.adulte2;
  const a2Present = !!a2 && presentMaintenant(a2);
  const enfants = (foyer.enfants ?? []).filter((m): m is MembreFoyer => !!m && typeof m.id === 'string');
  const autres = (foyer.autresPersonnes ?? []).filter(
    (m): m is MembreFoyer => !!m && typeof m.id === 'string' && presentMaintenant(m),
  );
  const suggestions = suggestionsFoyer(foyer);

  const fermer = () => {
    quitterChamp();
    etat.setModale(null);
  };
  const champMembre = (id: string) => (champ: ChampIdentite, valeur: string) =>
    modifier((f) => modifierMembre(f, id, champ, normaliserChampIdentite(champ, valeur)));
  const champLibre = (id: string, champ: string, valeur: unknown) =>
    modifier((f) => modifierMembre(f, id, champ, valeur));
  const periodes = (id: string) => ({
    onPeriode: (i: number, champ: 'de' | 'a' | 'garde', v: string) =>
      modifier((f) => modifierPeriode(f, id, i, champ, v)),
    onAjouter: () => modifier((f) => ajouterPeriode(f, id)),
    onRetirer: (i: number) => modifier((f) => supprimerPeriode(f, id, i)),
  });

  /** Closes the dialog and asks; yes ends the presence this month, no opens the dialog again. */
  const retirer = async (id: string, cle: string, rouvrir: () => void) => {
    fermer();
    if (await demander(t, cle)) modifier((f) => terminerPresence(f, id, moisCourant));
    else rouvrir();
  };

  const arrivee = (mois: string | null, genre: GenreArrivee) => {
    etat.setArrivee(null);
    if (genre === 'adulte2') {
      setDossier((d) => remplacerDeuxiemeAdulte(d, mois));
      etat.setModale({ type: 'adulte2' });
    } else if (genre === 'enfant') {
      const enfant = nouvelEnfant(mois);
      modifier((f) => ({ ...f, enfants: [...(f.enfants ?? []), enfant] }));
      etat.setModale({ type: 'enfant', id: enfant.id as string });
    } else {
      const personne = nouvellePersonne(mois);
      modifier((f) => ({ ...f, autresPersonnes: [...(f.autresPersonnes ?? []), personne] }));
      etat.setModale({ type: 'personne', id: personne.id as string });
    }
  };

  const bandeau = (id: string) =>
    etat.bandeauGarde?.id === id ? (
      <div className="banner info foyer-bandeau-garde" role="status">
        <p>{t('foyer.gardeDepuisCeMois')}</p>
        <div className="row">
          <button
            type="button"
            className="btn sm"
            onClick={() => {
              const mode = etat.bandeauGarde!.mode;
              modifier((f) => fixerGardePartout(f, id, mode));
              etat.setBandeauGarde(null);
            }}
          >
            {t('foyer.btnGardeToujours')}
          </button>
          <button type="button" className="btn sm gho" onClick={() => etat.setBandeauGarde(null)}>
            {t('foyer.btnGardeCompris')}
          </button>
        </div>
      </div>
    ) : null;

  const modale = etat.modale;
  const enfantOuvert = modale?.type === 'enfant' ? enfants.find((m) => m.id === modale.id) : undefined;
  const personneOuverte =
    modale?.type === 'personne' ? (foyer.autresPersonnes ?? []).find((m) => m?.id === modale.id) : undefined;

  return (
    <>
      <CarteRepliable
        titre={t('foyer.titreSituation')}
        sousTitre={foyer.situation ? libelleSituation(t, foyer.situation) : t('foyer.sousSituationVide')}
        ouverteAuDebut
      >
        <div className="puces" role="group" aria-label={t('foyer.titreSituation')}>
          {situationsFr.map(([cle]) => (
            <button
              key={cle}
              type="button"
              className={'chip' + (foyer.situation === cle ? ' on' : '')}
              aria-pressed={foyer.situation === cle}
              onClick={() => modifier((f) => ({ ...f, situation: f.situation === cle ? null : cle }))}
            >
              {libelleSituation(t, cle)}
            </button>
          ))}
        </div>
      </CarteRepliable>

      {suggestions.includes('conjoint') ? (
        <div className="banner info" role="note">
          <span>{t('foyer.sugConjoint')}</span>{' '}
          <button type="button" className="btn sm" onClick={() => etat.setArrivee('adulte2')}>
            {t('foyer.btnAjouter')}
          </button>
        </div>
      ) : null}
      {suggestions.includes('alternee') ? (
        <div className="banner info" role="note">
          <TexteMarque cle="foyer.sugAlternee" />
        </div>
      ) : null}
      {suggestions.includes('a2Restant') ? (
        <div className="banner warn" role="note">
          <span>{t('foyer.sugA2Restant')}</span>{' '}
          <button
            type="button"
            className="btn sm"
            onClick={async () => {
              if (await demander(t, 'foyer.confRetirerA2'))
                modifier((f) => terminerPresence(f, 'adulte2', moisCourant));
            }}
          >
            {t('foyer.btnRetirer')}
          </button>
        </div>
      ) : null}

      <CarteRepliable titre={t('foyer.titreA2')} ouverteAuDebut={a2Present} key={`a2-${a2Present}`}>
        {a2 && a2Present ? (
          <div className="membre-bloc">
            <div className="mb-tete">
              <strong>{nomMembre(a2) || t('foyer.sousSansNom')}</strong>
              <span className="pill gho">{libelleLien(t, a2.lien ?? 'conjoint')}</span>
              <button type="button" className="btn sm" onClick={() => etat.setModale({ type: 'adulte2' })}>
                {t('foyer.btnModifier')}
              </button>
            </div>
            <LignesIdentite personne={a2} />
            <LignePeriodes membre={a2} />
            {a2.revenusAuJournal !== false ? (
              <div className="small">{t('foyer.chkRevenusJournal')}</div>
            ) : null}
          </div>
        ) : (
          <BoutonAjout onClick={() => etat.setArrivee('adulte2')}>{t('foyer.btnAjouterA2')}</BoutonAjout>
        )}
      </CarteRepliable>

      <CarteRepliable
        titre={t('foyer.titreEnfants')}
        sousTitre={
          enfants.length ? t('foyer.sousEnfantsN', { n: enfants.length }) : t('foyer.sousEnfantsVide')
        }
        ouverteAuDebut={enfants.length > 0}
      >
        {enfants.length === 0 ? <p className="small muted">{t('foyer.videEnfants')}</p> : null}
        {enfants.map((enfant) => (
          <div key={enfant.id} className="membre-bloc">
            <div className="mb-tete">
              <strong>{nomMembre(enfant) || t('foyer.sousSansNom')}</strong>
              <span className="pill gho">{libelleGarde(t, gardeActuelle(enfant))}</span>
              {alerte18Ans(enfant) ? (
                <span className="pill warn" title={t('foyer.tip18ans')}>
                  {t('foyer.pill18ans')}
                </span>
              ) : null}
              <button
                type="button"
                className="btn sm"
                onClick={() => etat.setModale({ type: 'enfant', id: enfant.id as string })}
              >
                {t('foyer.btnModifier')}
              </button>
            </div>
            <LignesIdentite personne={enfant} />
            <LignePeriodes membre={enfant} />
            {modale?.type === 'enfant' && modale.id === enfant.id ? null : bandeau(enfant.id as string)}
          </div>
        ))}
        <BoutonAjout onClick={() => etat.setArrivee('enfant')}>{t('foyer.btnAjouterEnfant')}</BoutonAjout>
      </CarteRepliable>

      <CarteRepliable
        titre={t('foyer.titreAutres')}
        sousTitre={
          (foyer.autresPersonnes ?? []).length
            ? t('foyer.sousAutresN', { n: (foyer.autresPersonnes ?? []).length })
            : t('foyer.sousAutresVide')
        }
        ouverteAuDebut={autres.length > 0}
      >
        {autres.map((p) => (
          <div key={p.id} className="membre-bloc">
            <div className="mb-tete">
              <strong>{nomMembre(p) || t('foyer.sousSansNom')}</strong>
              {texte(p.lien).trim() ? <span className="pill gho">{p.lien}</span> : null}
              {p.aCharge !== false ? <span className="pill ok">{t('foyer.chkACharge')}</span> : null}
              <button
                type="button"
                className="btn sm"
                onClick={() => etat.setModale({ type: 'personne', id: p.id as string })}
              >
                {t('foyer.btnModifier')}
              </button>
            </div>
            <LignesIdentite personne={p} />
            <LignePeriodes membre={p} />
          </div>
        ))}
        <BoutonAjout onClick={() => etat.setArrivee('personne')}>{t('foyer.btnAjouterPersonne')}</BoutonAjout>
      </CarteRepliable>

      {etat.arrivee ? (
        <DialogueArrivee
          moisCourant={moisCourant}
          onValider={(m) => arrivee(m, etat.arrivee as GenreArrivee)}
          onAnnuler={() => etat.setArrivee(null)}
        />
      ) : null}

      {modale?.type === 'adulte2' && a2 ? (
        <ModaleMembre
          titre={t('foyer.titreA2')}
          libelleRetirer={t('foyer.tipRetirerFoyer')}
          onRetirer={() =>
            void retirer('adulte2', 'foyer.confRetirerA2', () => etat.setModale({ type: 'adulte2' }))
          }
          onFermer={fermer}
        >
          <FicheIdentite
            valeurs={a2}
            onChamp={champMembre('adulte2')}
            avecCivilite
            avecAdresse
            nomOptionnel
          />
          <label className="fld">
            <span>{t('foyer.lblLien')}</span>
            <select
              value={a2.lien ?? 'conjoint'}
              onChange={(ev) => champLibre('adulte2', 'lien', ev.target.value)}
            >
              {liensFr.map(([cle]) => (
                <option key={cle} value={cle}>
                  {libelleLien(t, cle)}
                </option>
              ))}
            </select>
          </label>
          <CarteMembre membre={a2} {...periodes('adulte2')} />
          <label className="foyer-case">
            <input
              type="checkbox"
              checked={a2.revenusAuJournal !== false}
              onChange={(ev) => champLibre('adulte2', 'revenusAuJournal', ev.target.checked)}
            />
            <span>{t('foyer.chkRevenusJournal')}</span>
          </label>
        </ModaleMembre>
      ) : null}

      {enfantOuvert ? (
        <ModaleMembre
          titre={t('foyer.titreEnfant')}
          libelleRetirer={t('foyer.tipRetirer')}
          onRetirer={() =>
            void retirer(enfantOuvert.id as string, 'foyer.confRetirerEnfant', () =>
              etat.setModale({ type: 'enfant', id: enfantOuvert.id as string }),
            )
          }
          onFermer={fermer}
        >
          <FicheIdentite
            valeurs={enfantOuvert}
            onChamp={champMembre(enfantOuvert.id as string)}
            avecCivilite
            avecAdresse
            nomOptionnel
          />
          {enfantOuvert.naissance && ageEnAnnees(enfantOuvert.naissance) !== null ? (
            <p className="small muted">{t('foyer.ansN', { n: ageEnAnnees(enfantOuvert.naissance) })}</p>
          ) : null}
          <label className="fld">
            <span>{t('foyer.lblGarde')}</span>
            <select
              value={gardeActuelle(enfantOuvert)}
              onChange={(ev) => {
                const mode = ev.target.value;
                const id = enfantOuvert.id as string;
                modifier((f) => changerGardeDepuis(f, id, mode, moisCourant));
                etat.setBandeauGarde({ id, mode });
              }}
            >
              {gardesFr.map(([cle]) => (
                <option key={cle} value={cle}>
                  {libelleGarde(t, cle)}
                </option>
              ))}
            </select>
          </label>
          {bandeau(enfantOuvert.id as string)}
          {alerte18Ans(enfantOuvert) ? (
            <p>
              <span className="pill warn" title={t('foyer.tip18ans')}>
                {t('foyer.pill18ans')}
              </span>
            </p>
          ) : null}
          <CarteMembre membre={enfantOuvert} avecGarde {...periodes(enfantOuvert.id as string)} />
        </ModaleMembre>
      ) : null}

      {personneOuverte ? (
        <ModaleMembre
          titre={t('foyer.titrePersonne')}
          libelleRetirer={t('foyer.tipRetirerFoyer')}
          onRetirer={() =>
            void retirer(personneOuverte.id as string, 'foyer.confRetirerAutre', () =>
              etat.setModale({ type: 'personne', id: personneOuverte.id as string }),
            )
          }
          onFermer={fermer}
        >
          <FicheIdentite
            valeurs={personneOuverte}
            onChamp={champMembre(personneOuverte.id as string)}
            avecCivilite
            avecAdresse
            nomOptionnel
            prenomOptionnel
          />
          <ChampValide
            libelle={t('foyer.lblLien')}
            valeur={texte(personneOuverte.lien)}
            placeholder={t('foyer.phLien')}
            onValider={(v) => champLibre(personneOuverte.id as string, 'lien', v.trim())}
          />
          <label className="foyer-case">
            <input
              type="checkbox"
              checked={personneOuverte.aCharge !== false}
              onChange={(ev) => champLibre(personneOuverte.id as string, 'aCharge', ev.target.checked)}
            />
            <span>{t('foyer.chkACharge')}</span>
          </label>
          <CarteMembre membre={personneOuverte} {...periodes(personneOuverte.id as string)} />
        </ModaleMembre>
      ) : null}
    </>
  );
}

export function SectionsSuite({ dossier, foyer, modifier, setProfil }: SectionsFoyerProps) {
  const { t } = useLangue();
  const partis = anciensMembres(foyer);
  const masques = masquerPartis(foyer);
  const noms = nomsMois();
  const logement = texte(dossier.profil.logement);
  return (
    <>
      {partis.length > 0 ? (
        <CarteRepliable titre={t('foyer.titreAnciens')} sousTitre={t('foyer.sousAnciens')}>
          <p className="small">{t('foyer.introAnciens')}</p>
          <div className="fld">
            <span id="foyer-partis-choix">{t('foyer.lblCommentLesAfficher')}</span>
            <div className="puces" role="group" aria-labelledby="foyer-partis-choix">
              <button
                type="button"
                className={'chip' + (masques ? ' on' : '')}
                aria-pressed={masques}
                onClick={() => modifier((f) => ({ ...f, montrerLesPartis: false }))}
              >
                {t('foyer.segRole')}
              </button>
              <button
                type="button"
                className={'chip' + (!masques ? ' on' : '')}
                aria-pressed={!masques}
                onClick={() => modifier((f) => ({ ...f, montrerLesPartis: true }))}
              >
                {t('foyer.segNom')}
              </button>
            </div>
          </div>
          <p className="foot-note">{t('foyer.noteVoilePartis')}</p>
          {partis.map((m) => {
            const libelle =
              (masques
                ? roleDansFoyer(foyer, m.id)
                : libellePersonne(dossier.profil, m.id, { moisNoms: noms })) || m.id;
            const dernier = m.periodes.length - 1;
            return (
              <div key={m.id} className="ancien-ligne">
                <strong>{libelle}</strong>
                {m.entree ? (
                  <span className="small muted">
                    {t('foyer.ancienEntreLe', { mois: moisEnLettres(m.entree) })}
                  </span>
                ) : null}
                <label className="cm-champ" title={t('foyer.tipSortieLe')}>
                  <span>{t('foyer.lblSortieLe')}</span>
                  <input
                    type="month"
                    value={m.depuis ?? ''}
                    onChange={(ev) => {
                      const v = ev.target.value;
                      if (/^\d{4}-(0[1-9]|1[0-2])$/.test(v))
                        modifier((f) => modifierPeriode(f, m.id, dernier, 'a', v));
                    }}
                  />
                </label>
              </div>
            );
          })}
        </CarteRepliable>
      ) : null}

      <CarteRepliable
        titre={t('foyer.titreLogement')}
        sousTitre={
          logement === 'proprietaire'
            ? t('foyer.sousProprietaire')
            : logement === 'locataire'
              ? t('foyer.sousLocataire')
              : t('foyer.sousLogementVide')
        }
        ouverteAuDebut
      >
        <div className="puces" role="group" aria-label={t('foyer.titreLogement')}>
          {(['locataire', 'proprietaire'] as const).map((valeur) => (
            <button
              key={valeur}
              type="button"
              className={'chip' + (logement === valeur ? ' on' : '')}
              aria-pressed={logement === valeur}
              onClick={() =>
                setProfil((p) => ({ ...p, logement: texte(p.logement) === valeur ? '' : valeur }))
              }
            >
              {t(valeur === 'locataire' ? 'foyer.btnLocataire' : 'foyer.btnProprietaire')}
            </button>
          ))}
        </div>
        <p className="foot-note">{t('foyer.noteLogement')}</p>
      </CarteRepliable>

      <CarteRepliable
        titre={t('foyer.titreNote')}
        sousTitre={t('foyer.sousNote')}
        ouverteAuDebut={texte(foyer.notes).trim() !== ''}
      >
        <p className="small">{t('foyer.introNote')}</p>
        <ChampValide
          libelle={t('foyer.titreNote')}
          valeur={texte(foyer.notes)}
          lignes={4}
          pleineLargeur
          placeholder={t('foyer.phNote')}
          onValider={(v) => modifier((f) => ({ ...f, notes: v }))}
        />
      </CarteRepliable>
    </>
  );
}
