import { useState, type ReactNode } from 'react';
import { CadranTailleTexte } from '../demarrage/CadranTailleTexte';
import { nomCourtProduit } from '../services/marqueProduit';
import { BadgeVerre } from '../design/BadgeVerre';
import { BarreHaut } from '../design/BarreHaut';
import { BoutonCorbeille } from '../design/BoutonCorbeille';
import { ChampLibelle } from '../design/ChampLibelle';
import { avertir, confirmer } from '../design/confirmation';
import { couleurMarque, formatMontant, versionApp } from '../design/constantes';
import { DialogueCorbeille, type EntreeCorbeille } from '../demarrage/DialogueCorbeille';
import { EnteteDossier } from '../design/EnteteDossier';
import { FiletEcran } from '../design/FiletEcran';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { Icone } from '../design/Icone';
import { IconeEmoji } from '../design/IconeEmoji';
import { IconeSource } from '../design/IconeSource';
import { nomsIcones } from '../design/icones';
import { Modale } from '../design/Modale';
import { TexteGras } from '../design/TexteGras';
import { TexteRiche } from '../design/TexteRiche';
import { useGardeLectureSeule } from '../design/useGardeLectureSeule';
import { VoileEcran } from '../design/VoileEcran';

function Section({ id, titre, children }: { id: string; titre: string; children: ReactNode }) {
  return (
    <section id={id} className="card">
      <h2>{titre}</h2>
      {children}
    </section>
  );
}

const ENTREES_CORBEILLE: EntreeCorbeille[] = [
  { id: 'd_1', libelle: 'Famille Martin', supprimeLe: '2025-03-01T10:00:00.000Z', dossier: {} },
  { id: 'd_2', libelle: '', supprimeLe: '2025-04-12T08:30:00.000Z', dossier: {} },
];

function Icones() {
  return (
    <div className="galerie-icones">
      {[...nomsIcones, 'nom_inconnu'].map((nom) => (
        <figure key={nom} className="galerie-icone" data-nom={nom}>
          <Icone nom={nom} taille={28} />
          <figcaption>{nom}</figcaption>
        </figure>
      ))}
    </div>
  );
}

function Modales() {
  const [premiere, setPremiere] = useState(false);
  const [seconde, setSeconde] = useState(false);
  return (
    <>
      <button type="button" className="btn" onClick={() => setPremiere(true)}>
        Ouvrir une fenêtre
      </button>
      {premiere ? (
        <Modale
          titre="Première fenêtre"
          sousTitre="Escape ferme la fenêtre du dessus seulement."
          onFermer={() => setPremiere(false)}
          pied={
            <button type="button" className="btn pri" onClick={() => setSeconde(true)}>
              Ouvrir une seconde fenêtre
            </button>
          }
        >
          <p>Contenu de la première fenêtre.</p>
          <label className="fld">
            <span>Nom du dossier</span>
            <input type="text" />
          </label>
          {Array.from({ length: 12 }, (_, i) => (
            <p key={i}>Ligne {i + 1} pour faire défiler le corps.</p>
          ))}
        </Modale>
      ) : null}
      {seconde ? (
        <Modale titre="Seconde fenêtre" onFermer={() => setSeconde(false)} largeur={420} flou>
          <p>Au-dessus de la première.</p>
        </Modale>
      ) : null}
    </>
  );
}

function Questions() {
  const [hote, setHote] = useState(true);
  const [resultat, setResultat] = useState('');
  return (
    <div className="row">
      <label className="toggle">
        <input type="checkbox" checked={hote} onChange={(e) => setHote(e.target.checked)} /> Hôte monté
      </label>
      <button
        type="button"
        className="btn"
        id="demander"
        onClick={async () =>
          setResultat(String(await confirmer('Le dossier part à la corbeille.', { titre: 'Supprimer' })))
        }
      >
        Demander
      </button>
      <button
        type="button"
        className="btn"
        id="demander-neutre"
        onClick={async () =>
          setResultat(String(await confirmer('Continuer ?', { neutre: true, ok: 'Continuer' })))
        }
      >
        Demander (neutre)
      </button>
      <button
        type="button"
        className="btn"
        id="avertir"
        onClick={async () => {
          await avertir('Le fichier est enregistré.', { titre: 'Export' });
          setResultat('averti');
        }}
      >
        Avertir
      </button>
      <output id="resultat-question">{resultat}</output>
      {hote ? <HoteConfirmation /> : null}
    </div>
  );
}

