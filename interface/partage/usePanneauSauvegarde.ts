// State of the backup panel: the folder set, the folders found on this computer when
// none is, the busy mark and the banner. Every operation ends with the mark lifted.

import { useEffect, useRef, useState } from 'react';
import type { ApiSauvegarde } from '../services/apiSauvegarde';
import { bandeauSauvegarde, type BandeauResultat, type Traduire } from './ecranFichier';

function trahitSur(api: ApiSauvegarde, chemin: string | null): boolean {
  if (chemin === null) return false;
  try {
    return api.nomTrahit(chemin);
  } catch {
    return false;
  }
}

function lireSur(api: ApiSauvegarde): string | null {
  try {
    return api.lire();
  } catch {
    return null;
  }
}

export function usePanneauSauvegarde(api: ApiSauvegarde, t: Traduire) {
  const [dossier, setDossier] = useState<string | null>(() => lireSur(api));
  const [trouves, setTrouves] = useState<readonly string[]>([]);
  const [occupe, setOccupe] = useState(false);
  const [bandeau, setBandeau] = useState<BandeauResultat | null>(null);
  const demande = useRef(0);

  // Each time no folder is set, look for one; an answer that comes after a change is dropped.
  useEffect(() => {
    const numero = ++demande.current;
    if (dossier !== null) {
      setTrouves([]);
      return;
    }
    api.chercher().then(
      (liste) => {
        if (demande.current === numero) setTrouves(Array.isArray(liste) ? liste : []);
      },
      () => {
        if (demande.current === numero) setTrouves([]);
      },
    );
  }, [api, dossier]);

  const sauverMaintenant = async () => {
    setOccupe(true);
    setBandeau(null);
    try {
      setBandeau(bandeauSauvegarde(await api.rafraichir(), t));
    } catch {
      setBandeau(bandeauSauvegarde(null, t));
    } finally {
      setOccupe(false);
    }
  };

  const retenu = async (chemin: string) => {
    setDossier(chemin);
    setBandeau({ ton: 'ok', texte: t('fichierLume.sauveChoisi') });
    await sauverMaintenant();
  };

  return {
    dossier,
    trouves,
    occupe,
    bandeau,
    nomTrahit: trahitSur(api, dossier),
    sauverMaintenant,
    choisir: async () => {
      setOccupe(true);
      setBandeau(null);
      let chemin: string | null = null;
      try {
        chemin = await api.choisir();
      } catch {
        chemin = null;
      } finally {
        setOccupe(false);
      }
      if (chemin) await retenu(chemin);
    },
    adopter: async () => {
      const chemin = trouves[0];
      if (!chemin) return;
      try {
        api.definir(chemin);
      } catch {
        return;
      }
      await retenu(chemin);
    },
    nePlusUtiliser: () => {
      try {
        api.definir(null);
      } catch {
        return;
      }
      setDossier(null);
      setBandeau({ ton: 'ok', texte: t('fichierLume.sauveOubliee') });
    },
  };
}
