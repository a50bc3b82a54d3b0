// The development build (orv-lumesse-dev, started by scripts/developper.sh):
// the product's shell, bridge, policy and commands, with the interface's
// files taken from Vite's development server so that a change shows at once.
// It runs under its own application identifier, so it never hands itself over
// to an open product window, and it prints the page's console messages on
// standard output for the developer. The test switches work in it too, so the
// loop itself can be tested.
#include "variantes/environnement.hpp"
#include "variantes/variante.hpp"

namespace orv::variante {

plateforme::ReglagesEssai reglages_essai() {
  plateforme::ReglagesEssai r = lire_reglages_environnement();
  r.serveur_developpement = "http://localhost:5173";
  if (r.identifiant_application.empty()) r.identifiant_application = "fr.orv-lumesse.developpement";
  r.console = true;
  return r;
}

}  // namespace orv::variante
