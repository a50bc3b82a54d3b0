/*
 * Checks the two-way mapping between storage keys and file names: nom_de_cle percent-encodes a key
 * byte by byte, and cle_du_nom turns back only a name that nom_de_cle could have written. The
 * first test takes each key there and back; the others cover keys refused for their length and
 * names that come from no key.
 */
#include "sauvegarde/cles_stockage.hpp"

#include <gtest/gtest.h>

namespace orv::sauvegarde {
namespace {

struct CasCle {
  std::string cle;
  std::string nom;
};

TEST(ClesStockage, ChaqueCleDonneUnNomSansSeparateurNiPointEtRevient) {
  const std::vector<CasCle> cas = {
      {"vl_langue", "vl_langue"},
      {"velaune:dossier:d_abc_1_x9z2", "velaune%3Adossier%3Ad_abc_1_x9z2"},
      {"velaune:snap:d_1:1709661729000", "velaune%3Asnap%3Ad_1%3A1709661729000"},
      {"a/b", "a%2Fb"},
      {"..", "%2E%2E"},
      {".cache", "%2Ecache"},
      {"x.ecriture-tmp", "x%2Eecriture-tmp"},
      {"é ⚠", "%C3%A9%20%E2%9A%A0"},
      {"%41", "%2541"},
      {std::string("a\0b", 3), "a%00b"},
      {"\\..\\", "%5C%2E%2E%5C"},
      {"\xff", "%FF"},  // not UTF-8: bytes are encoded all the same
  };
  for (const auto& c : cas) {
    auto nom = nom_de_cle(c.cle);
    ASSERT_TRUE(nom) << c.cle;
    EXPECT_EQ(*nom, c.nom);
    EXPECT_EQ(nom->find_first_of("/."), std::string::npos);
    EXPECT_EQ(cle_du_nom(*nom), c.cle);
  }
}

TEST(ClesStockage, CleVideOuTropLongueRefusee) {
  EXPECT_EQ(nom_de_cle("").error(), "clé de stockage vide");
  // Plain letters take one byte each, so 242 of them just fit and one more is refused.
  EXPECT_TRUE(nom_de_cle(std::string(kNomFichierMax, 'a')));
  EXPECT_EQ(nom_de_cle(std::string(kNomFichierMax + 1, 'a')).error(),
            "clé de stockage trop longue : 243 octets une fois encodée (au plus 242)");
  // The limit is that of the encoded name: a colon takes three bytes.
  EXPECT_EQ(nom_de_cle(std::string(81, ':')).error(),
            "clé de stockage trop longue : 243 octets une fois encodée (au plus 242)");
}

TEST(ClesStockage, UnNomQuiNEstPasCeluiDUneCleNeDonneRien) {
  // Decoding accepts one spelling per key, so two names cannot stand for the same key: "%3a" fails
  // because hex digits are written in capitals, "%41" because that letter would stand as it is,
  // and "a.b" because a dot would be encoded.
  for (const std::string& nom : std::vector<std::string>{
           "", ".", "..", "a.b", "x.ecriture-tmp", "velaune%3Adossier%3Ad_1.ecriture-tmp", "%", "%4", "%4G",
           "%3a", "%41", "a%2", "a b", "é", std::string(kNomFichierMax + 1, 'a')})
    EXPECT_EQ(cle_du_nom(nom), std::nullopt) << nom;
}

}  // namespace
}  // namespace orv::sauvegarde
