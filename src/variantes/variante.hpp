#pragma once
// The one difference between the product executable and the test build of
// the same program: what a test run may change through its environment. The
// product is linked with produit.cpp, which reads nothing and holds none of
// the switches' names; the test build with essai.cpp.
#include "plateforme/coquille.hpp"

namespace orv::variante {

plateforme::ReglagesEssai reglages_essai();

}  // namespace orv::variante
