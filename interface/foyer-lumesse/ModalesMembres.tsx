// The edit dialogs of the household's members: the second adult, a child, another
// person. The arrival question comes first for a new member.

import { useLangue } from '../services/useLangue';
import { ageEnAnnees } from '../modele/dates';
import { changerGardeDepuis } from '../modele/editionsFoyer';
import { gardeActuelle, gardesFr, libelleGarde, libelleLien, liensFr } from '../modele/foyer';
import type { Foyer } from '../modele/types';
import { CarteMembre } from './CarteMembre';
import { ChampValide } from '../design/ChampValide';
import { DialogueArrivee } from './DialogueArrivee';
import { FicheIdentite } from './FicheIdentite';
import { alerte18Ans } from './foyerLumesse';
import { BandeauGarde, ModaleMembre } from './PiecesMembres';
import { membresAffiches, texte } from './sectionsFoyer';
import type { GenreArrivee } from './useEcranFoyer';
import type { EtatFoyer, ModifierFoyer, useSectionsMembres } from './useSectionsMembres';

export interface ModalesMembresProps {
  foyer: Foyer;
  modifier: ModifierFoyer;
  etat: EtatFoyer;
  actions: ReturnType<typeof useSectionsMembres>;
}

export function ModalesMembres({ foyer, modifier, etat, actions }: ModalesMembresProps) {
  const { t } = useLangue();
  const { a2, enfants } = membresAffiches(foyer);
  const { moisCourant, fermer, champMembre, champLibre, periodes, retirer } = actions;
  const modale = etat.modale;
  const enfantOuvert = modale?.type === 'enfant' ? enfants.find((m) => m.id === modale.id) : undefined;
  const personneOuverte =
    modale?.type === 'personne' ? (foyer.autresPersonnes ?? []).find((m) => m?.id === modale.id) : undefined;

  return (
    <>
      {etat.arrivee ? (
        <DialogueArrivee
          moisCourant={moisCourant}
          onValider={(m) => actions.arrivee(m, etat.arrivee as GenreArrivee)}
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
          {actions.bandeauOuvert(enfantOuvert.id as string) ? (
            <BandeauGarde
              onToujours={() => actions.garderPartout(enfantOuvert.id as string)}
              onCompris={actions.fermerBandeau}
            />
          ) : null}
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
