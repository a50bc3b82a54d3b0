#pragma once
// The test switches as the environment sets them (see environnement.cpp);
// read by the test build and the development build only.
#include "plateforme/coquille.hpp"

namespace orv::variante {

plateforme::ReglagesEssai lire_reglages_environnement();

}  // namespace orv::variante
