// The component gallery: a development page (never embedded in the program) that shows
// every shared component and every icon, and lets the browser tests drive them.

import { createRoot } from 'react-dom/client';
import { Galerie } from './Galerie';
import './galerie.css';

const racine = document.getElementById('root');
if (racine) createRoot(racine).render(<Galerie />);
