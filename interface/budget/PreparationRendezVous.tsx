// "Préparer mon rendez-vous": for a chosen period, the paper to take to the
// appointment (what is left month by month, incomes, debts, notes, documents to
// bring), previewed, copied or printed. The period is never stored.

import { useState } from 'react';
import {
  categorieDocumentAffichee,
  extraireRevenus,
  libellePlageMois,
  nomDocument,
  periodeDocument,
  periodeParDefaut,
  type Periode,
} from '../courriers/extractionRevenus';
import { dateLongue } from '../courriers/dettes';
import { imprimerHtml, pageImpression } from '../courriers/impression';
import { PanneauRecap } from '../courriers/PanneauRecap';
import { texteRecapRendezVous } from '../courriers/preparationRendezVous';
import { localeLangue, nomsMois, traduireFr } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { dictionnaireFr } from '../langues/fr';
import type { Objet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { personnesDuDossier } from '../modele/foyer';
import { sourceDe } from '../modele/sources';
import type { Dossier } from '../modele/types';
import { sansPointMajuscule } from './accompagnants';
import { CarteRepliable } from '../design/CarteRepliable';
import { corpsImpressionPreparation, periodesRapides, type PeriodeRapide } from './preparation';

/** A document as the preparation lists it: its name, then its type and period in parentheses. */
export function libelleDocumentPreparation(piece: Objet): string {
  const periode = periodeDocument(piece);
  return `${nomDocument(piece)} (${categorieDocumentAffichee(piece)}${periode === '—' ? '' : ` · ${periode}`})`;
}

function libelleSourceFr(cle: unknown): string {
  return typeof cle === 'string' && sourceDe(cle)
    ? traduireFr(`src.${cle}`)
    : typeof cle === 'string' && cle
      ? cle
      : 'Autre';
}

/** The preparation text of the record over the period. */
export function textePreparation(dossier: Dossier, periode: Periode, sansFinances: boolean): string {
  const francais = dictionnaireFr.mois;
  const extraction = extraireRevenus(dossier, periode.debut, periode.fin, {
    nomsMois: francais,
    libelleSource: libelleSourceFr,
    ordre: personnesDuDossier(dossier.profil).map((p) => p.id),
  });
  return texteRecapRendezVous(dossier, {
    debut: periode.debut,
    fin: periode.fin,
    nomsMois: francais,
    jourEmission: dateLongue(aujourdhui(), 'fr-FR'),
    libelleDocument: libelleDocumentPreparation,
    extraction,
    sansFinances,
  });
}

const RAPIDES: readonly { cle: PeriodeRapide; texte: string }[] = [
  { cle: 'courant', texte: 'as.periodeCourant' },
  { cle: 'precedent', texte: 'as.periodePrecedent' },
  { cle: 'trois', texte: 'as.periode3Mois' },
];

export function PreparationRendezVous({ dossier, pro }: { dossier: Dossier; pro: boolean }) {
  const { t } = useLangue();
  const [periode, setPeriode] = useState<Periode>(() => periodeParDefaut('as'));
  const rapides = periodesRapides();
  const texte = textePreparation(dossier, periode, pro);
  const imprimer = () => {
    const libelle = typeof dossier.libelle === 'string' ? dossier.libelle : '';
    imprimerHtml(
      pageImpression(
        t('as.pageTitre'),
        `${libelle} · ${libellePlageMois(periode.debut, periode.fin, nomsMois(), localeLangue())}`,
        corpsImpressionPreparation(texte),
      ),
    );
  };
  return (
    <CarteRepliable
      titre={t('as.prepTitre')}
      sousTitre={sansPointMajuscule(t('as.prepSous'))}
      className="as-preparation"
    >
      <div className="prep-periode">
        <label className="fld">
          <span>{t('as.lblDu')}</span>
          <input
            type="month"
            value={periode.debut}
            onChange={(e) => e.target.value && setPeriode((p) => ({ ...p, debut: e.target.value }))}
          />
        </label>
        <label className="fld">
          <span>{t('as.lblAu')}</span>
          <input
            type="month"
            value={periode.fin}
            onChange={(e) => e.target.value && setPeriode((p) => ({ ...p, fin: e.target.value }))}
          />
        </label>
        <div className="puces">
          {RAPIDES.map((r) => {
            const p = rapides[r.cle];
            const actif = p.debut === periode.debut && p.fin === periode.fin;
            return (
              <button
                key={r.cle}
                type="button"
                className={'chip' + (actif ? ' on' : '')}
                aria-pressed={actif}
                onClick={() => setPeriode(p)}
              >
                {t(r.texte)}
              </button>
            );
          })}
        </div>
      </div>
      <pre className="prep-apercu" tabIndex={0} aria-label={t('as.prepTitre')}>
        {texte}
      </pre>
      <PanneauRecap
        titre={t('as.recapTitre')}
        sousTitre={t('as.recapSous')}
        onTexte={async () => texte}
        onImprimer={imprimer}
        note={t('as.recapNote')}
      />
    </CarteRepliable>
  );
}
