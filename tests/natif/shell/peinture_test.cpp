/*
 * Checks which OpenGL renderer names count as software rendering.
 */
#include "shell/peinture.hpp"

#include <gtest/gtest.h>

namespace orv::shell {
namespace {

struct CasMoteur {
  const char* moteur;
  bool logiciel;
};

class MoteurGl : public testing::TestWithParam<CasMoteur> {};

TEST_P(MoteurGl, SeulsLesMoteursLogicielsPeignentEnMemoire) {
  EXPECT_EQ(rendu_logiciel(GetParam().moteur), GetParam().logiciel) << GetParam().moteur;
}

// The word LLVM alone must not decide: the AMD driver names it too, yet runs on the card. Likewise
// "Mesa" appears in both a software and a hardware name, and an empty name counts as hardware.
INSTANTIATE_TEST_SUITE_P(
    Cas, MoteurGl,
    testing::Values(CasMoteur{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, CasMoteur{"softpipe", true},
                    CasMoteur{"Google SwiftShader", true}, CasMoteur{"Mesa Software Rasterizer", true},
                    CasMoteur{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    CasMoteur{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                    CasMoteur{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                    CasMoteur{"virgl (Intel(R) UHD Graphics)", false}, CasMoteur{"", false}));

}  // namespace
}  // namespace orv::shell
