// A record folder, or a document, that is a symbolic link never takes a vault
// command out of the vault root: what it resolves to outside is neither read,
// written, opened, binned, listed nor moved.
#include "coffre/confinement.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "coffre/documents.hpp"
#include "commandes/repartir_commande.hpp"
#include "support/coffre_test.hpp"
#include "support/repartir_json.hpp"
#include "support/sans_pause.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::lire_fichier;
using test::lister;
using test::octets_de;
using Noms = std::vector<std::string>;

using test::kSansPause;
constexpr const char* kRefus = "accès refusé : un lien symbolique mène hors du coffre";

TEST(ResoudreLiens, CheminsEtLiens) {
  test::DossierTemporaire d;
  const fs::path b = fs::canonical(d.chemin());
  fs::create_directories(b / "a" / "b");
  fs::create_directory_symlink("a/b", b / "relatif");               // relative to its own folder
  fs::create_directory_symlink(b / "a", b / "absolu");              // absolute
  fs::create_directory_symlink(b / "relatif", b / "chaine");        // a link to a link
  fs::create_symlink("../../ailleurs/x", b / "a" / "b" / "casse");  // dangling
  fs::create_symlink(b / "boucle", b / "boucle");
  const std::vector<std::pair<fs::path, fs::path>> cas = {
      {b / "a" / "b", b / "a" / "b"},
      {b / "relatif" / "f.pdf", b / "a" / "b" / "f.pdf"},
      {b / "absolu" / "b" / "..", b / "a"},
      {b / "chaine" / "..", b / "a"},
      {b / "absent" / "x" / ".." / "y", b / "absent" / "y"},  // kept as written
      {b / "a" / "b" / "casse", b / "ailleurs" / "x"},        // followed as far as it names
      {b / "a" / "." / "b" / "", b / "a" / "b"},
  };
  for (const auto& [chemin, attendu] : cas) {
    auto r = resoudre_liens(chemin);
    ASSERT_TRUE(r) << chemin << " " << r.error();
    EXPECT_EQ(*r, attendu) << chemin;
  }
  EXPECT_EQ(resoudre_liens(b / "boucle" / "x").error(), "Too many levels of symbolic links (os error 40)");
  EXPECT_TRUE(verifier_dans_coffre(b / "a", b / "absolu" / "neuf"));
  EXPECT_TRUE(verifier_dans_coffre(b / "a", b / "a"));
  EXPECT_EQ(verifier_dans_coffre(b / "a", b / "a" / "b" / "casse").error(), kRefus);
  // Compared name by name: a sibling whose name begins like the root is outside.
  fs::create_directories(b / "ab");
  EXPECT_EQ(verifier_dans_coffre(b / "a", b / "ab").error(), kRefus);
}

// The vault of a user with ~/dehors beside it, and links leading there.
struct CoffreAvecLiens {
  test::CoffreTemporaire coffre;
  fs::path dehors = coffre.d / "dehors";
  fs::path r = coffre.racine();
  commandes::Contexte contexte{coffre.systeme, nullptr, kSansPause};

  CoffreAvecLiens() {
    fs::create_directories(dehors);
    test::ecrire_fichier_test(dehors / "secret.txt", "secret");
    fs::create_directories(r / "k");
    test::ecrire_fichier_test(r / "k" / "a.pdf", "a");
    test::ecrire_fichier_test(coffre.d / "choisi.pdf", "choisi");
    fs::create_directory_symlink(dehors, r / "lienDossier");
    fs::create_directory_symlink(dehors, r / "Ancien__d_7");
    fs::create_symlink(dehors / "secret.txt", r / "k" / "lien.pdf");
  }
  // The folder outside exactly as it was.
  void verifier_dehors_intact() const {
    EXPECT_EQ(lister(dehors), Noms{"secret.txt"});
    EXPECT_EQ(lire_fichier(dehors / "secret.txt"), "secret");
    EXPECT_TRUE(coffre.systeme.chemins_ouverts.empty());
    EXPECT_TRUE(coffre.systeme.mis_a_la_corbeille.empty());
  }
};

struct CasLien {
  const char* commande;
  const char* corps;  // "@" stands for the temporary folder holding the vault and ~/dehors
};

class LienHorsDuCoffre : public testing::TestWithParam<CasLien> {};

