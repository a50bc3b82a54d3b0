// The test build: every switch the environment sets (environnement.cpp).
#include "variantes/environnement.hpp"
#include "variantes/variante.hpp"

namespace orv::variante {

plateforme::ReglagesEssai reglages_essai() {
  return lire_reglages_environnement();
}

}  // namespace orv::variante
