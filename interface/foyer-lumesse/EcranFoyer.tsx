// The household screen: the holder's identity, who lives in the household and since
// when, the household's size with what is left to live on per person and per
// consumption unit, former members, housing, a free note and self-employed
// activities. Every household change is a dated edit: months already entered keep
// their figures.

import type { MiseAJourDossier, Modificateur } from '../services/contexteEcran';
import { moisEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { TexteMarque } from '../design/TexteMarque';
import { Modale } from '../design/Modale';
import { estObjet } from '../modele/commun';
import { modifierFoyer } from '../modele/editionsFoyer';
import { phraseFoyerTraduite } from '../modele/foyer';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { normaliserChampIdentite } from '../modele/textes';
import type { Dossier, Foyer, Profil } from '../modele/types';
import { quitterChamp, useTexteEnCours } from '../design/ChampValide';
import { FicheIdentite, type ChampIdentite } from './FicheIdentite';
import { LignesIdentite } from './piecesFoyer';
import { resumeFoyer, tailleSaisie } from './foyerLumesse';
import { SectionActivites } from './SectionActivites';
import { SectionsMembres, SectionsSuite } from './SectionsFoyer';
import { useEcranFoyer } from './useEcranFoyer';
import './foyer.css';

export interface EcranFoyerProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  setDossier: MiseAJourDossier;
  annee: number;
  /** 0-based. */
  mois: number;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function EcranFoyer({ dossier, setProfil, setDossier, annee, mois }: EcranFoyerProps) {
  const { t } = useLangue();
  const e = useEcranFoyer();
  const profil = dossier.profil;
  const foyer = estObjet(profil.foyer) ? (profil.foyer as Foyer) : null;

  const champProfil = (champ: ChampIdentite, valeur: string) =>
    setProfil((p) => {
      const propre = normaliserChampIdentite(champ, valeur);
      return p[champ] === propre ? p : { ...p, [champ]: propre };
    });
  const modifier = (change: (f: Foyer) => Partial<Foyer>) => setProfil((p) => modifierFoyer(p, change));
  const fermerModale = () => {
    quitterChamp();
    e.setModale(null);
  };

  const nomTitulaire = [texte(profil.prenom).trim(), texte(profil.nom).trim()].filter(Boolean).join(' ');
  const civ = profil.civilite === 'Monsieur' || profil.civilite === 'Madame' ? profil.civilite : '';

  return (
    <div className="ecran-foyer">
      <section className="card foyer-etat-civil" aria-labelledby="foyer-titre-etat-civil">
        <div className="fc-tete">
          <h2 id="foyer-titre-etat-civil">
            {t('foyer.titreEtatCivil')}{' '}
            <span className="carte-sous">· {t('foyer.sousEtatCivil', { nom: nomTitulaire || '—' })}</span>
          </h2>
          <button type="button" className="btn sm" onClick={() => e.setModale({ type: 'identite' })}>
            {t('foyer.btnModifier')}
          </button>
        </div>
        <div className="fc-nom">
          {[civ, texte(profil.prenom), texte(profil.nom)].filter(Boolean).join(' ') || '—'}
        </div>
        <LignesIdentite personne={profil} />
      </section>

      {foyer ? (
        <AvecFoyer
          dossier={dossier}
          foyer={foyer}
          annee={annee}
          mois={mois}
          modifier={modifier}
          setProfil={setProfil}
          setDossier={setDossier}
          etat={e}
        />
      ) : (
        <FoyerManuel profil={profil} setProfil={setProfil} />
      )}

      {e.modale?.type === 'identite' ? (
        <Modale
          titre={t('foyer.titreEtatCivil')}
          onFermer={fermerModale}
          largeur={660}
          fermeAuFond={false}
          pied={
            <button type="button" className="btn pri" onClick={fermerModale}>
              {t('foyer.btnTerminer')}
            </button>
          }
        >
          <FicheIdentite valeurs={profil} onChamp={champProfil} avecCivilite avecAdresse />
        </Modale>
      ) : null}
    </div>
  );
}

/** Without a household: the size typed by hand, and the way to describe the household. */
function FoyerManuel({ profil, setProfil }: { profil: Profil; setProfil: Modificateur<Profil> }) {
  const { t } = useLangue();
  const stocke = String(profil.tailleFoyer ?? 1);
  const [texteTaille, setTexteTaille] = useTexteEnCours(stocke);
  const valider = () => {
    const taille = tailleSaisie(texteTaille);
    setTexteTaille(String(taille));
    setProfil((p) => (p.tailleFoyer === taille ? p : { ...p, tailleFoyer: taille }));
  };
  return (
    <section className="card" aria-labelledby="foyer-titre-manuel">
      <h2 id="foyer-titre-manuel">
        {t('foyer.titreFoyerManuel')} <span className="carte-sous">{t('foyer.sousFoyerManuel')}</span>
      </h2>
      <p className="small">{t('foyer.introFoyerManuel')}</p>
      <div className="fld foyer-taille">
        <label htmlFor="foyer-taille-manuelle">{t('foyer.lblTailleFoyer')}</label>
        <input
          id="foyer-taille-manuelle"
          type="number"
          min={1}
          step={0.5}
          inputMode="decimal"
          value={texteTaille}
          onChange={(ev) => setTexteTaille(ev.target.value)}
          onBlur={valider}
          onKeyDown={(ev) => {
            if (ev.key === 'Enter') valider();
          }}
        />
      </div>
      <button type="button" className="btn pri" onClick={() => setProfil((p) => modifierFoyer(p, (f) => f))}>
        {t('foyer.btnDecrire')}
      </button>
      <p className="foot-note">{t('foyer.noteDecrire')}</p>
    </section>
  );
}

interface AvecFoyerProps {
  dossier: Dossier;
  foyer: Foyer;
  annee: number;
  mois: number;
  modifier: (change: (f: Foyer) => Partial<Foyer>) => void;
  setProfil: Modificateur<Profil>;
  setDossier: MiseAJourDossier;
  etat: ReturnType<typeof useEcranFoyer>;
}

function AvecFoyer(props: AvecFoyerProps) {
  const { dossier, foyer, annee, mois, modifier } = props;
  const { t, tn } = useLangue();
  const r = resumeFoyer(dossier, annee, mois);
  const b = r.bilan;
  const nombre = (n: number) => formaterNombre(n);

  return (
    <>
      {r.desaccord ? (
        <div className="banner warn foyer-desaccord" role="note">
          <p>
            <TexteMarque
              cle="foyer.desync"
              valeurs={{ saisie: nombre(r.affichee), derive: nombre(r.calculee) }}
            />
          </p>
          <div className="row">
            <button type="button" className="btn sm pri" onClick={() => modifier((f) => f)}>
              {t('foyer.btnUtiliser', { n: nombre(r.calculee) })}
            </button>
            <button
              type="button"
              className="btn sm"
              onClick={() => modifier((f) => ({ ...f, tailleManuelle: r.affichee }))}
            >
              {t('foyer.btnGarder', { n: nombre(r.affichee) })}
            </button>
          </div>
        </div>
      ) : null}

      <SectionsMembres {...props} />

      <section className="card foyer-resume" aria-labelledby="foyer-titre-resume">
        <h2 id="foyer-titre-resume">
          {t('foyer.titreResume')} <span className="carte-sous">{t('foyer.sousResume')}</span>
        </h2>
        <div className="fr-corps">
          <div className="fr-taille">
            <div className="fr-n">{nombre(r.affichee)}</div>
            <div className="small">
              {t(r.affichee > 1 ? 'foyer.personnesAuFoyer' : 'foyer.personneAuFoyer')}
            </div>
            {r.avecAlternee ? <div className="small muted">{t('foyer.dontAlternee')}</div> : null}
            {r.manuelle ? (
              <div className="fr-manuel">
                <span className="pill warn">{t('foyer.pillManuel')}</span>
                <button
                  type="button"
                  className="btn sm gho"
                  onClick={() => modifier((f) => ({ ...f, tailleManuelle: null }))}
                >
                  {t('foyer.btnAuto', { n: nombre(r.calculee) })}
                </button>
              </div>
            ) : null}
          </div>
          <div className="fr-detail">
            <p className="fr-phrase">{phraseFoyerTraduite(t, foyer, undefined, tn)}</p>
            <table className="fr-table">
              <tbody>
                <tr>
                  <th scope="row">{t('foyer.ligneRav', { mois: moisEnPhrase(mois) })}</th>
                  <td className="num">{formaterEurosCentimes(b.resteAVivre)}</td>
                </tr>
                <tr>
                  <th scope="row">{t('foyer.ligneParJour')}</th>
                  <td className="num">{formaterEurosCentimes(b.parJourParPersonne)}</td>
                </tr>
                {b.uc !== null && b.parJourParUC !== null ? (
                  <tr>
                    <th scope="row">{t('foyer.ligneUc', { n: nombre(b.uc) })}</th>
                    <td className="num">{formaterEurosCentimes(b.parJourParUC)}</td>
                  </tr>
                ) : null}
              </tbody>
            </table>
          </div>
        </div>
      </section>

      <SectionsSuite {...props} />

      <SectionActivites profil={dossier.profil} setProfil={props.setProfil} />
    </>
  );
}
