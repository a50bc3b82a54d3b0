// "Référence du dossier": the main reference under which an organisation knows the
// person, with its organisation, and further references; a professional finds the
// record by typing one of them. Removing one asks first; a reference already used by
// another record of this device is pointed out.

import { useState } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { estObjet } from '../modele/commun';
import type { Dossier, Profil } from '../modele/types';
import { useTexteEnCours } from '../design/ChampValide';
import { CarteRepliable } from '../design/CarteRepliable';
import { MarqueInfo } from './MarqueInfo';
import {
  ajouterReference,
  doublonReference,
  idReference,
  LONGUEUR_ORGANISME_REF,
  LONGUEUR_REFERENCE,
  modifierReference,
  normaliserOrganismeRef,
  normaliserReference,
  poserReferencePrincipale,
  retirerReference,
  retirerReferencePrincipale,
} from './references';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function CarteReferences({
  dossier,
  dossiers,
  setProfil,
}: {
  dossier: Dossier;
  dossiers: readonly Dossier[];
  setProfil: Modificateur<Profil>;
}) {
  const { t } = useLangue();
  const [ajout, setAjout] = useState<{ ref: string; organisme: string } | null>(null);
  const profil = dossier.profil;
  const principale = texte(profil.refDossier);
  const autres = (Array.isArray(profil.autresReferences) ? profil.autresReferences : []).filter(
    (r): r is { id: string; ref: string; organisme: string } => estObjet(r) && typeof r.id === 'string',
  );
  const doublon = doublonReference(dossiers, dossier.id, principale);

  const question = (ref: string, organisme: string) =>
    confirmer(t('as.confSuppRefMsg', { ref, nom: organisme || t('as.refOrganismeDefaut') }), {
      titre: t('as.confSuppRefTitre'),
      ok: t('as.confSuppRefOui'),
      annuler: t('as.confSuppRefNon'),
    });
  const retirerPrincipale = async () => {
    if (await question(principale, texte(profil.refDossierOrganisme)))
      setProfil((p) => retirerReferencePrincipale(p));
  };
  const enregistrer = () => {
    if (!ajout || !normaliserReference(ajout.ref)) return;
    const { ref, organisme } = ajout;
    setProfil((p) =>
      texte(p.refDossier).trim()
        ? ajouterReference(p, { ref, organisme }, idReference())
        : poserReferencePrincipale(p, ref, organisme),
    );
    setAjout(null);
  };

  return (
    <CarteRepliable
      titre={t('as.refTitre')}
      sousTitre={t('as.refSous')}
      apresTitre={<MarqueInfo texte={t('as.refAide')} />}
    >
      <LigneReference
        refValeur={principale}
        organisme={texte(profil.refDossierOrganisme)}
        onRef={async (v) => {
          if (v.trim() || !principale.trim()) {
            setProfil((p) => poserReferencePrincipale(p, v));
            return true;
          }
          if (await question(principale, texte(profil.refDossierOrganisme))) {
            setProfil((p) => retirerReferencePrincipale(p));
            return true;
          }
          return false;
        }}
        onOrganisme={(v) =>
          setProfil((p) =>
            normaliserOrganismeRef(v) === texte(p.refDossierOrganisme)
              ? p
              : { ...p, refDossierOrganisme: normaliserOrganismeRef(v) },
          )
        }
        onRetirer={principale.trim() ? () => void retirerPrincipale() : null}
      />
      {doublon ? (
        <p className="small ref-doublon" role="status">
          {t('as.refDoublon', { nom: doublon.nom || '?' })}
        </p>
      ) : null}
      {autres.map((r) => (
        <LigneReference
          key={r.id}
          refValeur={texte(r.ref)}
          organisme={texte(r.organisme)}
          onRef={async (v) => {
            if (v.trim()) {
              setProfil((p) => modifierReference(p, r.id, 'ref', v));
              return true;
            }
            if (await question(texte(r.ref), texte(r.organisme))) {
              setProfil((p) => retirerReference(p, r.id));
              return true;
            }
            return false;
          }}
          onOrganisme={(v) => setProfil((p) => modifierReference(p, r.id, 'organisme', v))}
          onRetirer={async () => {
            if (await question(texte(r.ref), texte(r.organisme))) setProfil((p) => retirerReference(p, r.id));
          }}
        />
      ))}
      {ajout ? (
        <div
          className="ref-ligne ref-ajout"
          onKeyDown={(e) => {
            if (e.key === 'Enter') enregistrer();
          }}
        >
          <label className="fld">
            <span>{t('as.fldRef')}</span>
            <input
              type="text"
              autoFocus
              maxLength={LONGUEUR_REFERENCE}
              value={ajout.ref}
              onChange={(e) => setAjout({ ...ajout, ref: e.target.value })}
            />
          </label>
          <label className="fld">
            <span>{t('as.fldRefOrganisme')}</span>
            <input
              type="text"
              maxLength={LONGUEUR_ORGANISME_REF}
              placeholder={t('as.refOrganismePh')}
              value={ajout.organisme}
              onChange={(e) => setAjout({ ...ajout, organisme: e.target.value })}
            />
          </label>
          <div className="row">
            <button type="button" className="btn sm pri" disabled={!ajout.ref.trim()} onClick={enregistrer}>
              {t('as.btnEnregistrerRef')}
            </button>
            <button type="button" className="btn sm gho" onClick={() => setAjout(null)}>
              {t('as.btnAnnulerRef')}
            </button>
          </div>
        </div>
      ) : (
        <button type="button" className="btn-dash" onClick={() => setAjout({ ref: '', organisme: '' })}>
          <Icone nom="plus" taille={15} /> {t('as.btnAjouterRef')}
        </button>
      )}
    </CarteRepliable>
  );
}

function LigneReference({
  refValeur,
  organisme,
  onRef,
  onOrganisme,
  onRetirer,
}: {
  refValeur: string;
  organisme: string;
  /** Resolves to false when the change was refused: the field shows the stored value again. */
  onRef: (valeur: string) => Promise<boolean>;
  onOrganisme: (valeur: string) => void;
  onRetirer: (() => void) | null;
}) {
  const { t } = useLangue();
  const [ref, setRef] = useTexteEnCours(refValeur);
  const [org, setOrg] = useTexteEnCours(organisme);
  return (
    <div className="ref-ligne">
      <label className="fld">
        <span>{t('as.fldRef')}</span>
        <input
          type="text"
          maxLength={LONGUEUR_REFERENCE}
          value={ref}
          onChange={(e) => setRef(e.target.value)}
          onBlur={async () => {
            if (ref === refValeur) return;
            if (!(await onRef(ref))) setRef(refValeur);
          }}
        />
      </label>
      <label className="fld">
        <span>{t('as.fldRefOrganisme')}</span>
        <input
          type="text"
          maxLength={LONGUEUR_ORGANISME_REF}
          placeholder={t('as.refOrganismePh')}
          value={org}
          onChange={(e) => setOrg(e.target.value)}
          onBlur={() => {
            if (org !== organisme) onOrganisme(org);
          }}
        />
      </label>
      {onRetirer ? (
        <button
          type="button"
          className="x-btn"
          aria-label={t('as.ariaSupprimerRef', {
            ref: refValeur,
            nom: organisme || t('as.refOrganismeDefaut'),
          })}
          title={t('as.ariaSupprimerRef', { ref: refValeur, nom: organisme || t('as.refOrganismeDefaut') })}
          onClick={onRetirer}
        >
          <Icone nom="croix" taille={15} />
        </button>
      ) : null}
    </div>
  );
}
