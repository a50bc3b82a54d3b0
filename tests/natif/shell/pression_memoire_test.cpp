/*
 * Runs seuils_acceptes on each row of a table and compares the answer with the row's verdict,
 * printing the row's name on failure.
 */
#include "shell/pression_memoire.hpp"

#include <gtest/gtest.h>

namespace orv::shell {
namespace {

struct CasSeuils {
  const char* nom;
  SeuilsMemoire seuils;
  bool acceptes;
};

class Seuils : public testing::TestWithParam<CasSeuils> {};

TEST_P(Seuils, LeMoteurNeGardeQueDesSeuilsOrdonnes) {
  EXPECT_EQ(seuils_acceptes(GetParam().seuils), GetParam().acceptes) << GetParam().nom;
}

// Each refused row breaks a single rule, so a failure points at it: 0 < conservative < strict < 1,
// with limit and interval above zero. Equality is refused too, as with 0.5 and 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cas, Seuils,
    testing::Values(CasSeuils{"ceux de la vue web", seuils_vue_web, true},
                    CasSeuils{"ordonnés", {1000, 0.2, 0.5, 30}, true},
                    CasSeuils{"conservateur égal au strict", {1000, 0.5, 0.5, 10}, false},
                    CasSeuils{"conservateur au-dessus du strict", {1000, 0.6, 0.5, 10}, false},
                    CasSeuils{"conservateur nul", {1000, 0, 0.5, 10}, false},
                    CasSeuils{"strict à la limite entière", {1000, 0.3, 1, 10}, false},
                    CasSeuils{"limite nulle", {0, 0.3, 0.9, 10}, false},
                    CasSeuils{"intervalle nul", {1000, 0.3, 0.9, 0}, false}));

}  // namespace
}  // namespace orv::shell
