// "Courriers": a letter prepared in three gestures (to whom, why, then the
// pre-written letter to read over and adjust), copied, printed or recorded in the
// record's log. Nothing is ever sent by the program.

import { useRef } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Inconnu, PieceCoffre } from '../modele/types';
import { AtelierCourrier } from './AtelierCourrier';
import { JournalCourriers } from './JournalCourriers';
import { contactDestinataire, libelleDestinataire, libelleReference } from './lettres';
import { destinatairesLettres } from './modelesLettres';
import { DialogueModele, ListeModeles } from './ModelesCourriers';
import { useEcranCourriers, type OptionsEcranCourriers } from './useEcranCourriers';
import './courriers.css';

/** The hook's options, and whether the screen is drawn in the professional workspace. */
export type EcranCourriersProps = OptionsEcranCourriers & { pro: boolean };

const texte = (v: unknown) => (typeof v === 'string' ? v : '');
const liste = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

export function EcranCourriers(props: EcranCourriersProps) {
  const { dossier, lectureSeule, pro } = props;
  const { t } = useLangue();
  const e = useEcranCourriers({
    dossier,
    setProfil: props.setProfil,
    setCourriersEnvoyes: props.setCourriersEnvoyes,
    setCoffre: props.setCoffre,
    setReglages: props.setReglages,
    setModelesCourriers: props.setModelesCourriers,
    intention: props.intention,
    effacerIntention: props.effacerIntention,
    annee: props.annee,
    mois: props.mois,
    lectureSeule,
    env: props.env,
  });
  const racine = useRef<HTMLDivElement>(null);
  const profil = dossier.profil;
  const courriers = liste(dossier.courriersEnvoyes);
  const coffre = liste(dossier.coffre) as PieceCoffre[];
  const { lettre } = e;

  const enHaut = () => racine.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
  const setCourriers = (f: (l: unknown[]) => unknown[]) =>
    props.setCourriersEnvoyes((l) => f(l) as Inconnu[]);
  const setModeles = (f: (l: unknown[]) => unknown[]) => props.setModelesCourriers((l) => f(l) as Inconnu[]);

  const journal = (
    <JournalCourriers
      courriersEnvoyes={courriers}
      setCourriersEnvoyes={setCourriers}
      modeles={e.modeles}
      lectureSeule={lectureSeule}
      onReutiliser={(l) => {
        e.reutiliser(l);
        enHaut();
      }}
      onRefaire={(entree) => e.refaire(entree)}
      onImprimer={(l) => e.imprimer({ entete: l.entete, objet: l.objet, corps: l.corps, pj: l.options.pj })}
    />
  );

  const revenir = (
    <button type="button" className="btn ghost" onClick={() => e.setVue('choix')}>
      {t('courriers.btnRevenirChoix')}
    </button>
  );

  let contenu;
  if (e.vue === 'choix' && !lettre) {
    const nModeles = e.modeles.length;
    const nCourriers = courriers.length;
    contenu = (
      <section aria-labelledby="courriers-choix">
        <h2 id="courriers-choix" className="titre-section">
          {t('courriers.choixTitre')}
        </h2>
        <div className="courriers-cartes">
          <button type="button" className="card courriers-carte" onClick={() => e.setVue('nouveau')}>
            <Icone nom="crayon" taille={24} />
            <b>{t('courriers.nouveauT')}</b>
            <span>{t('courriers.nouveau')}</span>
          </button>
          <button type="button" className="card courriers-carte" onClick={() => e.setVue('modeles')}>
            <Icone nom="document" taille={24} />
            <b>{t('courriers.mesModelesT')}</b>
            <span>{t('courriers.mesModelesDesc')}</span>
            <span className="hint">
              {nModeles === 0
                ? t('courriers.mesModelesAucun')
                : nModeles === 1
                  ? t('courriers.mesModelesUn')
                  : t('courriers.mesModelesN', { n: nModeles })}
            </span>
          </button>
          <button type="button" className="card courriers-carte" onClick={() => e.setVue('journal')}>
            <Icone nom="courriel" taille={24} />
            <b>{t('courriers.reprendreT')}</b>
            <span>{t('courriers.reprendre')}</span>
            <span className="hint">
              {nCourriers === 0
                ? t('courriers.reprendreAucun')
                : nCourriers === 1
                  ? t('courriers.reprendreUn')
                  : t('courriers.reprendreN', { n: nCourriers })}
            </span>
          </button>
        </div>
      </section>
    );
  } else if (e.vue === 'modeles' && !lettre) {
    contenu = (
      <>
        {revenir}
        <ListeModeles
          modelesCourriers={liste(dossier.modelesCourriers)}
          setModelesCourriers={setModeles}
          lectureSeule={lectureSeule}
          pro={pro}
          onUtiliser={(m) => {
            e.utiliserModele(m);
            enHaut();
          }}
        />
      </>
    );
  } else if (e.vue === 'journal' && !lettre) {
    contenu = (
      <>
        {revenir}
        {journal}
      </>
    );
  } else if (!lettre) {
    contenu = (
      <>
        {revenir}
        <div className="banner info">
          <b>{t('courriers.noteTroisGestesT')}</b> {t('courriers.noteTroisGestes')}{' '}
          <b>{t('courriers.noteTroisGestesGras')}</b> {t('courriers.noteTroisGestesFin')}
        </div>
        <h2 className="titre-section">{t('courriers.etape1')}</h2>
        <div className="courriers-grille">
          {destinatairesLettres.map((d) => {
            const contact = d.cle === 'libre' ? null : contactDestinataire(profil, d.cle);
            const ref = texte(contact?.refClient).trim();
            return (
              <button
                key={d.cle}
                type="button"
                className="card courriers-dest"
                onClick={() => e.nouvelle(d.cle)}
              >
                <Icone nom={d.icone} taille={22} />
                <b>{libelleDestinataire(t, d.cle)}</b>
                <span className="hint">
                  {contact ? (
                    <>
                      <Icone nom="coche" taille={13} /> {texte(contact.nom)}
                      {ref ? (
                        <>
                          <br />
                          {libelleReference(t, d.cle) ?? t('courriers.refDefaut')} : {ref}
                        </>
                      ) : null}
                    </>
                  ) : d.cle === 'libre' ? (
                    t('courriers.carteLibre')
                  ) : (
                    t('courriers.carteSansContact')
                  )}
                </span>
              </button>
            );
          })}
        </div>
      </>
    );
  } else {
    contenu = (
      <AtelierCourrier e={e} lettre={lettre} dossier={dossier} coffre={coffre} lectureSeule={lectureSeule} />
    );
  }

  return (
    <div ref={racine} className="courriers">
      {contenu}
      {lettre ? journal : null}
      {e.proposition ? (
        <DialogueModele
          proposition={e.proposition}
          modelesCourriers={liste(dossier.modelesCourriers)}
          onEnregistre={e.modeleEnregistre}
          onFermer={() => e.setProposition(null)}
        />
      ) : null}
    </div>
  );
}