function Garde() {
  const [refus, setRefus] = useState<string[]>([]);
  const [bloque, setBloque] = useState(true);
  const garde = useGardeLectureSeule(
    () => (bloque ? 'coque.refusArchive' : null),
    (raison) => setRefus((r) => [...r, raison]),
  );
  return (
    <div ref={garde} id="garde">
      <label className="toggle">
        <input type="checkbox" checked={bloque} onChange={(e) => setBloque(e.target.checked)} /> Dossier aux
        archives
      </label>
      <div className="grid2">
        <ChampLibelle l="Champ du dossier">
          <input id="champ-garde" type="text" />
        </ChampLibelle>
        <div data-lecture-libre>
          <ChampLibelle l="Recherche (libre)">
            <input id="champ-libre" type="search" />
          </ChampLibelle>
        </div>
      </div>
      <p className="hint" id="refus">
        {refus.length} refus {refus.length ? `(${refus[refus.length - 1]})` : ''}
      </p>
    </div>
  );
}

function Casse(): never {
  throw new Error('écran volontairement cassé');
}

function Filet() {
  const [casse, setCasse] = useState(false);
  const [retours, setRetours] = useState(0);
  return (
    <>
      <button type="button" className="btn" id="casser" onClick={() => setCasse(true)}>
        Casser l'écran
      </button>{' '}
      <span className="hint">retours : {retours}</span>
      <FiletEcran
        onRetour={() => {
          setCasse(false);
          setRetours((n) => n + 1);
        }}
      >
        {casse ? <Casse /> : <p id="ecran-sain">L'écran s'affiche.</p>}
      </FiletEcran>
    </>
  );
}

