import { createRoot } from 'react-dom/client';

function AppLumesse() {
  return <main>ORV Lumesse</main>;
}

const racine = document.getElementById('root');
if (racine) createRoot(racine).render(<AppLumesse />);
