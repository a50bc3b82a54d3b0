// The member cards of the household: family situation and its suggestions, the
// second adult, the children and the other persons, each with its edit button.

import { useLangue } from '../services/useLangue';
import { TexteMarque } from '../design/TexteMarque';
import { CarteRepliable } from '../design/CarteRepliable';
import { gardeActuelle, libelleGarde, libelleLien, libelleSituation, situationsFr } from '../modele/foyer';
import type { Foyer } from '../modele/types';
import { alerte18Ans, suggestionsFoyer } from './foyerLumesse';
import { LignesIdentite } from './piecesFoyer';
import { BandeauGarde, BoutonAjout, LignePeriodes } from './PiecesMembres';
import { membresAffiches, nomMembre, texte } from './sectionsFoyer';
import type { EtatFoyer, ModifierFoyer, useSectionsMembres } from './useSectionsMembres';

export interface CartesMembresProps {
  foyer: Foyer;
  modifier: ModifierFoyer;
  etat: EtatFoyer;
  actions: ReturnType<typeof useSectionsMembres>;
}

function CarteSituation({ foyer, modifier, etat, actions }: CartesMembresProps) {
  const { t } = useLangue();
  const suggestions = suggestionsFoyer(foyer);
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
          <button type="button" className="btn sm" onClick={() => void actions.retirerA2Restant()}>
            {t('foyer.btnRetirer')}
          </button>
        </div>
      ) : null}
    </>
  );
}

export function CartesMembres(props: CartesMembresProps) {
  const { foyer, etat, actions } = props;
  const { t } = useLangue();
  const { a2, a2Present, enfants, autres } = membresAffiches(foyer);
  const modale = etat.modale;
  const nbAutres = (foyer.autresPersonnes ?? []).length;

  return (
    <>
      <CarteSituation {...props} />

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
            {!(modale?.type === 'enfant' && modale.id === enfant.id) &&
            actions.bandeauOuvert(enfant.id as string) ? (
              <BandeauGarde
                onToujours={() => actions.garderPartout(enfant.id as string)}
                onCompris={actions.fermerBandeau}
              />
            ) : null}
          </div>
        ))}
        <BoutonAjout onClick={() => etat.setArrivee('enfant')}>{t('foyer.btnAjouterEnfant')}</BoutonAjout>
      </CarteRepliable>

      <CarteRepliable
        titre={t('foyer.titreAutres')}
        sousTitre={nbAutres ? t('foyer.sousAutresN', { n: nbAutres }) : t('foyer.sousAutresVide')}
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
    </>
  );
}