export function Galerie() {
  const [voile, setVoile] = useState(false);
  const [corbeille, setCorbeille] = useState(false);
  const [corbeilleVide, setCorbeilleVide] = useState(false);
  const [interrupteur, setInterrupteur] = useState(true);
  return (
    <div className={'tlume' + (voile ? ' voile-pose' : '')}>
      <BarreHaut nom={nomCourtProduit} onAccueil={() => undefined} />
      <div className="wrap">
        <EnteteDossier
          nom="Élise Martin"
          sousTitre="Foyer de 3 · deux adultes et un enfant"
          onFichier={() => undefined}
          onAccueil={() => undefined}
        />
        <EnteteDossier nom="Famille Bernard" sousTitre="Foyer de 2" sauveRefuse />
        <EnteteDossier
          nom="Démonstration"
          estDemo
          onQuitterDemo={() => undefined}
          onReinitDemo={() => undefined}
        />
        <EnteteDossier
          nom="Dossier reçu"
          estDemo
          consultation
          onQuitterDemo={() => undefined}
          archive={{ jusqua: '31/12/2030', onRessortir: () => undefined }}
        />

        <Section id="icones" titre={`Icônes (${nomsIcones.length} et un nom inconnu)`}>
          <Icones />
        </Section>

        <Section id="badges" titre="Icônes d'emoji, de sources et tuiles de verre">
          <div className="row" style={{ alignItems: 'center' }}>
            <IconeEmoji e="⚠️" taille={22} />
            <IconeEmoji e="👨‍👩‍👧" taille={22} />
            <IconeEmoji e="🙂" taille={22} />
            <IconeSource cle="activite" e="🎨" taille={22} />
            <IconeSource cle="prestations" e="👶" taille={22} />
            <IconeSource cle="salaire" e="💼" taille={22} />
            <BadgeVerre nom="maison" />
            <BadgeVerre nom="euro" taille={52} tint={couleurMarque} />
            <BadgeVerre nom="medical" tint="var(--green)" />
            <BadgeVerre texte="EM" label="Élise Martin" taille={44} />
          </div>
          <p>
            Une icône dans le texte <Icone nom="info" taille={16} /> se centre sur les lettres ;{' '}
            <button type="button" className="btn sm" aria-label="Ajouter">
              <Icone nom="plus" taille={16} />
            </button>{' '}
            seule dans un bouton, elle se place à −3 px.
          </p>
        </Section>

        <Section id="controles" titre="Boutons, pastilles, puces et champs">
          <div className="row">
            <button type="button" className="btn">
              Verre
            </button>
            <button type="button" className="btn pri">
              Principal
            </button>
            <button type="button" className="btn gho">
              Discret
            </button>
            <button type="button" className="btn sm">
              Petit
            </button>
            <button type="button" className="btn vert sm">
              Verser
            </button>
            <button type="button" className="btn rouge sm pale">
              Retirer
            </button>
            <button type="button" className="btn danger">
              Supprimer
            </button>
            <button type="button" className="btn" disabled>
              Indisponible
            </button>
          </div>
          <div className="row" style={{ marginTop: 14, alignItems: 'center' }}>
            <span className="pill ok">ça tient</span>
            <span className="pill warn">serré</span>
            <span className="pill bad">tendu</span>
            <span className="pill gho">à venir</span>
            <span className="badge-demo">Démo</span>
            <span className="pt-info tipp" tabIndex={0} data-tip="Une explication en bulle.">
              i
            </span>
            <button type="button" className="toggle" onClick={() => setInterrupteur((v) => !v)}>
              <span className={'sw' + (interrupteur ? ' on' : '')} /> Partagé
            </button>
            <BoutonCorbeille n={2} onClick={() => setCorbeille(true)} />
            <button type="button" className="btn sm" onClick={() => setCorbeilleVide(true)}>
              Corbeille vide
            </button>
          </div>
          <div className="puces" style={{ marginTop: 14 }}>
            <button type="button" className="puce on">
              Salaire
            </button>
            <button type="button" className="puce">
              Chômage
            </button>
            <button type="button" className="puce">
              Pension
            </button>
          </div>
          <div className="grid2" style={{ marginTop: 14 }}>
            <ChampLibelle l="Montant">
              <input type="number" defaultValue={1234.5} />
            </ChampLibelle>
            <ChampLibelle l="Mois">
              <select defaultValue="3">
                <option value="3">Mars</option>
              </select>
            </ChampLibelle>
          </div>
          <div className="banner info">
            <TexteGras s="**Vos données restent sur votre appareil.** Rien ne part ailleurs." />
          </div>
          <div className="banner warn">{TexteRiche('Un texte **en gras**, un {reste} et un ** seul.')}</div>
          <p className="small muted">
            {formatMontant(1234.5)} · version {versionApp}
          </p>
        </Section>

        <Section id="budget" titre="Cartes de charges et mouvements">
          <div className="cc-grille">
            <div className="cc-case">
              <div className="cc-head">
                <Icone nom="budget_loyer" taille={18} />
                <span className="cc-lbl">Loyer / prêt</span>
              </div>
              <button type="button" className="cc-check on" aria-label="Compter" />
              <div className="cc-montant">
                <input type="number" defaultValue={650} />
                <span className="euro">€</span>
              </div>
            </div>
            <div className="cc-case decochee">
              <div className="cc-head">
                <Icone nom="budget_alim" taille={18} />
                <span className="cc-lbl">Alimentation</span>
              </div>
              <button type="button" className="cc-check" aria-label="Compter" />
              <div className="cc-montant">
                <input type="number" defaultValue={420} />
                <span className="euro">€</span>
              </div>
            </div>
            <button type="button" className="cc-ajouter">
              <span className="plus" /> Ajouter une charge
            </button>
          </div>
          <div style={{ marginTop: 14 }}>
            <div className="mvt-ligne">
              <span className="mvt-sig" />
              <span>Versement</span> <b>+ 50,00 €</b>
            </div>
            <div className="mvt-ligne">
              <span className="mvt-sig moins" />
              <span>Retrait</span> <b>− 20,00 €</b>
            </div>
          </div>
        </Section>

        <Section id="fenetres" titre="Fenêtres, questions et messages">
          <Modales />
          <div style={{ marginTop: 12 }}>
            <Questions />
          </div>
        </Section>

        <Section id="lecture-seule" titre="Garde de lecture seule">
          <Garde />
        </Section>

        <Section id="filet" titre="Filet de l'écran">
          <Filet />
        </Section>
      </div>

      {corbeille ? (
        <DialogueCorbeille
          entrees={ENTREES_CORBEILLE}
          onRestaurer={() => setCorbeille(false)}
          onVider={() => setCorbeille(false)}
          onFermer={() => setCorbeille(false)}
          message="« Famille Durand » est de retour dans vos dossiers."
        />
      ) : null}
      {corbeilleVide ? (
        <DialogueCorbeille
          entrees={[]}
          onRestaurer={() => undefined}
          onVider={() => undefined}
          onFermer={() => setCorbeilleVide(false)}
        />
      ) : null}
      <CadranTailleTexte />
      <VoileEcran visible actif={voile} onPoser={() => setVoile(true)} onLever={() => setVoile(false)} />
    </div>
  );
}
