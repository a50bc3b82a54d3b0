import { nomCompletProduit } from './marqueProduit';

/** Stands in for the application frame until that module exists. */
export function AppLumesse() {
  return <main>{nomCompletProduit}</main>;
}
