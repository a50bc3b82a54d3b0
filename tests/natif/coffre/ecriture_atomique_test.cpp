#include "coffre/ecriture_atomique.hpp"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::lire_fichier;
using test::lister;

std::span<const std::uint8_t> octets(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct Pauses {
  std::vector<std::chrono::milliseconds> vues;
  std::function<void()> pendant;
  Pause fonction() {
    return [this](std::chrono::milliseconds d) {
      vues.push_back(d);
      if (pendant) pendant();
    };
  }
};

TEST(EcritureAtomique, RemplaceLeContenuSansLaisserDeTemporaire) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "espace-local.json", "ancien contenu plus long");
  Pauses p;
  ASSERT_TRUE(ecrire_atomique(d / "espace-local.json", octets("{}"), p.fonction()));
  EXPECT_EQ(lire_fichier(d / "espace-local.json"), "{}");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"espace-local.json"});
  EXPECT_TRUE(p.vues.empty());
}

TEST(EcritureAtomique, ContenuVideDonneUnFichierVide) {
  DossierTemporaire d;
  ASSERT_TRUE(ecrire_atomique(d / "vide.bin", {}));
  EXPECT_TRUE(fs::is_regular_file(d / "vide.bin"));
  EXPECT_EQ(fs::file_size(d / "vide.bin"), 0u);
}

TEST(EcritureAtomique, ReutiliseUnTemporaireLaisseParUneEcritureInterrompue) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "a.zip.ecriture-tmp", "reste d'une écriture interrompue, bien plus long");
  ASSERT_TRUE(ecrire_atomique(d / "a.zip", octets("neuf")));
  EXPECT_EQ(lire_fichier(d / "a.zip"), "neuf");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"a.zip"});
}

TEST(EcritureAtomique, DossierAbsentEchoueSansRienCreer) {
  DossierTemporaire d;
  auto r = ecrire_atomique(d / "absent" / "a.zip", octets("x"));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
  EXPECT_TRUE(lister(d.chemin()).empty());
}

TEST(EcritureAtomique, UnDossierALaPlaceDeLaCibleEchoueApresCinqEssais) {
  DossierTemporaire d;
  fs::create_directory(d / "cible");
  test::ecrire_fichier_test(d / "cible" / "dedans", "x");
  Pauses p;
  auto r = ecrire_atomique(d / "cible", octets("contenu"), p.fonction());
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("(os error "), std::string::npos) << r.error();
  EXPECT_EQ(p.vues, std::vector<std::chrono::milliseconds>(4, kPauseRenommage));
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"cible"});
  EXPECT_EQ(lister(d / "cible"), std::vector<std::string>{"dedans"});
}

TEST(EcritureAtomique, UnSecondEssaiReussiApresUnePause) {
  DossierTemporaire d;
  fs::create_directory(d / "cible");
  Pauses p;
  // The obstacle goes away during the first pause, as a file released by another program.
  p.pendant = [&] { fs::remove(d / "cible"); };
  ASSERT_TRUE(ecrire_atomique(d / "cible", octets("contenu"), p.fonction()));
  EXPECT_EQ(p.vues.size(), 1u);
  EXPECT_EQ(lire_fichier(d / "cible"), "contenu");
}

TEST(EcritureAtomique, UnLienPoseALaPlaceDuTemporaireNEstPasSuivi) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "ailleurs", "intact");
  fs::create_symlink(d / "ailleurs", d / "a.json.ecriture-tmp");
  auto r = ecrire_atomique(d / "a.json", octets("x"));
  EXPECT_FALSE(r);
  EXPECT_EQ(lire_fichier(d / "ailleurs"), "intact");
}

TEST(EcritureAtomique, CheminTemporaire) {
  EXPECT_EQ(chemin_temporaire("/d/espace-local.json"), fs::path("/d/espace-local.json.ecriture-tmp"));
  EXPECT_EQ(chemin_temporaire(std::string("/d/\xff\xfe.zip")), fs::path("/d/fichier.ecriture-tmp"));
  EXPECT_EQ(chemin_temporaire("/d/x/.."), fs::path("/d/x/../fichier.ecriture-tmp"));
}

}  // namespace
}  // namespace orv::coffre
