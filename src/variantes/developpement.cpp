// The development build (orv-lumesse-dev, started by scripts/developper.sh):
// the product's shell, bridge, policy and commands, with the interface's
// files taken from Vite's development server so that a change shows at once.
// It runs under its own application identifier, so it never hands itself over
// to an open product window, and it prints the page's console messages on
// standard output for the developer. The test switches work in it too, so the
// loop itself can be tested.
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "variantes/environnement.hpp"
#include "variantes/variante.hpp"

namespace orv::variante {

namespace {

// The loop starts its server on a free port and names it in
// ORV_PORT_DEVELOPPEMENT; the server is always this machine's own, whatever
// the variable holds. Without a valid port, Vite's usual one.
std::string adresse_serveur() {
  const char* texte = std::getenv("ORV_PORT_DEVELOPPEMENT");
  const std::string_view port = texte ? texte : "";
  unsigned valeur = 0;
  const auto [fin, erreur] = std::from_chars(port.data(), port.data() + port.size(), valeur);
  const bool valide = !port.empty() && erreur == std::errc{} && fin == port.data() + port.size() &&
                      valeur >= 1 && valeur <= 65535;
  if (!valide) return "http://localhost:5173";
  return "http://localhost:" + std::to_string(valeur);
}

}  // namespace

plateforme::ReglagesEssai reglages_essai() {
  plateforme::ReglagesEssai r = lire_reglages_environnement();
  r.serveur_developpement = adresse_serveur();
  if (r.identifiant_application.empty()) r.identifiant_application = "fr.orv-lumesse.developpement";
  r.console = true;
  return r;
}

}  // namespace orv::variante
