// The user's own letter templates: the list (use, rename, copy, remove, paste from
// the template clipboard) and the dialog that saves a letter as a template.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Modale } from '../design/Modale';
import { segmentsStyles } from './corpsLettre';
import { libelleDestinataire } from './lettres';
import {
  CHAMPS_REPRIS,
  NOM_MODELE_MAX,
  conflitCollage,
  copieDe,
  enregistrerModele,
  lireModeles,
  memoriserModele,
  modeleEnMemoire,
  nettoyerNomModele,
  renommerModele,
  retirerModele,
  type ModeleCourrier,
} from './modelesPerso';

export interface ListeModelesProps {
  modelesCourriers: readonly unknown[];
  setModelesCourriers: (f: (actuel: unknown[]) => unknown[]) => void;
  lectureSeule: boolean;
  pro: boolean;
  onUtiliser: (modele: ModeleCourrier) => void;
}

export function ListeModeles({
  modelesCourriers,
  setModelesCourriers,
  lectureSeule,
  pro,
  onUtiliser,
}: ListeModelesProps) {
  const { t, locale } = useLangue();
  const [message, setMessage] = useState<string | null>(null);
  const [renomme, setRenomme] = useState<{ id: string; nom: string } | null>(null);
  // Read at each render: another record of this run may have copied one meanwhile.
  const enMemoire = modeleEnMemoire();
  const modeles = lireModeles(modelesCourriers)
    .map((m) => ({ m, cle: `${libelleDestinataire(t, m.dest)} ${m.nom}` }))
    .sort((a, b) => a.cle.localeCompare(b.cle, locale))
    .map((x) => x.m);

  const coller = async () => {
    const copie = modeleEnMemoire();
    if (!copie) return;
    const conflit = conflitCollage(modelesCourriers, copie);
    let nom = copie.nom;
    if (conflit?.type === 'identique') {
      setMessage(t('courriers.msgCollerIdentique', { nom: conflit.modele.nom }));
      return;
    }
    if (conflit?.type === 'nom') {
      const ok = await confirmer(
        t('courriers.confCollerMsg', { nom: copie.nom, nouveau: conflit.nomLibre }),
        {
          titre: t('courriers.confCollerTitre'),
          ok: t('courriers.confCollerOui'),
          annuler: t('courriers.btnAnnuler'),
          neutre: true,
        },
      );
      if (!ok) return;
      nom = conflit.nomLibre;
    }
    const r = enregistrerModele(modelesCourriers, { ...copie, nom, id: undefined });
    if (!r.ok) {
      setMessage(t(r.raison === 'plein' ? 'courriers.msgModelesPlein' : 'courriers.msgModeleInvalide'));
      return;
    }
    setModelesCourriers(() => r.liste);
    setMessage(t('courriers.msgColle', { nom }));
  };

  const supprimer = async (m: ModeleCourrier) => {
    const un = await confirmer(t('courriers.confSuppModeleMsg', { nom: m.nom }), {
      titre: t('courriers.confSuppModeleTitre'),
      ok: t('courriers.btnSupprimer'),
      annuler: t('courriers.btnGarder'),
    });
    if (!un) return;
    const deux = await confirmer(t('courriers.confSupp2Msg', { nom: m.nom }), {
      titre: t('courriers.confSupp2Titre'),
      ok: t('courriers.confSupp2Oui'),
      annuler: t('courriers.confSupp2Non'),
    });
    if (deux) setModelesCourriers((l) => retirerModele(l, m.id));
  };

  const valider = () => {
    if (!renomme || nettoyerNomModele(renomme.nom) === '') return;
    const { id, nom } = renomme;
    setModelesCourriers((l) => renommerModele(l, id, nom));
    setRenomme(null);
  };

  return (
    <section className="card courriers-modeles" aria-labelledby="courriers-modeles-titre">
      <h2 id="courriers-modeles-titre" className="titre-section">
        {t('courriers.mesModelesT')}
      </h2>
      {enMemoire && !lectureSeule ? (
        <button
          type="button"
          className="btn"
          title={t('courriers.btnCollerTip')}
          onClick={() => void coller()}
        >
          {t('courriers.btnColler', { nom: enMemoire.nom })}
        </button>
      ) : null}
      {message ? (
        <div className="banner info" role="status">
          {message}
        </div>
      ) : null}
      {modeles.length === 0 ? (
        <p className="hint">{t('courriers.modelesVide')}</p>
      ) : (
        <ul className="courriers-liste-modeles">
          {modeles.map((m) => (
            <li key={m.id} className="souscarte">
              {renomme?.id === m.id ? (
                <span className="courriers-renommer">
                  <input
                    autoFocus
                    aria-label={t('courriers.modeleFld')}
                    maxLength={NOM_MODELE_MAX}
                    value={renomme.nom}
                    onChange={(e) => setRenomme({ id: m.id, nom: e.target.value })}
                    onKeyDown={(e) => {
                      if (e.key === 'Enter') valider();
                      if (e.key === 'Escape') {
                        // Escape closes the input alone, nothing around it.
                        e.stopPropagation();
                        setRenomme(null);
                      }
                    }}
                  />
                  <button
                    type="button"
                    className="btn sm pri"
                    disabled={nettoyerNomModele(renomme.nom) === ''}
                    onClick={valider}
                  >
                    {t('courriers.btnValider')}
                  </button>
                  <button type="button" className="btn sm" onClick={() => setRenomme(null)}>
                    {t('courriers.btnAnnuler')}
                  </button>
                </span>
              ) : (
                <span>
                  <b>{m.nom}</b> <span className="courriers-aide">· {libelleDestinataire(t, m.dest)}</span>
                </span>
              )}
              <span className="courriers-actions">
                <button
                  type="button"
                  className="btn sm pri"
                  onClick={() => {
                    setMessage(null);
                    onUtiliser(m);
                  }}
                >
                  {t('courriers.btnUtiliser')}
                </button>
                {!lectureSeule ? (
                  <button
                    type="button"
                    className="btn sm"
                    onClick={() => setRenomme({ id: m.id, nom: m.nom })}
                  >
                    {t('courriers.btnRenommer')}
                  </button>
                ) : null}
                <button
                  type="button"
                  className="btn sm"
                  title={t('courriers.btnCopierTip')}
                  onClick={() => {
                    memoriserModele(copieDe(m));
                    setMessage(t(pro ? 'courriers.msgCopiePro' : 'courriers.msgCopie', { nom: m.nom }));
                  }}
                >
                  {t('courriers.btnCopier')}
                </button>
                {!lectureSeule ? (
                  <button type="button" className="btn sm" onClick={() => void supprimer(m)}>
                    {t('courriers.btnSupprimer')}
                  </button>
                ) : null}
              </span>
            </li>
          ))}
        </ul>
      )}
      <p className="hint">
        {pro
          ? t('courriers.noteModelesPro')
          : `${t('courriers.noteModeles')} ${t('courriers.noteModelesCopier')}`}
      </p>
    </section>
  );
}

