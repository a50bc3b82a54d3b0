// The calendar screen: one thread of everything dated in the record, in three
// sections (overdue, the next 90 days, done), the official items whose date the
// person supplies, and the appointment editor. Ticking an event marks it done;
// a debt instalment is marked paid in the debt itself.

import { useId, type CSSProperties, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteGras } from '../design/TexteGras';
import { libelleOrigine, sousTitreEvenement, titreEvenement, type EvenementCalendrier } from './calendrier';
import { CarteEvenement } from './CarteEvenement';
import './calendrier.css';
import { EditeurRendezVous } from './EditeurRendezVous';
import { useCalendrier, type EcranCalendrierProps } from './useCalendrier';

export type { EcranCalendrierProps } from './useCalendrier';

export function EcranCalendrier(props: EcranCalendrierProps) {
  const { t, tn } = useLangue();
  const etat = useCalendrier(props);
  const { dossier, onglets, setOnglet, onEnvoyerVersPro, rdvDansPro } = props;
  const { pro, sections, aRenseigner, ecartees } = etat;
  const anneeCourante = Number(etat.auj.slice(0, 4));
  const envoiPropose = !pro && !!onEnvoyerVersPro;

  const carte = (e: EvenementCalendrier, passee = false) => (
    <CarteEvenement
      key={`${e.id}@${e.date}`}
      e={e}
      passee={passee}
      anneeCourante={anneeCourante}
      onglets={onglets}
      setOnglet={setOnglet}
      envoiPropose={envoiPropose}
      dejaDansPro={!!rdvDansPro?.has(e.id)}
      envoyeALInstant={etat.envoye === e.id}
      onBasculer={() => etat.basculer(e)}
      onConfirmer={() => etat.confirmer(e.id)}
      onModifier={() => etat.modifier(e.id)}
      onRetirer={() => void etat.retirer(e.id, titreEvenement(t, e))}
      onEnvoyer={() => etat.envoyer(e.id)}
    />
  );

  return (
    <div className="cal-ecran">
      {pro ? null : (
        <div className="banner info">
          <strong>{t('calLume.noteT')}</strong> <TexteGras s={t('calLume.note')} />
        </div>
      )}

      {sections.origines.length > 1 ? (
        <ul className="cal-legende">
          {sections.origines.map((o) => (
            <li key={o.cle}>
              <span
                className="cal-carre"
                style={{ background: o.couleur } as CSSProperties}
                aria-hidden="true"
              />
              {libelleOrigine(t, o.cle)}
            </li>
          ))}
        </ul>
      ) : null}

      {sections.retard.length > 0 ? (
        <Section titre={t('calLume.retardTitre')} note={t('calLume.retardNote')}>
          <ul className="cal-liste">{sections.retard.map((e) => carte(e, true))}</ul>
        </Section>
      ) : null}

      <Section titre={t('calLume.venirTitre')} note={t('calLume.venirNote')}>
        {sections.avenir.length > 0 ? (
          <ul className="cal-liste">{sections.avenir.map((e) => carte(e))}</ul>
        ) : (
          <div className="card cal-vide">
            <Icone nom="calendrier" taille={26} />
            <div>
              <strong>{t('calLume.venirVide')}</strong>
              <p>{t('calLume.venirVideTexte')}</p>
            </div>
          </div>
        )}
      </Section>

      {aRenseigner.length > 0 || ecartees.length > 0 ? (
        <Section titre={t('calLume.savonsTitre')} note={t('calLume.savonsNote')}>
          <ul className="cal-liste">
            {aRenseigner.map((e) => (
              <li key={e.id} className="cal-carte cal-sans-date">
                <div className="cal-texte">
                  <div className="cal-titre">
                    <span className="pill gho">{t('calLume.pillDateARenseigner')}</span>
                    <span>{titreEvenement(t, e)}</span>
                  </div>
                  <div className="cal-sous">{sousTitreEvenement(t, e)}</div>
                </div>
                <div className="cal-boutons">
                  <button type="button" className="btn sm pri" onClick={() => etat.indiquerDate(e)}>
                    {t('calLume.btnIndiquerDate')}
                  </button>
                  <button type="button" className="btn sm gho" onClick={() => etat.ecarter(e.id)}>
                    {t('calLume.btnPasMonCas')}
                  </button>
                </div>
              </li>
            ))}
          </ul>
          {ecartees.length > 0 ? (
            <button
              type="button"
              className="btn sm gho"
              title={ecartees.map((e) => titreEvenement(t, e)).join(' · ')}
              onClick={() => etat.toutRemettre(ecartees.map((e) => e.id))}
            >
              {t('calLume.btnToutRemettre')} ({ecartees.length})
            </button>
          ) : null}
        </Section>
      ) : null}

      <EditeurRendezVous
        profil={dossier.profil}
        pro={pro}
        form={etat.form}
        enEdition={etat.idEdition !== null}
        contacts={etat.contacts}
        demandeDate={etat.demandeDate}
        changer={etat.changer}
        choisirAvecQui={etat.choisirAvecQui}
        onEnregistrer={() => void etat.enregistrer()}
        onAnnuler={etat.annuler}
      />

      <details className="card acc cal-historique">
        <summary>
          <span className="chev" aria-hidden="true" />
          <span className="tit">{t('calLume.histoTitre')}</span>{' '}
          <span className="n">
            {tn(sections.historique.length, 'calLume.histoCompte', 'calLume.histoComptePl')}
          </span>
        </summary>
        <div className="acc-corps">
          {sections.historique.length > 0 ? (
            <ul className="cal-liste">{sections.historique.map((e) => carte(e))}</ul>
          ) : (
            <p className="muted">{t('calLume.histoVide')}</p>
          )}
        </div>
      </details>

      {pro ? null : <div className="foot-note">{t('calLume.notePied')}</div>}
    </div>
  );
}

function Section({ titre, note, children }: { titre: string; note: string; children: ReactNode }) {
  const id = useId();
  return (
    <section className="cal-bloc" aria-labelledby={id}>
      <h2 id={id} className="GH cal-section">
        {titre} <span className="cal-section-note">{note}</span>
      </h2>
      {children}
    </section>
  );
}
