// Path arguments that are relative, and names or paths longer than the file
// system allows, are refused before anything is looked up or created. The
// test runs from a folder holding an archive and a file, so that a relative
// path taken against the program's working folder would find them.
#include <gtest/gtest.h>
#include <unistd.h>

#include "commandes/repartir_commande.hpp"
#include "support/coffre_test.hpp"
#include "support/repartir_json.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;

// These texts are compared whole with the error returned, so a change of wording in the commands
// must be repeated here.
constexpr const char* kRelatif = "chemin refusé : il doit être absolu";
constexpr const char* kNomLong = "nom refusé : il dépasse 255 octets";
constexpr const char* kCheminLong = "chemin refusé : il dépasse 4096 octets";
constexpr const char* kElementLong = "chemin refusé : l'un de ses noms dépasse 255 octets";

struct CasRefus {
  const char* commande;
  std::string corps;  // "@" stands for the temporary folder
  const char* attendu;
};

// Runs in the folder `dossier` for the life of the object.
class DansLeDossier {
 public:
  // The former folder is saved in the initialiser list, before the body changes it. Both calls
  // throw on failure, so a test cannot go on in the wrong folder.
  explicit DansLeDossier(const fs::path& dossier) : avant_(fs::current_path()) { fs::current_path(dossier); }
  // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
  // The working folder belongs to the whole process, so the tests that follow would otherwise
  // inherit it.
  ~DansLeDossier() { fs::current_path(avant_); }

 private:
  fs::path avant_;
};

class CheminRefuse : public testing::TestWithParam<CasRefus> {};

// The refusal must come before any effect, so the test compares the complete content of the
// working folder and its parent afterwards: a file created, renamed or removed in either would
// show.
TEST_P(CheminRefuse, AvantToutTravail) {
  const auto& c = GetParam();
  test::CoffreTemporaire coffre;
  const fs::path courant = coffre.d / "courant";
  fs::create_directories(courant);
  test::ecrire_fichier_test(courant / "a__d_1__2024-01-02_10h00m00.zip", "archive");
  test::ecrire_fichier_test(courant / "source.pdf", "papiers");
  coffre.systeme.horloge = std::chrono::system_clock::now();
  const std::string corps = test::avec_dossier(c.corps, coffre.d.chemin());
  Contexte contexte{coffre.systeme, nullptr, [](std::chrono::milliseconds) {}};
  // Declared after coffre, this object is destroyed first, so the process leaves the folder before
  // the temporary tree goes away.
  DansLeDossier dans(courant);
  auto r = test::repartir_json(contexte, c.commande, corps);
  // The body is cut to 200 characters because one case carries a 10 MB key, which would flood the
  // failure message.
  ASSERT_FALSE(r) << c.commande << " " << c.corps.substr(0, 200) << " → " << r->substr(0, 200);
  EXPECT_EQ(r.error(), c.attendu) << c.commande << " " << c.corps.substr(0, 200);
  EXPECT_EQ(test::lister(courant),
            (std::vector<std::string>{"a__d_1__2024-01-02_10h00m00.zip", "source.pdf"}));
  EXPECT_EQ(test::lister(coffre.d.chemin()), (std::vector<std::string>{"Documents", "courant"}));
  // The vault's default root lies under Documents, so an empty folder shows that not even the root
  // was created.
  EXPECT_TRUE(test::lister(coffre.d / "Documents").empty());
  EXPECT_TRUE(coffre.systeme.chemins_ouverts.empty());
  EXPECT_TRUE(coffre.systeme.mis_a_la_corbeille.empty());
}

// The text is inserted without escaping, so neither argument may hold a quote, a backslash or a
// control character. The "@" in a value is replaced later by the test.
std::string json_texte(const std::string& cle, const std::string& valeur) {
  return "\"" + cle + "\":\"" + valeur + "\"";
}

// One byte over the limit of 255, so the refusal is tested at its edge.
const std::string kLong(256, 'n');
// A path of 4,100 bytes made of names that are each within the limit.
const std::string kCheminTropLong = [] {
  // Each round adds a slash and 99 letters, 100 bytes in all. After 40 rounds the path has 4,000
  // bytes and the loop runs once more, ending at 4,100.
  std::string p;
  while (p.size() <= 4096) p += "/" + std::string(99, 'c');
  return p;
}();

