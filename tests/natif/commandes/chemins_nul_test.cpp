// Every path, root, folder and source argument holding a NUL byte is refused:
// the system would stop the path at that byte and act on another file than
// the one named (here, an existing folder the text begins with).
#include <gtest/gtest.h>

#include "commandes/repartir_commande.hpp"
#include "support/coffre_test.hpp"
#include "support/repartir_json.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;

struct CasNul {
  const char* commande;
  const char* corps;  // "@" stands for the existing folder, "\u0000" for the NUL
};

class ArgumentAvecNul : public testing::TestWithParam<CasNul> {};

// The folder named before the NUL really exists and holds an archive, so a command that dropped
// the rest of the path would find something to list, read, open or remove. The checks after the
// call look for a trace of each kind of effect.
TEST_P(ArgumentAvecNul, EstRefuseSansRienToucher) {
  const auto& c = GetParam();
  test::CoffreTemporaire coffre;
  const fs::path existant = coffre.d / "existant";
  fs::create_directories(existant);
  test::ecrire_fichier_test(existant / "a__d_1__2024-01-02_10h00m00.zip", "archive");
  // With the clock an hour ahead, the archive just created looks an hour old to code that reads
  // this clock.
  coffre.systeme.horloge = std::chrono::system_clock::now() + std::chrono::hours(1);
  const std::string corps = test::avec_dossier(c.corps, existant);
  // The waiting function returns at once, so a command that pauses through it does not slow the
  // test.
  Contexte contexte{coffre.systeme, nullptr, [](std::chrono::milliseconds) {}};
  auto r = test::repartir_json(contexte, c.commande, corps);
  // The streamed text is evaluated only when the assertion fails, which is when r holds a value
  // and *r may be read.
  ASSERT_FALSE(r) << c.commande << " " << c.corps << " → " << *r;
  EXPECT_EQ(r.error(), "chemin refusé : il contient un caractère nul") << c.commande;
  EXPECT_EQ(test::lister(existant), std::vector<std::string>{"a__d_1__2024-01-02_10h00m00.zip"});
  // Even the default root must not be created: the refusal comes before any folder is made.
  EXPECT_FALSE(fs::exists(coffre.racine()));
  EXPECT_TRUE(coffre.systeme.chemins_ouverts.empty());
  EXPECT_TRUE(coffre.systeme.mis_a_la_corbeille.empty());
}

// An empty sousDossier makes the root itself the working folder, so the archive name given beside
// it would match if the root were cut at the NUL. In the first import the source up to the NUL is
// the archive's full path; in the second the source is valid and only the root is at fault.
// Keeping 0 recent archives and 0 days leaves pruning no reason to spare the archive. The index in
// the test name is needed because importer_document appears twice and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cas, ArgumentAvecNul,
    testing::Values(
        CasNul{"chemin_coffre", R"({"sousDossier":"k","racine":"@\u0000/x"})"},
        CasNul{"ouvrir_coffre", R"({"sousDossier":"k","racine":"@\u0000/x"})"},
        CasNul{"ouvrir_document", R"({"sousDossier":"","nom":"a__d_1__2024-01-02_10h00m00.zip",)"
                                  R"("racine":"@\u0000/x"})"},
        CasNul{"renommer_coffre", R"({"ancien":"a","nouveau":"b","racine":"@\u0000/x"})"},
        CasNul{"importer_document", R"({"source":"@/a__d_1__2024-01-02_10h00m00.zip\u0000.pdf",)"
                                    R"("sousDossier":"k","nomCible":"a.pdf"})"},
        CasNul{"importer_document", R"({"source":"/etc/hostname","sousDossier":"k","nomCible":"a.pdf",)"
                                    R"("racine":"@\u0000/x"})"},
        CasNul{"corbeille_document", R"({"sousDossier":"","nom":"a__d_1__2024-01-02_10h00m00.zip",)"
                                     R"("racine":"@\u0000/x"})"},
        CasNul{"lire_document_coffre", R"({"sousDossier":"","nom":"a__d_1__2024-01-02_10h00m00.zip",)"
                                       R"("racine":"@\u0000/x"})"},
        CasNul{"migrer_coffre_par_id", R"({"id":"1","cleCible":"k","racine":"@\u0000/x"})"},
        CasNul{"ecrire_document_coffre",
               R"({"sousDossier":"k","nom":"a.pdf","octets":[1],"racine":"@\u0000/x"})"},
        CasNul{"lister_documents_coffre", R"({"sousDossier":"","racine":"@\u0000/x"})"},
        CasNul{"dossier_existe", R"({"chemin":"@\u0000/nimporte/quoi"})"},
        CasNul{"marquer_dossier_sauvegarde", R"({"chemin":"@\u0000/x"})"},
        CasNul{"lister_generations", R"({"dossier":"@\u0000/x"})"},
        CasNul{"lire_generation", R"({"dossier":"@\u0000/x","fichier":"a__d_1__2024-01-02_10h00m00.zip"})"},
        CasNul{"elaguer_generations",
               R"({"dossier":"@\u0000/x","prefixe":"__d_1__","garderRecentes":0,"garderJours":0})"}),
    [](const auto& info) { return std::string(info.param.commande) + std::to_string(info.index); });

}  // namespace
}  // namespace orv::commandes