/** The 12 names shown as named chips in a template's preview; any other shows bare. */
const CHAMPS_NOMMES: ReadonlySet<string> = new Set([...CHAMPS_REPRIS, 'chiffres', 'foyerDetail']);

/** A template text with every double-braced name as a blue chip. */
function TexteAvecChamps({ texte }: { texte: string }) {
  const { t } = useLangue();
  const morceaux = texte.split(/(\{\{[A-Za-z0-9_]+\}\})/);
  return (
    <>
      {morceaux.map((m, i) => {
        const nom = /^\{\{([A-Za-z0-9_]+)\}\}$/.exec(m)?.[1];
        if (!nom) return m;
        return (
          <span key={i} className="courriers-champ">
            {CHAMPS_NOMMES.has(nom) ? t(`courriers.champ_${nom}`) : nom}
          </span>
        );
      })}
    </>
  );
}

export function ApercuModele({ objet, corps }: { objet: string; corps: string }) {
  const { t } = useLangue();
  return (
    <div className="courriers-apercu-modele">
      <div>
        <b>{t('courriers.modeleObjet')}</b>
        <TexteAvecChamps texte={objet} />
      </div>
      <div className="courriers-apercu-corps">
        {segmentsStyles(corps).map((s, i) => {
          let n: React.ReactNode = <TexteAvecChamps texte={s.texte} />;
          if (s.u) n = <u>{n}</u>;
          if (s.i) n = <i>{n}</i>;
          if (s.b) n = <b>{n}</b>;
          return <span key={i}>{n}</span>;
        })}
      </div>
    </div>
  );
}

