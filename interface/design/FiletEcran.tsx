import { Component, type ErrorInfo, type ReactNode } from 'react';
import { traduire } from '../services/langue';

export interface FiletEcranProps {
  onRetour?: () => void;
  children?: ReactNode;
}

interface Etat {
  erreur: unknown;
  enErreur: boolean;
}

/** Replaces a screen that failed to draw with a calm message; the rest of the frame goes on. */
export class FiletEcran extends Component<FiletEcranProps, Etat> {
  override state: Etat = { erreur: null, enErreur: false };

  static getDerivedStateFromError(erreur: unknown): Etat {
    return { erreur, enErreur: true };
  }

  override componentDidCatch(erreur: unknown, info: ErrorInfo): void {
    try {
      console.error('[écran] erreur attrapée par le filet :', erreur, info.componentStack);
    } catch {
      // a console that fails changes nothing
    }
  }

  private retour = () => {
    this.setState({ erreur: null, enErreur: false });
    this.props.onRetour?.();
  };

  override render() {
    if (!this.state.enErreur) return this.props.children;
    return (
      <div className="card filet-ecran" role="alert">
        <h2>{traduire('commun.erreurEcranTitre')}</h2>
        <p>{traduire('commun.erreurEcranTexte')}</p>
        {this.props.onRetour ? (
          <button type="button" className="btn pri" onClick={this.retour}>
            {traduire('commun.erreurEcranRetour')}
          </button>
        ) : null}
      </div>
    );
  }
}
