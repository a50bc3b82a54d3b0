#include "commun/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// U+FFFD, the replacement character, as UTF-8.
#define R "\xEF\xBF\xBD"

struct CasUtf8 {
  const char* libelle;
  std::string octets;
  bool valide;
  std::string remplace;  // every byte outside a valid sequence becomes one U+FFFD
};

class Utf8 : public testing::TestWithParam<CasUtf8> {};

TEST_P(Utf8, ValideEtRemplace) {
  const CasUtf8& c = GetParam();
  EXPECT_EQ(est_utf8_valide(c.octets), c.valide);
  EXPECT_EQ(remplacer_utf8_invalide(c.octets), c.remplace);
  // What comes out is always valid, and valid text comes back unchanged.
  EXPECT_TRUE(est_utf8_valide(remplacer_utf8_invalide(c.octets)));
  if (c.valide) {
    EXPECT_EQ(c.remplace, c.octets);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Utf8,
    testing::Values(CasUtf8{"vide", "", true, ""}, CasUtf8{"ascii", "Loyer 2024", true, "Loyer 2024"},
                    CasUtf8{"nul_au_milieu", std::string("a\0b", 3), true, std::string("a\0b", 3)},
                    CasUtf8{"deux_octets", "é", true, "é"}, CasUtf8{"trois_octets", "€", true, "€"},
                    CasUtf8{"quatre_octets", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
                    // The edges of each length and of the code space.
                    CasUtf8{"plus_petit_deux", "\xC2\x80", true, "\xC2\x80"},
                    CasUtf8{"plus_petit_trois", "\xE0\xA0\x80", true, "\xE0\xA0\x80"},
                    CasUtf8{"plus_petit_quatre", "\xF0\x90\x80\x80", true, "\xF0\x90\x80\x80"},
                    CasUtf8{"dernier_point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
                    CasUtf8{"juste_avant_les_substituts", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
                    CasUtf8{"juste_apres_les_substituts", "\xEE\x80\x80", true, "\xEE\x80\x80"},
                    // Overlong forms, surrogates and points past U+10FFFF are refused byte by byte.
                    CasUtf8{"surlong_deux", "\xC0\xAF", false, R R},
                    CasUtf8{"surlong_c1", "\xC1\xBF", false, R R},
                    CasUtf8{"surlong_trois", "\xE0\x80\xAF", false, R R R},
                    CasUtf8{"surlong_quatre", "\xF0\x80\x80\xAF", false, R R R R},
                    CasUtf8{"substitut_haut", "\xED\xA0\x80", false, R R R},
                    CasUtf8{"substitut_bas", "\xED\xBF\xBF", false, R R R},
                    CasUtf8{"au_dela_du_dernier_point", "\xF4\x90\x80\x80", false, R R R R},
                    CasUtf8{"cinq_octets", "\xF8\x88\x80\x80\x80", false, R R R R R},
                    CasUtf8{"octets_ff_fe", "\xFF\xFE", false, R R},
                    // A continuation byte alone, a sequence cut short or broken by a plain byte.
                    CasUtf8{"suite_seule", "a\x80z", false, "a" R "z"},
                    CasUtf8{"coupee_en_fin", "ab\xE2\x82", false, "ab" R R},
                    CasUtf8{"coupee_quatre_en_fin", "\xF0\x9F\x98", false, R R R},
                    CasUtf8{"interrompue",
                            "\xE2\x82"
                            "A",
                            false, R R "A"},
                    CasUtf8{"latin1", "caf\xE9", false, "caf" R},
                    CasUtf8{"valide_autour", "é\xFF€", false, "é" R "€"}),
    [](const testing::TestParamInfo<CasUtf8>& info) { return std::string(info.param.libelle); });

#undef R

}  // namespace
}  // namespace orv
