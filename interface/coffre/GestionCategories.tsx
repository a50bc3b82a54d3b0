// "Mes catégories": the labels the user added to the menus, each removable. Removing
// one changes no document.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { lireCategoriesPerso, retirerCategoriePerso, type ListeCategories } from '../persistance/categories';

const GROUPES: ReadonlyArray<readonly [ListeCategories, string]> = [
  ['docSources', 'doc.lblSource'],
  ['docTypes', 'doc.lblType'],
  ['expediteurs', 'courrierRecu.fldExp'],
];

export function GestionCategories({ onFermer }: { onFermer: () => void }) {
  const { t } = useLangue();
  const [categories, setCategories] = useState(() => lireCategoriesPerso());
  const vide = GROUPES.every(([liste]) => categories[liste].length === 0);
  return (
    <Modale
      titre={t('doc.gererCategories')}
      onFermer={onFermer}
      largeur={520}
      pied={
        <button type="button" className="btn" onClick={onFermer}>
          {t('commun.fermer')}
        </button>
      }
    >
      <p className="hint">{t('doc.gererCategoriesNote')}</p>
      {vide ? <p className="doc-vide-texte">{t('doc.gererCategoriesVide')}</p> : null}
      {GROUPES.map(([liste, cle]) =>
        categories[liste].length === 0 ? null : (
          <div key={liste} className="doc-groupe-categories">
            <h3>{t(cle)}</h3>
            <ul>
              {categories[liste].map((libelle) => (
                <li key={libelle}>
                  <button
                    type="button"
                    className="pill doc-pilule"
                    title={t('doc.retirerCategorie')}
                    onClick={() => setCategories(retirerCategoriePerso(liste, libelle))}
                  >
                    {libelle}
                    <Icone nom="croix" taille={14} label={t('doc.retirerCategorie')} />
                  </button>
                </li>
              ))}
            </ul>
          </div>
        ),
      )}
    </Modale>
  );
}