TEST_P(LienHorsDuCoffre, EstRefuseSansRienToucherDehors) {
  const auto& c = GetParam();
  CoffreAvecLiens v;
  const std::string corps = test::avec_dossier(c.corps, v.coffre.d.chemin());
  auto reponse = test::repartir_json(v.contexte, c.commande, corps);
  ASSERT_FALSE(reponse) << c.commande << " " << c.corps << " → " << *reponse;
  EXPECT_EQ(reponse.error(), kRefus) << c.commande << " " << c.corps;
  v.verifier_dehors_intact();
  EXPECT_TRUE(fs::is_symlink(v.r / "lienDossier"));
  EXPECT_EQ(lister(v.r), (Noms{"Ancien__d_7", "k", "lienDossier"}));
  EXPECT_FALSE(fs::exists(v.coffre.d / "sauvegarde"));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LienHorsDuCoffre,
    testing::Values(
        CasLien{"chemin_coffre", R"({"sousDossier":"lienDossier"})"},
        CasLien{"ouvrir_coffre", R"({"sousDossier":"lienDossier"})"},
        CasLien{"lister_documents_coffre", R"({"sousDossier":"lienDossier"})"},
        CasLien{"lire_document_coffre", R"({"sousDossier":"lienDossier","nom":"secret.txt"})"},
        CasLien{"ouvrir_document", R"({"sousDossier":"lienDossier","nom":"secret.txt"})"},
        CasLien{"corbeille_document", R"({"sousDossier":"lienDossier","nom":"secret.txt"})"},
        CasLien{"ecrire_document_coffre", R"({"sousDossier":"lienDossier","nom":"neuf.txt","octets":[1]})"},
        CasLien{"importer_document",
                R"({"source":"@/choisi.pdf","sousDossier":"lienDossier","nomCible":"a.pdf"})"},
        CasLien{"renommer_coffre", R"({"ancien":"lienDossier","nouveau":"Nouveau__d_9"})"},
        CasLien{"migrer_coffre_par_id",
                R"({"id":"d_9","cleCible":"Cible__d_9","ancienLibelle":"lienDossier"})"},
        CasLien{"migrer_coffre_par_id", R"({"id":"d_7","cleCible":"Nouveau__d_7"})"},
        CasLien{"copier_document_sauvegarde", R"({"sousDossier":"lienDossier","nom":"secret.txt",)"
                                              R"("racineSauvegarde":"@/sauvegarde/documents"})"},
        // A document that is a link to a file outside.
        CasLien{"lire_document_coffre", R"({"sousDossier":"k","nom":"lien.pdf"})"},
        CasLien{"ouvrir_document", R"({"sousDossier":"k","nom":"lien.pdf"})"},
        CasLien{"copier_document_sauvegarde", R"({"sousDossier":"k","nom":"lien.pdf",)"
                                              R"("racineSauvegarde":"@/sauvegarde/documents"})"}),
    [](const auto& info) { return std::string(info.param.commande) + std::to_string(info.index); });

TEST(LienHorsDuCoffre, UnLienCasseVersDehorsNYCreeRien) {
  CoffreAvecLiens v;
  fs::create_directory_symlink(v.coffre.d / "absent", v.r / "casse");
  EXPECT_EQ(
      ecrire_document_coffre(v.coffre.systeme, "casse", "a.pdf", octets_de("x"), {}, kSansPause).error(),
      kRefus);
  EXPECT_EQ(ouvrir_coffre(v.coffre.systeme, "casse", {}).error(), kRefus);
  EXPECT_FALSE(fs::exists(v.coffre.d / "absent"));
  EXPECT_TRUE(v.coffre.systeme.chemins_ouverts.empty());
}

// A document that is a link to a file outside is not one of the vault's: it
// is not listed, its bytes are never compared through it, and binning it
// bins the link alone.
TEST(LienHorsDuCoffre, UnDocumentLienVersDehors) {
  CoffreAvecLiens v;
  auto& s = v.coffre.systeme;
  EXPECT_EQ(*lister_documents_coffre(s, "k", {}), Noms{"a.pdf"});
  EXPECT_EQ(*ecrire_document_coffre(s, "k", "lien.pdf", octets_de("secret"), {}, kSansPause), "lien_1.pdf");
  EXPECT_EQ(lire_fichier(v.r / "k" / "lien_1.pdf"), "secret");
  ASSERT_TRUE(corbeille_document(s, "k", "lien.pdf", {}));
  EXPECT_EQ(s.mis_a_la_corbeille, std::vector<fs::path>{v.r / "k" / "lien.pdf"});
  s.mis_a_la_corbeille.clear();
  v.verifier_dehors_intact();
}

// Links that stay inside the vault, and a vault root that is itself reached
// through a link (a Documents folder moved to another disk), work as before.
TEST(LienHorsDuCoffre, LesLiensQuiRestentDansLeCoffreFonctionnent) {
  test::CoffreTemporaire c;
  const fs::path ailleurs = c.d / "autre-disque" / "ORV Lumesse";
  fs::create_directories(ailleurs / "documents" / "Dupont__d_1");
  fs::create_directory_symlink(ailleurs, c.d / "Documents" / "ORV Lumesse");
  const fs::path r = c.racine();
  test::ecrire_fichier_test(r / "Dupont__d_1" / "a.pdf", "a");
  fs::create_directory_symlink("Dupont__d_1", r / "alias");
  fs::create_symlink(r / "Dupont__d_1" / "a.pdf", r / "Dupont__d_1" / "copie.pdf");

  EXPECT_EQ(*lire_document_coffre(c.systeme, "alias", "a.pdf", {}), std::vector<std::uint8_t>{'a'});
  EXPECT_EQ(*lire_document_coffre(c.systeme, "Dupont__d_1", "copie.pdf", {}), std::vector<std::uint8_t>{'a'});
  auto listes = *lister_documents_coffre(c.systeme, "Dupont__d_1", {});
  std::sort(listes.begin(), listes.end());
  EXPECT_EQ(listes, (Noms{"a.pdf", "copie.pdf"}));
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "Durand__d_2", "b.pdf", octets_de("b"), {}, kSansPause),
            "b.pdf");
  EXPECT_EQ(lire_fichier(ailleurs / "documents" / "Durand__d_2" / "b.pdf"), "b");
  ASSERT_TRUE(ouvrir_document(c.systeme, "alias", "a.pdf", {}));
  EXPECT_EQ(c.systeme.chemins_ouverts, std::vector<fs::path>{r / "alias" / "a.pdf"});
}

}  // namespace
}  // namespace orv::coffre
