// One charge line of the month as a small card: counted or not, its post's icon, its
// label, its amount, its debit day and, for a personal charge, whether it goes with
// a shared record. Each field saves when it is left.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { cleBudgetPoste } from '../design/icones';
import { libelleCharge } from '../modele/charges';
import { couleurCategorie } from '../modele/statut';
import { useTexteEnCours } from '../design/ChampValide';
import { jourSaisi, libelleModifiable, type ChargeAffichee, type EditionCharge } from './resteAVivre';
import { montantOuZero } from './saisieMontant';

export interface CarteChargeProps {
  ligne: ChargeAffichee;
  onEdition: (edition: EditionCharge) => void;
  onRetirer: () => void;
}

/** A number as a field shows it ("" for none). */
function enChamp(n: number | null | undefined): string {
  return typeof n === 'number' && Number.isFinite(n) ? String(n) : '';
}

export function CarteCharge({ ligne, onEdition, onRetirer }: CarteChargeProps) {
  const { t } = useLangue();
  const [libelle, setLibelle] = useTexteEnCours(ligne.libelle ?? '');
  const [montant, setMontant] = useTexteEnCours(enChamp(ligne.montant));
  const [jour, setJour] = useTexteEnCours(enChamp(ligne.jourPrelevement));
  const cle = String(ligne.id ?? '').replace(/^(d_|chg_)/, '');
  const nom = libelleCharge(t, ligne) || t('netLume.sansNom');
  const id = `cc-${ligne.id}`;
  return (
    <div className={'cc-case' + (ligne.compte ? '' : ' decochee')}>
      <button
        type="button"
        role="checkbox"
        aria-checked={ligne.compte}
        className={'cc-check' + (ligne.compte ? ' on' : '')}
        title={t(ligne.compte ? 'netLume.tipExclure' : 'netLume.tipCompter')}
        aria-label={`${t(ligne.compte ? 'netLume.tipExclure' : 'netLume.tipCompter')} : ${nom}`}
        onClick={() => onEdition({ type: 'compte', id: ligne.id, valeur: !ligne.compte })}
      />
      <button
        type="button"
        className="x-btn"
        title={t('netLume.tipRetirer')}
        aria-label={`${t('netLume.tipRetirer')} : ${nom}`}
        onClick={onRetirer}
      >
        <Icone nom="croix" taille={14} />
      </button>
      <div className="cc-head">
        <Icone nom={cleBudgetPoste(ligne.id)} taille={18} couleur={couleurCategorie(cle)} />
        {libelleModifiable(ligne) ? (
          <input
            type="text"
            className="cc-lbl-input"
            aria-label={t('netLume.phNommer')}
            placeholder={t('netLume.phNommer')}
            value={libelle}
            onChange={(e) => setLibelle(e.target.value)}
            onBlur={() => {
              if (libelle.trim() !== (ligne.libelle ?? '').trim())
                onEdition({ type: 'libelle', id: ligne.id, texte: libelle });
            }}
          />
        ) : (
          <span className="cc-lbl">{nom}</span>
        )}
      </div>
      <div className="cc-montant">
        <input
          id={`${id}-montant`}
          type="number"
          min={0}
          step={0.01}
          inputMode="decimal"
          aria-label={nom}
          value={montant}
          onChange={(e) => setMontant(e.target.value)}
          onBlur={() => {
            if (montant === enChamp(ligne.montant)) return;
            setMontant(enChamp(montantOuZero(montant)));
            onEdition({ type: 'montant', id: ligne.id, texte: montant });
          }}
        />
        <span className="euro">€</span>
      </div>
      {ligne.auModele ? (
        <div className="cc-foot">
          <label className="cc-jour" title={t('netLume.tipJour')}>
            <span className="cc-jour-lbl">{t('netLume.lblJour')}</span>
            <input
              type="number"
              min={1}
              max={28}
              step={1}
              placeholder={t('netLume.phJour')}
              value={jour}
              onChange={(e) => setJour(e.target.value)}
              onBlur={() => {
                if (jour === enChamp(ligne.jourPrelevement)) return;
                setJour(enChamp(jourSaisi(jour)));
                onEdition({ type: 'jour', id: ligne.id, texte: jour });
              }}
            />
          </label>
          {!ligne.compte ? (
            <label
              className={'cc-partage' + (ligne.partageable ? ' on' : '')}
              title={t('netLume.tipPartage')}
            >
              <input
                type="checkbox"
                checked={ligne.partageable}
                onChange={(e) => onEdition({ type: 'partage', id: ligne.id, valeur: e.target.checked })}
              />
              {t('netLume.switchPartage')}
            </label>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
