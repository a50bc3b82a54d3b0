// The list of this device's records: search, flags, counters, the actions on the
// whole list, the workspace's agenda, the demonstrations and the archives drawer.

import { useEffect, useRef } from 'react';
import { CarteDossier } from './CarteDossier';
import { AgendaStation } from './AgendaStation';
import { CompteursStation } from './CompteursStation';
import { DialogueDrapeauxPerso } from './DialogueDrapeauxPerso';
import { DialogueOptionsArchives } from './DialogueOptionsArchives';
import { cleDossierStation, persoDuDossier } from './drapeaux';
import { EnTeteStation } from './EnTeteStation';
import { FiltresStation } from './FiltresStation';
import { MessageImport } from './MessageImport';
import { estDemo, type Resultat } from './recherche';
import { TiroirArchives } from './TiroirArchives';
import { useActionsCartes } from './useActionsCartes';
import { useActionsStation } from './useActionsStation';
import { useLangue } from '../services/useLangue';
import { useStation } from './useStation';
import { useVueStation } from './useVueStation';
import { VitrineDemos } from './VitrineDemos';
import { ZoneCartes } from './ZoneCartes';
import type { StationDossiersProps } from './proprietesStation';
import './station.css';

export type { ChangementDrapeauPerso, EntreeDemo, StationDossiersProps } from './proprietesStation';

/** The list of this device's records: search, flags, counters, the actions on the whole list. */
export function StationDossiers(props: StationDossiersProps) {
  const { t } = useLangue();
  const etat = useStation(props.ouvrirTiroirArchives === true);
  const vue = useVueStation(props, etat);
  const { modele, resumeDe, textesDe, jour, maintenant } = vue;
  const actions = useActionsStation(props, vue.reels, modele, etat.setMessage, etat.setDrapeauxOuverts);
  const actionsCartes = useActionsCartes(vue.dossiers, { ...props, clicPerso: actions.clicPerso });
  const fichierPortefeuille = useRef<HTMLInputElement>(null);
  const fichierCharge = useRef<HTMLInputElement>(null);

  // Escape anywhere, while no dialog is on screen, switches the names veil.
  const { setVoile } = etat;
  useEffect(() => {
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape' || e.defaultPrevented) return;
      if (document.querySelector('[role="dialog"], [role="alertdialog"]')) return;
      setVoile((v) => !v);
    };
    window.addEventListener('keydown', touche);
    return () => window.removeEventListener('keydown', touche);
  }, [setVoile]);

  const carte = (r: Resultat, archive: boolean) => {
    const cle = cleDossierStation(r.dossier);
    const demo = estDemo(r.dossier);
    const resume = resumeDe(r.dossier);
    return (
      <CarteDossier
        dossier={r.dossier}
        resume={resume}
        textes={textesDe(r.dossier, resume)}
        onOuvrir={actionsCartes.ouvrir}
        onRenommer={actionsCartes.renommer}
        onSupprimer={actionsCartes.supprimer}
        demo={demo}
        cle={cle}
        pose={cle && modele ? modele.poses[cle] : undefined}
        onCyclerNiveau={props.onCyclerDrapeau ? actionsCartes.cyclerNiveau : undefined}
        marquable={cle !== null && modele !== null}
        onArchiver={demo || !props.onArchiver ? undefined : actionsCartes.archiver}
        archive={archive}
        trouve={r.trouve?.par === 'ref' ? r.trouve : null}
        perso={modele ? persoDuDossier(modele, cle) : null}
        onClicPerso={actionsCartes.clicPerso}
        onRessortir={archive && props.onRessortir ? actionsCartes.ressortir : undefined}
        jour={jour}
        maintenant={maintenant}
      />
    );
  };

  return (
    <div className="st-station">
      <EnTeteStation
        station={props}
        etat={etat}
        actions={actions}
        nbActifs={vue.listes.actifs.length}
        fichierPortefeuille={fichierPortefeuille}
        fichierCharge={fichierCharge}
      />
      <FiltresStation etat={etat} modele={modele} clesListe={vue.clesListe} />
      <MessageImport message={etat.message} onFin={etat.effacerMessage} />
      <CompteursStation station={props} vue={vue} />
      <ZoneCartes station={props} etat={etat} vue={vue} carte={carte} fichierCharge={fichierCharge} />

      {props.sync}

      <AgendaStation station={props} etat={etat} agenda={vue.agenda} />

      <hr className="st-separateur" />

      <VitrineDemos station={props} etat={etat} />
      <TiroirArchives etat={etat} vue={vue} carte={carte} />

      <footer className="st-pied">
        {props.mentions ? (
          <button type="button" className="btn gho sm" onClick={() => etat.setMentionsOuvertes(true)}>
            {t('station.btnMentions')}
          </button>
        ) : null}
      </footer>

      {etat.drapeauxOuverts && modele ? (
        <DialogueDrapeauxPerso
          modele={modele}
          onAjouter={(nom) => props.onAjouterDrapeauPerso?.(nom)}
          onModifier={(id, c) => props.onModifierDrapeauPerso?.(id, c)}
          onRetirer={(id) => props.onRetirerDrapeauPerso?.(id)}
          onFermer={() => etat.setDrapeauxOuverts(false)}
        />
      ) : null}
      {etat.optionsOuvertes ? (
        <DialogueOptionsArchives
          dureeAnnees={props.optionsArchives.dureeAnnees}
          onChanger={(dureeAnnees) => props.onOptionsArchives?.({ dureeAnnees })}
          onFermer={() => etat.setOptionsOuvertes(false)}
        />
      ) : null}
      {etat.mentionsOuvertes && props.mentions ? props.mentions(() => etat.setMentionsOuvertes(false)) : null}
    </div>
  );
}
