// The test switches, read from the environment (the command line is
// never read). Each is for a test of the real program only:
//   ORV_AUTOMATISATION=1      the window may be driven through WebDriver;
//   ORV_TEST_ID_APPLICATION   another application identifier, so that runs
//                             side by side never meet as one instance;
//   ORV_TEST_SCRIPT           a file whose script runs once in the page after
//                             its first load (a view driven by WebDriver keeps
//                             web storage in memory only, so restart tests
//                             drive plain runs this way);
//   ORV_TEST_CONSOLE=1        the page's console messages on standard output;
//   ORV_TEST_PANNE            the start-up step made to fail ("contexte", "menu");
//   ORV_TEST_IMPRESSION       a PDF file: the print dialog the page opens
//                             proposes printing to it, and the test
//                             validates the dialog as a user would.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "variantes/environnement.hpp"

namespace orv::variante {

namespace {

std::string texte(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? v : "";
}

bool interrupteur(const char* nom) {
  const std::string v = texte(nom);
  return !v.empty() && v != "0";
}

}  // namespace

plateforme::ReglagesEssai lire_reglages_environnement() {
  plateforme::ReglagesEssai r;
  r.automatisation = interrupteur("ORV_AUTOMATISATION");
  r.identifiant_application = texte("ORV_TEST_ID_APPLICATION");
  r.console = interrupteur("ORV_TEST_CONSOLE");
  r.panne = texte("ORV_TEST_PANNE");
  r.impression = texte("ORV_TEST_IMPRESSION");
  if (const std::string fichier = texte("ORV_TEST_SCRIPT"); !fichier.empty()) {
    std::ifstream f(fichier, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    r.script = s.str();
  }
  return r;
}

}  // namespace orv::variante
