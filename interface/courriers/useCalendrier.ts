// State of the calendar screen: the events of the open record in their sections,
// the appointment editor (new, or editing one appointment), and the "sent" pill
// after a copy into the workspace. Every change goes through the frame's setters.

import { useEffect, useMemo, useRef, useState } from 'react';
import type { IdEcran, Modificateur, RendezVousEnvoye } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { avertir, confirmer } from '../design/confirmation';
import { aujourdhui } from '../modele/dates';
import type { Environnement } from '../modele/horloge';
import type { Dossier, Inconnu, Profil } from '../modele/types';
import {
  basculerFait,
  echeancesARenseigner,
  evenementsCalendrier,
  titreEvenement,
  type EvenementCalendrier,
} from './calendrier';
import { basculerMensualite } from './dettes';
import {
  choisirAvecQui,
  confirmerRendezVous,
  contactsProposes,
  echeancesEcartees,
  ecarterEcheance,
  enregistrerRendezVous,
  finAVenir,
  formulaireDepuisRdv,
  formulairePourEcheance,
  formulaireRdvVide,
  rdvVersPro,
  refusRendezVous,
  remettreEcheances,
  rendezVousParId,
  retirerRendezVous,
  sectionsCalendrier,
  type FormulaireRdv,
} from './rendezVous';

/** How long the "sent" pill stays on a card. */
export const DUREE_PILULE_ENVOYE_MS = 2600;

export interface EcranCalendrierProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  setDettes: Modificateur<Inconnu[]>;
  setOnglet: (id: IdEcran) => void;
  /** The screen ids that exist: a link shows only when its screen is here. */
  onglets: ReadonlySet<IdEcran>;
  /** Copies an appointment into the workspace; true once saved there (person records only). */
  onEnvoyerVersPro?: ((rdv: RendezVousEnvoye) => boolean) | null;
  /** The ids of the appointments already copied into the workspace. */
  rdvDansPro?: ReadonlySet<string>;
  /** The clock (tests fix it). */
  env?: Environnement;
}

export function useCalendrier({
  dossier,
  setProfil,
  setDettes,
  onEnvoyerVersPro,
  env,
}: EcranCalendrierProps) {
  const { t } = useLangue();
  const profil = dossier.profil;
  const pro = dossier.pro === true;
  const auj = aujourdhui(env);
  const evenements = useMemo(
    () => evenementsCalendrier(dossier, { au: finAVenir(env), env }),
    [dossier, env],
  );
  const sections = useMemo(() => sectionsCalendrier(evenements, auj, env), [evenements, auj, env]);
  const contacts = useMemo(() => contactsProposes(profil), [profil]);

  const [idEdition, setIdEdition] = useState<string | null>(null);
  const [form, setForm] = useState<FormulaireRdv>(formulaireRdvVide);
  const [envoye, setEnvoye] = useState<string | null>(null);
  const [demandeDate, setDemandeDate] = useState(0);
  const minuteur = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(minuteur.current), []);

  const quitterEdition = () => {
    setIdEdition(null);
    setForm(formulaireRdvVide());
  };

  return {
    pro,
    auj,
    sections,
    aRenseigner: echeancesARenseigner(profil, evenements),
    ecartees: echeancesEcartees(profil, evenements),
    contacts,
    idEdition,
    form,
    envoye,
    /** Grows each time the editor is asked to take a date ("Indiquer ma date"). */
    demandeDate,
    changer: (modifs: Partial<FormulaireRdv>) => setForm((f) => ({ ...f, ...modifs })),
    choisirAvecQui: (valeur: string) =>
      setForm((f) => choisirAvecQui(f, valeur, contacts, t('calLume.rdvTitreDebut'))),

    basculer(e: EvenementCalendrier) {
      if (e.dette) {
        const { id, idx } = e.dette;
        setDettes((dettes) => basculerMensualite(dettes, id, idx, env));
        return;
      }
      const titre = titreEvenement(undefined, e);
      setProfil((p) => basculerFait(p, e.id, e.date, titre, env));
    },
    confirmer: (id: string) => setProfil((p) => confirmerRendezVous(p, id)),
    async retirer(id: string, titre: string) {
      const ok = await confirmer(t('calLume.confRetirerMsg', { titre }), {
        titre: t('calLume.confRetirerTitre'),
        ok: t('calLume.confRetirerOui'),
        annuler: t('calLume.confRetirerNon'),
      });
      if (!ok) return;
      setProfil((p) => retirerRendezVous(p, id));
      if (idEdition === id) quitterEdition();
    },
    modifier(id: string) {
      const rdv = rendezVousParId(profil, id);
      if (!rdv) return;
      setIdEdition(id);
      setForm(formulaireDepuisRdv(rdv));
    },
    async enregistrer() {
      const refus = refusRendezVous(form, env);
      if (refus) {
        await avertir(t(refus.cle, 'valeurs' in refus ? refus.valeurs : undefined));
        return;
      }
      setProfil((p) => enregistrerRendezVous(p, idEdition, form, env));
      quitterEdition();
    },
    annuler: quitterEdition,
    indiquerDate(e: EvenementCalendrier) {
      setIdEdition(null);
      setForm(formulairePourEcheance(e, titreEvenement(t, e), contacts));
      setDemandeDate((n) => n + 1);
    },
    ecarter: (id: string) => setProfil((p) => ecarterEcheance(p, id)),
    toutRemettre: (ids: readonly string[]) => setProfil((p) => remettreEcheances(p, ids)),
    envoyer(id: string) {
      const rdv = rendezVousParId(profil, id);
      if (!rdv || !onEnvoyerVersPro || pro) return;
      if (!onEnvoyerVersPro(rdvVersPro(rdv))) return;
      clearTimeout(minuteur.current);
      setEnvoye(id);
      minuteur.current = setTimeout(() => setEnvoye(null), DUREE_PILULE_ENVOYE_MS);
    },
  };
}
