// Small pieces shared by the household screen's parts: the identity lines of a
// person and the screen's yes/no question.

import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { ageEnAnnees, lireDate } from '../modele/dates';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** "15/04/2015". */
export function dateCourte(date: unknown): string {
  const d = lireDate(date);
  if (!d) return '';
  return `${String(d.jour).padStart(2, '0')}/${String(d.mois + 1).padStart(2, '0')}/${d.annee}`;
}

/** The identity lines of a person: birth date and age, phone and e-mail, address. */
export function LignesIdentite({ personne }: { personne: Record<string, unknown> }) {
  const { t } = useLangue();
  const naissance = dateCourte(personne.naissance);
  const age = naissance ? ageEnAnnees(personne.naissance) : null;
  const contact = [texte(personne.tel).trim(), texte(personne.email).trim()].filter(Boolean).join(' · ');
  const adresse = texte(personne.adresse).trim();
  return (
    <div className="lignes-identite small muted">
      {naissance ? (
        <div>
          {naissance}
          {age !== null ? ` · ${t('foyer.ansN', { n: age })}` : ''}
        </div>
      ) : null}
      {contact ? <div>{contact}</div> : null}
      {adresse ? <div>{adresse}</div> : null}
    </div>
  );
}

/** Asks the household screen's yes/no question. */
export function demander(t: (cle: string) => unknown, cle: string): Promise<boolean> {
  return confirmer(String(t(cle)), {
    titre: String(t('foyer.confTitre')),
    ok: String(t('foyer.confOui')),
    annuler: String(t('foyer.confNon')),
  });
}
