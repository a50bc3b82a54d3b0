// State of the debts screen: the assistant's form while it is open. Every change
// of the debts or of the dated notes goes through the frame's setters.

import { useMemo, useState } from 'react';
import { localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { avertir, confirmer } from '../design/confirmation';
import { estObjet } from '../modele/commun';
import type { IdEcran, Modificateur } from '../services/contexteEcran';
import type { Environnement } from '../modele/horloge';
import type { Dossier, Inconnu, Profil } from '../modele/types';
import { basculerMensualite, creerDette } from './dettes';
import { moyennesAssistant, premiereEcheanceProposee, trierDettes } from './suiviDettes';

export interface EcranDettesProps {
  dossier: Dossier;
  setDettes: Modificateur<Inconnu[]>;
  setProfil: Modificateur<Profil>;
  setOnglet?: (id: IdEcran) => void;
  /** The month selected by the frame's month wheel (`mois` from 0). */
  annee: number;
  mois: number;
  env?: Environnement;
}

export interface FormulaireAssistant {
  creancier: string;
  montant: string;
  mensualite: string;
  personneId: string;
  premiere: string;
  consigner: boolean;
}

export function useDettes({ dossier, setDettes, setProfil, annee, mois, env }: EcranDettesProps) {
  const { t } = useLangue();
  const [assistant, setAssistant] = useState<FormulaireAssistant | null>(null);
  const liste = useMemo(() => (Array.isArray(dossier.dettes) ? dossier.dettes : []), [dossier.dettes]);
  const dettes = useMemo(
    () =>
      trierDettes(
        liste.map((dette, position) => ({ dette: estObjet(dette) ? dette : {}, position })),
        (x) => x.dette,
      ),
    [liste],
  );
  const { moyennes, pasDeMoisTermine } = useMemo(
    () => moyennesAssistant(dossier, annee, mois, env),
    [dossier, annee, mois, env],
  );

  return {
    dettes,
    assistant,
    moyennes,
    pasDeMoisTermine,
    basculer: (id: string, idx: number) => setDettes((d) => basculerMensualite(d, id, idx, env)),
    async retirer(id: string) {
      const ok = await confirmer(t('dettes.confRetirerMsg'), {
        titre: t('dettes.confRetirerTitre'),
        ok: t('dettes.confRetirerOui'),
        annuler: t('dettes.confRetirerNon'),
      });
      if (ok) setDettes((d) => d.filter((x) => !(estObjet(x) && x.id === id)));
    },
    ouvrir: () =>
      setAssistant({
        creancier: '',
        montant: '',
        mensualite: '',
        personneId: 'foyer',
        premiere: premiereEcheanceProposee(env),
        consigner: true,
      }),
    fermer: () => setAssistant(null),
    changer: (modifs: Partial<FormulaireAssistant>) => setAssistant((f) => (f ? { ...f, ...modifs } : f)),
    async creer() {
      if (!assistant) return;
      const r = creerDette(
        {
          ...assistant,
          ravM: moyennes ? moyennes.rav : null,
          chargesMoy: moyennes ? moyennes.charges : null,
        },
        localeLangue(),
        env,
        t,
      );
      if (!r) return;
      if ('erreur' in r) {
        await avertir(r.erreur);
        return;
      }
      setDettes((d) => [...d, r.dette]);
      const note = r.noteAuto;
      if (note) {
        setProfil((p: Profil) => ({
          ...p,
          suiviSocial: [...(Array.isArray(p.suiviSocial) ? p.suiviSocial : []), note],
        }));
      }
      setAssistant(null);
    },
  };
}
