// "Mon reste à vivre": the net received in the selected month, the charges that
// count in the rest to live on and the personal charges kept apart, each line
// editable; the calculation explained; and the net extract below. A past month is
// edited in its own snapshot, so other months keep their figures.

import { useState } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { localeLangue, nomsMois } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { TexteMarque } from '../design/TexteMarque';
import { dateEnLettres } from '../modele/dates';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { couleurAmbre, couleurOrange, couleursStatut, motStatut } from '../modele/statut';
import type { Depenses, Dossier } from '../modele/types';
import { CarteCharge } from './CarteCharge';
import { MarqueInfo } from './MarqueInfo';
import { RapportExtraitNet } from './RapportExtraitNet';
import {
  appliquerEdition,
  chiffresResteAVivre,
  contexteEdition,
  type ChargeAffichee,
  type EditionCharge,
} from './resteAVivre';
import './EcranResteAVivre.css';

export interface EcranResteAVivreProps {
  dossier: Dossier;
  setDepenses: Modificateur<Depenses>;
  annee: number;
  /** 0-based. */
  mois: number;
}

const euros = (v: number) => formaterEurosCentimes(v);

export function EcranResteAVivre({ dossier, setDepenses, annee, mois }: EcranResteAVivreProps) {
  const { t } = useLangue();
  const [calculOuvert, setCalculOuvert] = useState(false);
  const c = chiffresResteAVivre(dossier, annee, mois);
  const b = c.bilan;
  const noms = nomsMois();
  const couleurReste =
    c.statut.cls === 'ok'
      ? couleursStatut.ok
      : c.statut.cls === 'warn'
        ? couleursStatut.warn
        : couleursStatut.bad;

  const editer = (edition: EditionCharge) =>
    setDepenses((d) => appliquerEdition(d, contexteEdition(dossier, annee, mois), edition));
  const retirer = async (ligne: ChargeAffichee) => {
    const nom = ligne.libelle?.trim() || t('netLume.sansNom');
    const ok = await confirmer(t('netLume.confRetirerMsg', { nom }), {
      titre: t('netLume.confRetirerTitre'),
      ok: t('netLume.confRetirerOui'),
      annuler: t('netLume.confRetirerNon'),
    });
    if (ok) editer({ type: 'retirer', id: ligne.id });
  };
  const carte = (l: ChargeAffichee) => (
    <CarteCharge key={l.id} ligne={l} onEdition={editer} onRetirer={() => void retirer(l)} />
  );
  const basculer = () => setCalculOuvert((o) => !o);
  const margeRouge = c.marge < 0 && !c.enCours;

  return (
    <div className="ecran-net">
      <div className="net-colonnes">
        <section className="card net-gauche" aria-labelledby="net-titre-mois">
          <h2 id="net-titre-mois">
            {t('netLume.netMois')}{' '}
            <span className="carte-sous">
              · {noms[mois]} {annee}
            </span>
          </h2>
          <div className="net-ressources">{euros(b.ressources)}</div>

          <div className="cc-grille" id="net-sec-reste">
            <div className="cc-frontiere">
              <span className="t">{t('netLume.titre')}</span>
              <MarqueInfo signe="!" texte={`${t('netLume.infoReste')} ${t('netLume.infoResteSuite')}`} />
              <span className="l" />
              <span className="sec-tri" style={{ color: couleurOrange }} aria-hidden="true" />
              <span className="b">{euros(b.chargesComptees)}</span>
            </div>
            {c.comptees.map(carte)}
            <button type="button" className="cc-ajouter" onClick={() => editer({ type: 'ajouter' })}>
              <span className="plus" aria-hidden="true" /> {t('netLume.btnAjouter')}
            </button>
          </div>

          {c.perso.length > 0 ? (
            <div className="cc-grille net-perso" id="net-sec-perso">
              <div className="cc-frontiere">
                <span className="t">{t('netLume.persoTitre')}</span>
                <MarqueInfo signe="!" texte={t('netLume.infoPerso')} />
                <span className="l" />
                <span className="sec-tri" style={{ color: couleurAmbre }} aria-hidden="true" />
                <span className="b">{euros(c.totalPerso)}</span>
              </div>
              {c.perso.map(carte)}
            </div>
          ) : null}
          <p className="foot-note">
            <TexteMarque cle="netLume.noteCalcul" />
          </p>
        </section>

        <section className="card net-droite" aria-labelledby="net-titre-calcul">
          <div
            className="depli-tete"
            role="button"
            tabIndex={0}
            aria-expanded={calculOuvert}
            title={t(calculOuvert ? 'netLume.tipReduireCalcul' : 'netLume.tipOuvrirCalcul')}
            onClick={basculer}
            onKeyDown={(e) => {
              if (e.key === 'Enter' || e.key === ' ') {
                e.preventDefault();
                basculer();
              }
            }}
          >
            <span className={'depli-chev' + (calculOuvert ? ' haut' : '')} aria-hidden="true" />
            <h2 id="net-titre-calcul">{t('netLume.calculTitre')}</h2>
          </div>
          {calculOuvert ? (
            <div className="net-calcul">
              <div className="net-reste" style={{ color: couleurReste }}>
                {euros(b.resteAVivre)}
              </div>
              <span className={`pill ${c.statut.cls}`}>{motStatut(t, c.statut)}</span>
              {c.pourcentage !== null ? (
                <>
                  <div className="jauge-mini net-jauge" aria-hidden="true">
                    <div
                      className="i"
                      style={{ width: `${Math.min(100, c.pourcentage)}%`, ['--jc' as string]: couleurReste }}
                    />
                  </div>
                  <p className="small">
                    <TexteMarque
                      cle={
                        c.pourcentage > 100 && !c.enCours
                          ? 'netLume.partAbsorbeManque'
                          : 'netLume.partAbsorbe'
                      }
                      valeurs={{ pct: c.pourcentage }}
                    />
                  </p>
                </>
              ) : null}
              {c.enCours ? (
                <p className="small muted">
                  {t('netLume.mentionEnCours', { date: dateEnLettres(new Date(), localeLangue()) })}
                </p>
              ) : null}
              {c.pourcentage !== null ? (
                <details className="dep-int">
                  <summary>
                    <span className="chev" aria-hidden="true" /> {t('netLume.seuilsTitre')}
                  </summary>
                  <div className="dep-corps small">
                    <p>{t('netLume.seuilsP1')}</p>
                    <p>{t('netLume.seuilsP2')}</p>
                  </div>
                </details>
              ) : null}

              <table className="net-table">
                <caption className="seg-titre">{t('netLume.titre')}</caption>
                <tbody>
                  <tr className="gras">
                    <th scope="row">{t('netLume.ligneRessources')}</th>
                    <td className="num">{euros(b.ressources)}</td>
                  </tr>
                  <tr>
                    <th scope="row">{t('netLume.ligneCharges')}</th>
                    <td className="num">{euros(b.chargesComptees)}</td>
                  </tr>
                  <tr className="gras">
                    <th scope="row">{t('netLume.ligneReste')}</th>
                    <td className="num">{euros(b.resteAVivre)}</td>
                  </tr>
                  <tr>
                    <th scope="row">{t('netLume.ligneParJour')}</th>
                    <td className="num">{euros(b.parJour)}</td>
                  </tr>
                  <tr>
                    <th scope="row">
                      {b.foyerRenseigne
                        ? t('netLume.ligneParPersonne', { n: formaterNombre(b.tailleFoyer) })
                        : t('netLume.ligneParPersonneSeul')}
                    </th>
                    <td className="num">{euros(b.parJourParPersonne)}</td>
                  </tr>
                  {b.uc !== null && b.parJourParUC !== null ? (
                    <tr>
                      <th scope="row">{t('netLume.ligneParUc', { uc: formaterNombre(b.uc) })}</th>
                      <td className="num">{euros(b.parJourParUC)}</td>
                    </tr>
                  ) : null}
                </tbody>
              </table>
              {!b.foyerRenseigne ? <p className="foot-note">{t('netLume.noteFoyerSuppose')}</p> : null}

              {c.totalPerso > 0 ? (
                <>
                  <table className="net-table">
                    <caption className="seg-titre seg-2">
                      {t('netLume.persoTitre')} · {t('netLume.horsSeuil')}
                    </caption>
                    <tbody>
                      <tr>
                        <th scope="row">{t('netLume.segReste')}</th>
                        <td className="num">{euros(b.resteAVivre)}</td>
                      </tr>
                      <tr>
                        <th scope="row">{t('netLume.segPerso')}</th>
                        <td className="num">{euros(c.totalPerso)}</td>
                      </tr>
                      <tr className="gras">
                        <th scope="row">{t('netLume.segMarge')}</th>
                        <td className="num" style={margeRouge ? { color: 'var(--bad-encre)' } : undefined}>
                          {euros(c.marge)}
                        </td>
                      </tr>
                    </tbody>
                  </table>
                  <p className="foot-note">
                    {[
                      t('netLume.noteSegment'),
                      c.marge < 0 ? t('netLume.noteSegmentNegatif') : '',
                      t('netLume.noteSegmentPartage'),
                    ]
                      .filter(Boolean)
                      .join(' ')}
                  </p>
                </>
              ) : null}
              <p className="foot-note">{t('netLume.noteNet', { montant: euros(b.chargesComptees) })}</p>
            </div>
          ) : null}
        </section>
      </div>

      <RapportExtraitNet dossier={dossier} annee={annee} mois={mois} formater={euros} />
    </div>
  );
}
