// The station's counters (records, and how many are tight, strained or unknown), the
// workspace button beside them, and the note about the demonstrations counted.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import type { StationDossiersProps } from './proprietesStation';
import type { useVueStation } from './useVueStation';
import { noteDemos } from './vueStation';

function Compteur({ n, libelle, classe }: { n: number; libelle: string; classe: string }) {
  return (
    <div className={'st-compteur ' + classe}>
      <span className="st-compteur-n">{n}</span>
      <span className="st-compteur-l">{libelle}</span>
    </div>
  );
}

export function CompteursStation({
  station,
  vue,
}: {
  station: StationDossiersProps;
  vue: ReturnType<typeof useVueStation>;
}) {
  const { t } = useLangue();
  const { listes, dossiers, comptes } = vue;
  return (
    <>
      <div className="st-compteurs-ligne">
        {listes.comptes.length > 0 || dossiers.some(Boolean) ? (
          <div className="st-compteurs">
            <Compteur n={listes.comptes.length} libelle={t('station.casDossiers')} classe="bleu" />
            <Compteur n={comptes.serre} libelle={t('station.casSerre')} classe="serre" />
            <Compteur n={comptes.tendu} libelle={t('station.casTendu')} classe="tendu" />
            <Compteur n={comptes.inconnu} libelle={t('station.casInconnu')} classe="inconnu" />
          </div>
        ) : null}
        <button
          type="button"
          className="btn st-bouton-pro"
          title={t('proLume.tipBoutonAccueil')}
          onClick={() => station.onOuvrirPro('pro')}
        >
          <Icone nom="profil_net" taille={16} style={alignement} /> {t('proLume.boutonAccueil')}
        </button>
      </div>
      {comptes.demos > 0 || comptes.consultations > 0 ? (
        <p className="st-note">{noteDemos(comptes, t)}</p>
      ) : null}
    </>
  );
}
