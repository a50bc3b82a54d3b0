// The share composer: who receives the file, what they will see (ticked line by line,
// refused lines locked with their reason), whether they keep a copy, and the exact
// preview of the file. Texts arrive translated; the composer fills their placeholders.

import { useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { formaterEuros } from '../modele/montants';
import type { CatalogueExtrait, LigneCatalogue } from './catalogue';
import {
  couperOption,
  fichiersRetenus,
  libelleCreer,
  libelleDestinataire,
  ligneBloquee,
  sansPlus,
  texte,
  titreApercu,
  totalSection,
  valeurApercu,
  valeurCatalogue,
  type TextesPartage,
} from './compositeur';
import type { DestinatairePartage } from './extrait';
import { deplier, eclore, indiceDefilement, replier } from './mouvementsCompositeur';
import { useCompositeur, type EntreesCompositeur, type EtatCompositeur } from './useCompositeur';
import './partage.css';

export interface CompositeurPartageProps extends EntreesCompositeur {
  T: TextesPartage;
  suggestions: readonly string[];
  /** Shows the employer box of the add form. */
  employeurPossible: boolean;
  onFermer: () => void;
}

/** Amounts stay on one line; a text (the household sentence) wraps inside the column. */
const classeValeur = (ligne: LigneCatalogue) =>
  typeof ligne.montant === 'number' ? 'ptg-valeur' : 'ptg-valeur texte';

function LigneGauche({
  ligne,
  etat,
  T,
  raison,
}: {
  ligne: LigneCatalogue;
  etat: EtatCompositeur;
  T: TextesPartage;
  raison: string | null;
}) {
  const id = useId();
  const valeur = valeurCatalogue(ligne);
  if (raison !== null) {
    return (
      <li className="ptg-ligne refusee">
        <Icone nom="verrou" taille={14} />
        <span className="ptg-lib">{ligne.lib}</span>
        <span className="ptg-raison">{raison}</span>
      </li>
    );
  }
  const bloquee = ligneBloquee(ligne, etat.coches);
  const cochee = !bloquee && etat.coches.includes(ligne.id);
  const exclus = new Set(etat.exclusions[ligne.id] ?? []);
  const ouverte = etat.ouverts.has(ligne.id);
  return (
    <li className={'ptg-ligne' + (bloquee ? ' bloquee' : '')}>
      <input
        id={id}
        type="checkbox"
        checked={cochee}
        disabled={bloquee}
        onChange={() => etat.basculer(ligne.id)}
        aria-describedby={ligne.aide ? `${id}-aide` : undefined}
      />
      <label htmlFor={id} className="ptg-lib">
        {ligne.lib}
      </label>
      {valeur ? <span className={classeValeur(ligne)}>{valeur}</span> : null}
      {ligne.aide ? (
        <span id={`${id}-aide`} className="ptg-aide">
          {ligne.aide}
        </span>
      ) : null}
      {ligne.fichiers && cochee ? (
        <div className="ptg-fichiers">
          <button
            type="button"
            className="lien-bouton"
            aria-expanded={ouverte}
            onClick={() => etat.basculerListe(ligne.id)}
          >
            {texte(T, 'f_choisirFichiers', { k: fichiersRetenus(ligne, exclus), n: ligne.fichiers.length })}
          </button>
          {ouverte ? (
            <ul>
              {ligne.fichiers.map((f) => (
                <li key={f.id}>
                  <label>
                    <input
                      type="checkbox"
                      checked={!exclus.has(f.id)}
                      onChange={() => etat.basculerFichier(ligne.id, f.id)}
                    />{' '}
                    {f.nom}
                  </label>
                </li>
              ))}
            </ul>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}

function Apercu({ apercu, T }: { apercu: CatalogueExtrait; T: TextesPartage }) {
  if (apercu.sections.length === 0) return <p className="ptg-rien">{texte(T, 'f_rien')}</p>;
  return (
    <>
      {apercu.sections.map((s) => {
        const total = totalSection(s);
        return (
          <section key={s.id} className="ptg-apercu-section">
            <h4>{s.titre}</h4>
            <ul>
              {s.lignes.map((l) =>
                l.details ? (
                  l.details.map(([lib, montant], i) => (
                    <li key={`${l.id}:${i}`}>
                      <span>{lib}</span>
                      <span className="ptg-valeur">{formaterEuros(montant, !Number.isInteger(montant))}</span>
                    </li>
                  ))
                ) : (
                  <li key={l.id}>
                    <span>
                      {l.fichiers ? <Icone nom="document" taille={13} /> : null} {l.libVu ?? l.lib}
                    </span>
                    <span className={classeValeur(l)}>{valeurApercu(l, T)}</span>
                  </li>
                ),
              )}
              {total !== null ? (
                <li className="ptg-total">
                  <span>{texte(T, 'f_totalPartage')}</span>
                  <span className="ptg-valeur">{formaterEuros(total, !Number.isInteger(total))}</span>
                </li>
              ) : null}
            </ul>
          </section>
        );
      })}
    </>
  );
}

function OptionTrace({
  nom,
  valeur,
  choisi,
  libelle,
  onChoisir,
}: {
  nom: string;
  valeur: boolean;
  choisi: boolean;
  libelle: string;
  onChoisir: () => void;
}) {
  const { tete, explication } = couperOption(libelle);
  return (
    <label className={'ptg-option' + (choisi ? ' choisie' : '')}>
      <input type="radio" name={nom} value={String(valeur)} checked={choisi} onChange={onChoisir} />
      <span>
        {tete ? <strong>{tete}</strong> : null} {explication}
      </span>
    </label>
  );
}

export function CompositeurPartage(props: CompositeurPartageProps) {
  const { T, catalogue, destinataires, raison } = props;
  const etat = useCompositeur(props);
  const { destinataire } = etat;
  const colonne = useRef<HTMLDivElement | null>(null);
  const boutonAjout = useRef<HTMLButtonElement | null>(null);
  const carteAjout = useRef<HTMLDivElement | null>(null);
  const pastilles = useRef(new Map<string, HTMLButtonElement>());
  const [nouveau, setNouveau] = useState<string | null>(null);
  const nomRadio = useId();
  const idNom = useId();
  const idErreur = useId();

  useEffect(() => indiceDefilement(colonne.current), []);
  useLayoutEffect(() => {
    if (etat.ajout) deplier(carteAjout.current, boutonAjout.current);
    // Only when the form opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [etat.ajout !== null]);
  useEffect(() => {
    if (nouveau) {
      eclore(pastilles.current.get(nouveau) ?? null);
      setNouveau(null);
    }
  }, [nouveau]);

  const annulerAjout = () => {
    replier(carteAjout.current, boutonAjout.current, 540);
    etat.annulerAjout();
  };
  const confirmerAjout = () => {
    const carte = carteAjout.current;
    const cree = etat.confirmerAjout();
    if (!cree) return;
    // The pill exists once the list is drawn again.
    requestAnimationFrame(() => replier(carte, pastilles.current.get(cree.cle) ?? null, 460));
    setNouveau(cree.cle);
  };

  const persos = destinataires.filter((d) => d.perso);
  const prenom = catalogue.personne.prenom.trim();
  const pied = (
    <div className="ptg-pied">
      <span className="ptg-statut" role="status">
        {etat.statut}
      </span>
      <button type="button" className="btn" onClick={props.onFermer}>
        {texte(T, 'f_fermer')}
      </button>
      <button type="button" className="btn pri" disabled={etat.enCours} onClick={() => void etat.creer()}>
        <Icone nom="exporter" taille={15} /> {libelleCreer(destinataire, T, etat.enCours)}
      </button>
    </div>
  );

  return (
    <Modale
      titre={texte(T, 'f_titre')}
      sousTitre={texte(T, 'f_sousTitre')}
      onFermer={props.onFermer}
      largeur={940}
      pied={pied}
    >
      <div className="ptg">
        <div className="ptg-destinataires" role="group" aria-label={texte(T, 'f_colGauche')}>
          {destinataires.map((d) => {
            const retirable = etat.retrait !== null && d.perso === true;
            if (retirable)
              return (
                <label key={d.cle} className="ptg-pastille retrait">
                  <input
                    type="checkbox"
                    checked={etat.retrait!.has(d.cle)}
                    onChange={() => etat.basculerRetrait(d.cle)}
                    aria-label={texte(T, 'f_retirerCaseAria', { nom: d.nom ?? '' })}
                  />{' '}
                  {libelleDestinataire(d, T)}
                </label>
              );
            return (
              <button
                key={d.cle}
                ref={(el) => {
                  if (el) pastilles.current.set(d.cle, el);
                  else pastilles.current.delete(d.cle);
                }}
                type="button"
                className={'ptg-pastille' + (d.cle === destinataire.cle ? ' choisie' : '')}
                aria-pressed={d.cle === destinataire.cle}
                disabled={etat.retrait !== null}
                onClick={() => etat.choisir(d)}
              >
                {libelleDestinataire(d, T)}
              </button>
            );
          })}
          {etat.retrait === null ? (
            <button ref={boutonAjout} type="button" className="btn sm gho" onClick={etat.ouvrirAjout}>
              <Icone nom="plus" taille={13} /> {sansPlus(texte(T, 'f_ajouter'))}
            </button>
          ) : null}
          {etat.ajout === null && etat.retrait === null && persos.length > 0 ? (
            <button type="button" className="btn sm gho" onClick={etat.commencerRetrait}>
              {texte(T, 'f_retirer')}
            </button>
          ) : null}
        </div>
        {etat.retrait !== null ? (
          <div className="ptg-retrait">
            <span>{texte(T, 'f_retirerAide')}</span>
            <button
              type="button"
              className="btn sm"
              disabled={etat.retrait.size === 0}
              onClick={etat.confirmerRetrait}
            >
              {texte(T, 'f_retirerOk', { n: etat.retrait.size })}
            </button>
            <button type="button" className="btn sm gho" onClick={etat.annulerRetrait}>
              {texte(T, 'f_annuler')}
            </button>
          </div>
        ) : null}

        <div className="ptg-colonnes">
          <div className="ptg-gauche" ref={colonne}>
            <h3>{texte(T, 'f_colGauche')}</h3>
            <p className="ptg-aide">{texte(T, 'f_colGaucheAide')}</p>
            {catalogue.sections.length === 0 ? (
              <p className="ptg-rien">{texte(T, 'f_rienAPartager')}</p>
            ) : (
              catalogue.sections.map((s) => (
                <section key={s.id} className="ptg-section" aria-labelledby={`ptg-${s.id}`}>
                  <h4 id={`ptg-${s.id}`}>{s.titre}</h4>
                  {s.aide ? <p className="ptg-aide">{s.aide}</p> : null}
                  <ul>
                    {s.lignes.map((l) => (
                      <LigneGauche
                        key={l.id}
                        ligne={l}
                        etat={etat}
                        T={T}
                        raison={raison(destinataire, l.id)}
                      />
                    ))}
                  </ul>
                </section>
              ))
            )}
          </div>

          <div className="ptg-droite">
            <h3>{titreApercu(destinataire, T)}</h3>
            <div className="ptg-carte-recu">
              <div className="ptg-personne">
                <span className="ptg-initiale" aria-hidden="true">
                  {catalogue.personne.initiale}
                </span>
                <strong>{catalogue.personne.nom}</strong>
              </div>
              <div className="ptg-recu">
                <span>{texte(T, 'f_recu')}</span>{' '}
                <span className={'pill ' + (etat.trace ? 'ok' : 'gho')}>
                  <Icone nom={etat.trace ? 'sauvegarde' : 'verrou'} taille={12} />{' '}
                  {texte(T, etat.trace ? 'f_copieGardee' : 'f_consultationSeule')}
                </span>
              </div>
              <Apercu apercu={etat.apercu} T={T} />
            </div>
            <p className="ptg-aide">
              {prenom ? texte(T, 'f_choisiPar', { prenom }) : texte(T, 'f_choisiParSansNom')}
            </p>
          </div>
        </div>

        <fieldset className="ptg-trace">
          <legend>
            <span className="pill">{libelleDestinataire(destinataire, T)}</span> {texte(T, 'f_trace')}
          </legend>
          <OptionTrace
            nom={nomRadio}
            valeur
            choisi={etat.trace}
            libelle={texte(T, 'f_traceOui')}
            onChoisir={() => etat.setTrace(true)}
          />
          <OptionTrace
            nom={nomRadio}
            valeur={false}
            choisi={!etat.trace}
            libelle={texte(T, 'f_traceNon')}
            onChoisir={() => etat.setTrace(false)}
          />
        </fieldset>
      </div>

      {etat.ajout ? (
        <Modale
          titre={sansPlus(texte(T, 'f_ajouter'))}
          onFermer={annulerAjout}
          largeur={560}
          fermeAuFond={false}
          carteRef={carteAjout}
          pied={
            <>
              <button type="button" className="btn" onClick={annulerAjout}>
                {texte(T, 'f_annuler')}
              </button>
              <button type="button" className="btn pri" onClick={confirmerAjout}>
                {texte(T, 'f_ajouterOk')}
              </button>
            </>
          }
        >
          <div className="ptg-ajout">
            <label htmlFor={idNom}>{texte(T, 'f_nomDest')}</label>
            <input
              id={idNom}
              type="text"
              autoFocus
              value={etat.ajout.nom}
              placeholder={texte(T, 'f_nomExemple')}
              aria-invalid={etat.ajout.erreur || undefined}
              aria-describedby={etat.ajout.erreur ? idErreur : undefined}
              onChange={(ev) => etat.modifierAjout({ nom: ev.target.value })}
              onKeyDown={(ev) => {
                if (ev.key === 'Enter') {
                  ev.preventDefault();
                  confirmerAjout();
                }
              }}
            />
            {etat.ajout.erreur ? (
              <p id={idErreur} className="ptg-erreur" role="alert">
                {texte(T, 'f_nomVide')}
              </p>
            ) : null}
            <div className="ptg-suggestions">
              <span>{texte(T, 'f_suggestions')}</span>
              {props.suggestions.map((s) => (
                <button
                  key={s}
                  type="button"
                  className="btn sm gho"
                  onClick={() => etat.modifierAjout({ nom: s })}
                >
                  {s}
                </button>
              ))}
            </div>
            {props.employeurPossible ? (
              <label className="ptg-case">
                <input
                  type="checkbox"
                  checked={etat.ajout.employeur}
                  onChange={(ev) => etat.modifierAjout({ employeur: ev.target.checked })}
                />
                <span>
                  {texte(T, 'f_employeur')}
                  <small>{texte(T, 'f_employeurAide')}</small>
                </span>
              </label>
            ) : null}
            <label className="ptg-case">
              <input
                type="checkbox"
                checked={etat.ajout.trace}
                onChange={(ev) => etat.modifierAjout({ trace: ev.target.checked })}
              />
              <span>
                {texte(T, 'f_ajoutTrace')}
                <small>{texte(T, 'f_ajoutTraceAide')}</small>
              </span>
            </label>
          </div>
        </Modale>
      ) : null}
    </Modale>
  );
}
