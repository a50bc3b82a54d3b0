// The self-employed activities of the household: name, person, allowance regime,
// dates and marker colour of each. They prepare the ground for the income journal;
// this section never leaves the device in a share.

import type { Modificateur } from '../services/contexteEcran';
import { traduireNomRegime } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteMarque } from '../design/TexteMarque';
import { CarteRepliable } from '../design/CarteRepliable';
import { estObjet } from '../modele/commun';
import { personnesDuDossier } from '../modele/foyer';
import { formaterEurosCentimes } from '../modele/montants';
import { tauxAbattement } from '../modele/sources';
import { majusculeInitiale } from '../modele/textes';
import type { Inconnu, Profil } from '../modele/types';
import { ChampValide } from '../design/ChampValide';
import {
  couleursActivite,
  exempleAbattement,
  libelleRegime,
  modifierActivite,
  nouvelleActivite,
  statutActivite,
  type StatutActivite,
} from './foyerLumesse';
import { demander } from './piecesFoyer';

const PILULES: Record<StatutActivite, { cle: string; classe: string }> = {
  pasCommencee: { cle: 'foyer.statutPasCommencee', classe: 'warn' },
  fermee: { cle: 'foyer.statutFermee', classe: 'gho' },
  enCours: { cle: 'foyer.statutEnCours', classe: 'ok' },
};

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function SectionActivites({ profil, setProfil }: { profil: Profil; setProfil: Modificateur<Profil> }) {
  const { t } = useLangue();
  const activites = (Array.isArray(profil.activites) ? profil.activites : []).filter(
    (a): a is Inconnu & { id: string } => estObjet(a) && typeof a.id === 'string',
  );
  const enCours = activites.filter((a) => statutActivite(a) === 'enCours').length;
  const personnes = personnesDuDossier(profil, t).filter((p) =>
    ['adulte1', 'adulte2', 'foyer'].includes(p.id),
  );
  const changer = (id: string, champ: string, valeur: unknown) =>
    setProfil((p) => modifierActivite(p, id, champ, valeur));

  return (
    <CarteRepliable
      titre={t('foyer.titreActivite')}
      sousTitre={
        activites.length
          ? t('foyer.sousActivitesN', { n: activites.length, enCours })
          : t('foyer.sousActiviteVide')
      }
      ouverteAuDebut={activites.length > 0}
    >
      {activites.length === 0 ? <p className="small muted">{t('foyer.videActivites')}</p> : null}
      {activites.map((a) => {
        const statut = PILULES[statutActivite(a)];
        const exemple = exempleAbattement(a.regime);
        const couleur = texte(a.couleur) || couleursActivite[0];
        return (
          <div key={a.id} className="activite-bloc" style={{ borderInlineStartColor: couleur }}>
            <div className="activite-grille">
              <ChampValide
                libelle={t('foyer.lblNomActivite')}
                valeur={texte(a.alias)}
                placeholder={t('foyer.phNomActivite')}
                onValider={(v) => changer(a.id, 'alias', majusculeInitiale(v))}
              />
              <label className="fld">
                <span>{t('foyer.lblAppartient')}</span>
                <select
                  value={texte(a.personneId) || 'foyer'}
                  onChange={(e) => changer(a.id, 'personneId', e.target.value)}
                >
                  {personnes.map((p) => (
                    <option key={p.id} value={p.id}>
                      {p.libelle}
                    </option>
                  ))}
                </select>
              </label>
              <label className="fld pleine">
                <span>{t('foyer.lblTypeAbat')}</span>
                <select value={texte(a.regime)} onChange={(e) => changer(a.id, 'regime', e.target.value)}>
                  {Object.keys(tauxAbattement).map((regime) => (
                    <option key={regime} value={regime}>
                      {libelleRegime(regime, traduireNomRegime)}
                    </option>
                  ))}
                </select>
              </label>
              <p className="small pleine">
                {exemple === null ? (
                  t('foyer.abatExempleAucun')
                ) : (
                  <TexteMarque cle="foyer.abatExemple" valeurs={{ x: formaterEurosCentimes(exemple) }} />
                )}
              </p>
              <ChampValide
                libelle={t('foyer.lblDateOuv')}
                type="date"
                valeur={texte(a.dateOuverture)}
                onValider={(v) => changer(a.id, 'dateOuverture', v)}
              />
              <ChampValide
                libelle={t('foyer.lblDateFerm')}
                type="date"
                valeur={texte(a.dateFermeture)}
                onValider={(v) => changer(a.id, 'dateFermeture', v)}
              />
            </div>
            <div className="activite-pied">
              <span className={`pill ${statut.classe}`}>{t(statut.cle)}</span>
              <span className="activite-couleurs" role="radiogroup" aria-label={t('foyer.tipCouleur')}>
                {couleursActivite.map((c) => (
                  <button
                    key={c}
                    type="button"
                    role="radio"
                    aria-checked={c === couleur}
                    aria-label={`${t('foyer.tipCouleur')} ${c}`}
                    title={t('foyer.tipCouleur')}
                    className={'activite-point' + (c === couleur ? ' on' : '')}
                    style={{ background: c }}
                    onClick={() => changer(a.id, 'couleur', c)}
                  />
                ))}
              </span>
              <button
                type="button"
                className="x-btn"
                title={t('foyer.confRetirerActivite')}
                aria-label={t('foyer.confRetirerActivite')}
                onClick={async () => {
                  if (await demander(t, 'foyer.confRetirerActivite'))
                    setProfil((p) => ({
                      ...p,
                      activites: (p.activites ?? []).filter((x) => !(estObjet(x) && x.id === a.id)),
                    }));
                }}
              >
                <Icone nom="corbeille" taille={16} />
              </button>
            </div>
          </div>
        );
      })}
      <button
        type="button"
        className="btn-dash"
        onClick={() =>
          setProfil((p) => {
            const liste = Array.isArray(p.activites) ? p.activites : [];
            return { ...p, activites: [...liste, nouvelleActivite(liste)] };
          })
        }
      >
        <Icone nom="plus" taille={15} /> {t('foyer.btnAjouterActivite')}
      </button>
      <p className="foot-note">{t('foyer.noteActivite')}</p>
      <p className="foot-note foyer-jamais">
        <Icone nom="verrou" taille={14} /> <TexteMarque cle="foyer.noteJamaisPartage" />
      </p>
    </CarteRepliable>
  );
}
