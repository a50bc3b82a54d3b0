// A 50 MB document through the dispatcher in both directions: the bytes are
// read and written as text, never as a tree of one JSON node per byte (which
// would take 16 bytes of memory or more for each byte).
#include <gtest/gtest.h>

#include <random>

#include "commandes/encodage.hpp"
#include "commandes/repartir_commande.hpp"
#include "support/coffre_test.hpp"
#include "support/memoire.hpp"

namespace orv::commandes {
namespace {

constexpr std::size_t kTaille = 50 * 1024 * 1024;
constexpr std::size_t kMarge = 1024 * 1024;

TEST(OctetsVolumineux, CinquanteMegaOctetsDansLesDeuxSens) {
  test::CoffreTemporaire coffre;
  Contexte contexte{coffre.systeme, nullptr, [](std::chrono::milliseconds) {}};
  std::vector<std::uint8_t> document(kTaille);
  std::mt19937 aleatoire(7);
  for (auto& o : document) o = static_cast<std::uint8_t>(aleatoire());

  std::string corps = R"({"sousDossier":"k","nom":"gros.bin","octets":)" + encoder_octets(document) + "}";
  const std::size_t avant = test::remettre_pic();
  {
    auto requete = lire_requete_json("ecrire_document_coffre", corps);
    ASSERT_TRUE(requete);
    auto reponse = repartir_commande(*requete, contexte);
    ASSERT_TRUE(reponse && *reponse) << reponse->error();
    EXPECT_EQ(**reponse, "\"gros.bin\"");
  }
  // One buffer of the bytes, with the slack of its growth while the text is read.
  EXPECT_LE(test::pic_memoire() - avant, 2 * kTaille + kMarge);
  EXPECT_EQ(test::lire_fichier(coffre.racine() / "k" / "gros.bin").size(), kTaille);
  corps.clear();
  corps.shrink_to_fit();

  const std::size_t avant_lecture = test::remettre_pic();
  auto requete = lire_requete_json("lire_document_coffre", R"({"sousDossier":"k","nom":"gros.bin"})");
  auto reponse = repartir_commande(*requete, contexte);
  ASSERT_TRUE(reponse && *reponse);
  // The reply's own text and one copy of the bytes read from the file.
  EXPECT_LE(test::pic_memoire() - avant_lecture, (*reponse)->capacity() + kTaille + kMarge);
  EXPECT_EQ(**reponse, encoder_octets(document));
}

}  // namespace
}  // namespace orv::commandes