// Taken against the working folder, "." would be the folder with the archive, "../courant" would
// lead back to it, and source.pdf would be a real file, so a missing check would let these
// commands succeed. An empty folder argument counts as relative too. The copy command has its own
// expected text because a relative vault root is reported as a refused root.
INSTANTIATE_TEST_SUITE_P(
    Relatifs, CheminRefuse,
    testing::Values(
        CasRefus{"dossier_existe", R"({"chemin":".."})", kRelatif},
        CasRefus{"dossier_existe", R"({"chemin":"."})", kRelatif},
        CasRefus{"marquer_dossier_sauvegarde", R"({"chemin":"."})", kRelatif},
        CasRefus{"lister_generations", R"({"dossier":"."})", kRelatif},
        CasRefus{"lire_generation", R"({"dossier":".","fichier":"a__d_1__2024-01-02_10h00m00.zip"})",
                 kRelatif},
        CasRefus{"lire_generation", R"({"dossier":"","fichier":"a__d_1__2024-01-02_10h00m00.zip"})",
                 kRelatif},
        CasRefus{"elaguer_generations",
                 R"({"dossier":"../courant","prefixe":"__d_1__","garderRecentes":0,"garderJours":0})",
                 kRelatif},
        CasRefus{"importer_document", R"({"source":"source.pdf","sousDossier":"k","nomCible":"a.pdf"})",
                 kRelatif},
        CasRefus{"importer_document",
                 R"({"source":"../../../../../../../../etc/passwd","sousDossier":"k","nomCible":"a.pdf"})",
                 kRelatif},
        CasRefus{"copier_document_sauvegarde",
                 R"({"sousDossier":"k","nom":"a.pdf","racine":"courant","racineSauvegarde":"/s"})",
                 "racine du coffre refusée : le chemin doit être absolu"}),
    [](const auto& info) { return std::string(info.param.commande) + std::to_string(info.index); });

// Which limit is reported depends on the argument. A key or file name over 255 bytes gives the
// name error. In a full path, "@/" followed by 256 letters stays well under 4,096 bytes but has
// one element too long, while kCheminTropLong has only short elements and fails on its total
// length.
INSTANTIATE_TEST_SUITE_P(
    TropLongs, CheminRefuse,
    testing::Values(
        // A 10 MB key took seconds and gave a path the system cannot use.
        CasRefus{"chemin_coffre", "{" + json_texte("sousDossier", std::string(10'000'000, 'n')) + "}",
                 kNomLong},
        CasRefus{"chemin_coffre", "{" + json_texte("sousDossier", kLong) + "}", kNomLong},
        CasRefus{"ouvrir_coffre", "{" + json_texte("sousDossier", kLong) + "}", kNomLong},
        CasRefus{"lister_documents_coffre", "{" + json_texte("sousDossier", kLong) + "}", kNomLong},
        CasRefus{"ecrire_document_coffre",
                 R"({"sousDossier":"k","octets":[1],)" + json_texte("nom", kLong) + "}", kNomLong},
        CasRefus{
            "importer_document",
            R"({"source":"@/courant/source.pdf","sousDossier":"k",)" + json_texte("nomCible", kLong) + "}",
            kNomLong},
        CasRefus{"lire_document_coffre", R"({"sousDossier":"k",)" + json_texte("nom", kLong) + "}", kNomLong},
        CasRefus{"ouvrir_document", R"({"sousDossier":"k",)" + json_texte("nom", kLong) + "}", kNomLong},
        CasRefus{"corbeille_document", R"({"sousDossier":"k",)" + json_texte("nom", kLong) + "}", kNomLong},
        CasRefus{"renommer_coffre", R"({"ancien":"k",)" + json_texte("nouveau", kLong) + "}", kNomLong},
        CasRefus{"migrer_coffre_par_id", R"({"id":"d_1",)" + json_texte("cleCible", kLong) + "}", kNomLong},
        CasRefus{"lire_generation", R"({"dossier":"@/courant",)" + json_texte("fichier", kLong) + "}",
                 kNomLong},
        CasRefus{"chemin_coffre", R"({"sousDossier":"k",)" + json_texte("racine", kCheminTropLong) + "}",
                 kCheminLong},
        CasRefus{"dossier_existe", "{" + json_texte("chemin", "@/" + kLong) + "}", kElementLong},
        CasRefus{"marquer_dossier_sauvegarde", "{" + json_texte("chemin", kCheminTropLong) + "}",
                 kCheminLong},
        CasRefus{"lister_generations", "{" + json_texte("dossier", "@/" + kLong) + "}", kElementLong},
        CasRefus{"importer_document",
                 R"({"sousDossier":"k","nomCible":"a.pdf",)" + json_texte("source", "@/" + kLong) + "}",
                 kElementLong}),
    [](const auto& info) { return std::string(info.param.commande) + std::to_string(info.index); });

}  // namespace
}  // namespace orv::commandes
