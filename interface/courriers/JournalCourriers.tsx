// The sent-letters log: every recorded letter with its status, which only the user
// changes, its follow-up date, and the stored letter to read again, reprint or reuse.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import type { Objet } from '../modele/commun';
import { ApercuLettre } from './ApercuLettre';
import {
  basculerStatut,
  changerSuivi,
  dateCourte,
  journalTrie,
  lettreDeEntree,
  retirerCourrier,
  statutAffiche,
  type LettreConsignee,
} from './journalCourriers';
import { PREFIXE_PERSO, modelePersoDe } from './lettreEnCours';
import { libelleDestinataire, libelleMotif } from './lettres';
import { destinataireLettre } from './modelesLettres';
import type { ModeleCourrier } from './modelesPerso';

export interface JournalCourriersProps {
  courriersEnvoyes: readonly unknown[];
  setCourriersEnvoyes: (f: (actuel: unknown[]) => unknown[]) => void;
  modeles: readonly ModeleCourrier[];
  lectureSeule: boolean;
  /** "Modifier et réutiliser": the stored letter reopened in the editor. */
  onReutiliser: (lettre: LettreConsignee) => void;
  /** "Refaire": an entry without its text prepared again from its template. */
  onRefaire: (entree: Objet) => void;
  onImprimer: (lettre: LettreConsignee) => void;
}

const texte = (v: unknown) => (typeof v === 'string' ? v : '');

export function JournalCourriers({
  courriersEnvoyes,
  setCourriersEnvoyes,
  modeles,
  lectureSeule,
  onReutiliser,
  onRefaire,
  onImprimer,
}: JournalCourriersProps) {
  const { t } = useLangue();
  const [ouverte, setOuverte] = useState<Objet | null>(null);
  const entrees = journalTrie(courriersEnvoyes);
  const lettreOuverte = ouverte ? lettreDeEntree(ouverte) : null;

  const objetDe = (e: Objet) => {
    const objet = texte(e.objet).trim();
    if (objet) return objet;
    const motif = texte(e.motif);
    if (motif.startsWith(PREFIXE_PERSO))
      return modelePersoDe(motif, modeles)?.nom ?? t('courriers.mesModeles');
    return libelleMotif(t, e.destinataire, e.motif);
  };
  const nomDe = (e: Objet) => texte(e.destinataireNom).trim() || libelleDestinataire(t, e.destinataire);
  const statuts = {
    prepare: t('courriers.statutPrepare'),
    envoye: t('courriers.statutEnvoye'),
    repondu: t('courriers.statutRepondu'),
  };

  const supprimer = async (id: string) => {
    const ok = await confirmer(t('courriers.confSuppLigneMsg'), {
      titre: t('courriers.confSuppLigneTitre'),
      ok: t('courriers.confSuppLigneOui'),
      annuler: t('courriers.btnGarder'),
    });
    if (ok) setCourriersEnvoyes((l) => retirerCourrier(l, id));
  };

  return (
    <section className="card courriers-journal" aria-labelledby="courriers-journal-titre">
      <h2 id="courriers-journal-titre" className="titre-section">
        {t('courriers.journalTitre')} <span className="courriers-aide">· {t('courriers.journalAide')}</span>
      </h2>
      {entrees.length === 0 ? (
        <p className="hint">{t('courriers.journalVide')}</p>
      ) : (
        <div className="courriers-table-defil">
          <table className="courriers-table">
            <thead>
              <tr>
                <th scope="col">{t('courriers.colDate')}</th>
                <th scope="col">{t('courriers.colDest')}</th>
                <th scope="col">{t('courriers.colObjet')}</th>
                <th scope="col">{t('courriers.colStatut')}</th>
                <th scope="col">{t('courriers.colRelance')}</th>
                <th scope="col">
                  <span className="courriers-cache">{t('courriers.btnOuvrir')}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {entrees.map((e, i) => {
                const id = texte(e.id);
                const statut = statutAffiche(e.statut);
                const aLettre = lettreDeEntree(e) !== null;
                const refaisable = !aLettre && !lectureSeule && !!destinataireLettre(e.destinataire);
                return (
                  <tr key={id || i}>
                    <td className="mono">{dateCourte(e.date)}</td>
                    <td>{nomDe(e)}</td>
                    <td>
                      {objetDe(e)}
                      {e.chiffresJoints === true ? (
                        <span className="pill courriers-chip-chiffres" title={t('courriers.chipChiffresTip')}>
                          {t('courriers.chipChiffres')}
                        </span>
                      ) : null}
                    </td>
                    <td>
                      <button
                        type="button"
                        className={`pill courriers-statut statut-${statut}`}
                        title={t('courriers.statutTip')}
                        disabled={lectureSeule}
                        onClick={() => setCourriersEnvoyes((l) => basculerStatut(l, id))}
                      >
                        {statuts[statut]}
                      </button>
                    </td>
                    <td>
                      <input
                        type="date"
                        className="courriers-relance"
                        aria-label={`${t('courriers.colRelance')} · ${objetDe(e)}`}
                        title={t('courriers.relanceTip')}
                        value={texte(e.suivi)}
                        disabled={lectureSeule}
                        onChange={(ev) => {
                          const date = ev.target.value;
                          setCourriersEnvoyes((l) => changerSuivi(l, id, date));
                        }}
                      />
                    </td>
                    <td>
                      <div className="courriers-actions">
                        {aLettre ? (
                          <button type="button" className="btn sm" onClick={() => setOuverte(e)}>
                            {t('courriers.btnOuvrir')}
                          </button>
                        ) : null}
                        {refaisable ? (
                          <button
                            type="button"
                            className="btn sm"
                            title={t('courriers.btnRefaireTip')}
                            onClick={() => onRefaire(e)}
                          >
                            {t('courriers.btnRefaire')}
                          </button>
                        ) : null}
                        {!lectureSeule ? (
                          <button
                            type="button"
                            className="zbtn courriers-suppr"
                            aria-label={t('courriers.ariaSupprimerLigne')}
                            title={t('courriers.ariaSupprimerLigne')}
                            onClick={() => void supprimer(id)}
                          >
                            <Icone nom="croix" taille={14} />
                          </button>
                        ) : null}
                      </div>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
      <p className="hint">{t('courriers.journalNote')}</p>
      {ouverte && lettreOuverte ? (
        <Modale
          titre={t('courriers.lettreTitre', { date: dateCourte(ouverte.date) })}
          sousTitre={nomDe(ouverte)}
          largeur={720}
          flou
          onFermer={() => setOuverte(null)}
          pied={
            <>
              <button type="button" className="btn" onClick={() => setOuverte(null)}>
                {t('courriers.btnFermer')}
              </button>
              <button type="button" className="btn" onClick={() => onImprimer(lettreOuverte)}>
                {t('courriers.btnImprimer')}
              </button>
              {!lectureSeule ? (
                <button
                  type="button"
                  className="btn pri"
                  onClick={() => {
                    setOuverte(null);
                    onReutiliser(lettreOuverte);
                  }}
                >
                  {t('courriers.btnReutiliser')}
                </button>
              ) : null}
            </>
          }
        >
          <ApercuLettre
            lettre={{
              entete: lettreOuverte.entete,
              objet: lettreOuverte.objet,
              corps: lettreOuverte.corps,
              pj: lettreOuverte.options.pj,
            }}
            tipRappelVide={t('courriers.tipRappelVide')}
            dansDialogue
          />
          <p className="hint">{t('courriers.lettreNote')}</p>
        </Modale>
      ) : null}
    </section>
  );
}
