// State of the contracts screen: the editing dialog (new contract, or one being
// edited). Every change of the list goes through the frame's setter.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { estObjet } from '../modele/commun';
import type { IntentionCourrier, Modificateur } from '../services/contexteEcran';
import type { Environnement } from '../modele/horloge';
import type { Dossier, Inconnu } from '../modele/types';
import {
  basculerRappel,
  enregistrerContrat,
  ficheContrat,
  libelleContrat,
  nouvelIdContrat,
  retirerContrat,
} from './contrats';

export interface EcranContratsProps {
  dossier: Dossier;
  setContrats: Modificateur<Inconnu[]>;
  ecrireCourrier: (intention: IntentionCourrier) => void;
  env?: Environnement;
}

export interface FormulaireContrat {
  type: string;
  fournisseur: string;
  refClient: string;
  echeance: string;
  rappel: boolean;
  ouFactures: string;
  personneId: string;
  note: string;
}

function formulaireContrat(c: Inconnu = {}): FormulaireContrat {
  const texte = (v: unknown) => (typeof v === 'string' ? v : '');
  return {
    type: texte(c.type) || 'auto',
    fournisseur: texte(c.fournisseur),
    refClient: texte(c.refClient),
    echeance: texte(c.echeance),
    rappel: c.rappel === true,
    ouFactures: texte(c.ouFactures),
    personneId: texte(c.personneId) || 'foyer',
    note: texte(c.note),
  };
}

export function useContrats({ dossier, setContrats, env }: EcranContratsProps) {
  const { t } = useLangue();
  const contrats = (Array.isArray(dossier.contrats) ? dossier.contrats : []).filter(estObjet) as Inconnu[];
  const [idEdition, setIdEdition] = useState<string | null>(null);
  const [form, setForm] = useState<FormulaireContrat | null>(null);
  const fermer = () => {
    setForm(null);
    setIdEdition(null);
  };

  return {
    contrats,
    form,
    idEdition,
    nouveau() {
      setIdEdition(null);
      setForm(formulaireContrat());
    },
    modifier(id: string) {
      const c = contrats.find((x) => x.id === id);
      if (!c) return;
      setIdEdition(id);
      setForm(formulaireContrat(c));
    },
    changer: (modifs: Partial<FormulaireContrat>) => setForm((f) => (f ? { ...f, ...modifs } : f)),
    fermer,
    enregistrer() {
      if (!form) return;
      const { fiche, vide } = ficheContrat({ ...form });
      if (vide) return;
      setContrats((liste) => enregistrerContrat(liste, idEdition, fiche, nouvelIdContrat(env)));
      fermer();
    },
    rappel: (id: string, actif: boolean) => setContrats((liste) => basculerRappel(liste, id, actif)),
    async retirer(id: string) {
      const c = contrats.find((x) => x.id === id);
      const ok = await confirmer(t('contrats.confRetirerMsg', { fiche: libelleContrat(t, c) }), {
        titre: t('contrats.confRetirerTitre'),
        ok: t('contrats.confRetirerOui'),
        annuler: t('contrats.confRetirerNon'),
      });
      if (!ok) return;
      if (idEdition === id) fermer();
      setContrats((liste) => retirerContrat(liste, id));
    },
  };
}
