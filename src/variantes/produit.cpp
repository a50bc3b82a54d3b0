#include "variantes/variante.hpp"

namespace orv::variante {

// The product: no test switch exists, whatever the environment holds.
plateforme::ReglagesEssai reglages_essai() {
  return {};
}

}  // namespace orv::variante