export interface PropositionModele {
  nom: string;
  dest: string;
  objet: string;
  corps: string;
  options: { chiffres: boolean; foyer: boolean };
}

export interface DialogueModeleProps {
  proposition: PropositionModele;
  modelesCourriers: readonly unknown[];
  onEnregistre: (liste: ModeleCourrier[], modele: ModeleCourrier) => void;
  onFermer: () => void;
}

export function DialogueModele({
  proposition,
  modelesCourriers,
  onEnregistre,
  onFermer,
}: DialogueModeleProps) {
  const { t } = useLangue();
  const [nom, setNom] = useState(proposition.nom.slice(0, NOM_MODELE_MAX));
  const [erreur, setErreur] = useState<string | null>(null);
  const propre = nettoyerNomModele(nom);

  const enregistrer = async () => {
    if (propre === '') return;
    const liste = lireModeles(modelesCourriers);
    const cherche = propre.toLocaleLowerCase('fr-FR');
    const homonyme = liste.find(
      (m) => m.dest === proposition.dest && m.nom.toLocaleLowerCase('fr-FR') === cherche,
    );
    if (homonyme) {
      const ok = await confirmer(t('courriers.confRemplacerMsg', { nom: homonyme.nom }), {
        titre: t('courriers.confRemplacerTitre'),
        ok: t('courriers.confRemplacerOui'),
        annuler: t('courriers.btnAnnuler'),
      });
      if (!ok) return;
    }
    const r = enregistrerModele(liste, {
      id: homonyme?.id,
      nom: propre,
      dest: proposition.dest,
      objet: proposition.objet,
      corps: proposition.corps,
      options: proposition.options,
    });
    if (!r.ok) {
      setErreur(t(r.raison === 'plein' ? 'courriers.msgModelesPlein' : 'courriers.msgModeleInvalide'));
      return;
    }
    onEnregistre(r.liste, r.modele);
  };

  return (
    <Modale
      titre={t('courriers.btnEnregistrerModele')}
      sousTitre={libelleDestinataire(t, proposition.dest)}
      largeur={680}
      flou
      fermeAuFond={false}
      onFermer={onFermer}
      pied={
        <>
          <button type="button" className="btn" onClick={onFermer}>
            {t('courriers.btnAnnuler')}
          </button>
          <button
            type="button"
            className="btn pri"
            disabled={propre === ''}
            onClick={() => void enregistrer()}
          >
            {t('courriers.btnEnregistrerLeModele')}
          </button>
        </>
      }
    >
      <label className="fld">
        <span>{t('courriers.modeleFld')}</span>
        <input
          autoFocus
          maxLength={NOM_MODELE_MAX}
          placeholder={t('courriers.modelePh')}
          value={nom}
          onChange={(e) => {
            setNom(e.target.value);
            setErreur(null);
          }}
          onKeyDown={(e) => {
            if (e.key === 'Enter') void enregistrer();
          }}
        />
      </label>
      {erreur ? (
        <div className="banner warn" role="alert">
          {erreur}
        </div>
      ) : null}
      <h3 className="sous-titre">{t('courriers.modeleGarde')}</h3>
      <ApercuModele objet={proposition.objet} corps={proposition.corps} />
      <p className="hint">{t('courriers.modeleNote')}</p>
    </Modale>
  );
}
