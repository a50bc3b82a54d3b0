/*
 * Checks how a record's folder follows its key when the key changes. renommer_coffre goes from one
 * key to another, and migrer_coffre_par_id first finds the old folder by its id suffix or its
 * former label. If the target is free, the folder moves whole; if both exist, the entries are
 * merged one by one and a clash gets a numbered name, so nothing is overwritten. Links are moved
 * as links and not entered, hidden entries stay behind, and a source that still holds something is
 * kept.
 */
#include "coffre/fusion.hpp"

#include <gtest/gtest.h>

#include "coffre/marqueurs.hpp"
#include "support/coffre_test.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::CoffreTemporaire;
using test::ecrire_fichier_test;
using test::lire_fichier;
using test::lister;

using Noms = std::vector<std::string>;

// Gives each test a new vault with its root already created. The order of the members matters: r
// is computed from c, so c must be declared first.
struct Fusion : testing::Test {
  CoffreTemporaire c;
  fs::path r = c.racine();
  void SetUp() override { fs::create_directories(r); }
  void fichier(const fs::path& chemin, const std::string& contenu = "x") {
    fs::create_directories(chemin.parent_path());
    ecrire_fichier_test(chemin, contenu);
  }
};

TEST_F(Fusion, CleIdentiqueOuAncienAbsent) {
  fichier(r / "a" / "doc.pdf");
  // Old and new key are the same, so the folder must not be merged into itself, which could number
  // its own files.
  ASSERT_TRUE(renommer_coffre(c.systeme, "a", "a", {}));
  // A record that never had a folder is a success, and no empty "b" is created for it.
  ASSERT_TRUE(renommer_coffre(c.systeme, "absent", "b", {}));
  EXPECT_EQ(lister(r), Noms{"a"});
  EXPECT_EQ(lister(r / "a"), Noms{"doc.pdf"});
}

TEST_F(Fusion, CibleAbsenteUnSeulDeplacement) {
  fichier(r / "Ancien__d_1" / "doc.pdf", "contenu");
  marquer_coffre_dossier(r / "Ancien__d_1", "Ancien__d_1");
  ASSERT_TRUE(renommer_coffre(c.systeme, "Ancien__d_1", "Nouveau__d_1", {}));
  EXPECT_EQ(lister(r), Noms{"Nouveau__d_1"});
  // Moved whole: the former marker travels with it.
  EXPECT_EQ(lire_fichier(r / "Nouveau__d_1" / ".coffre-dossier.json"), texte_marqueur_coffre("Ancien__d_1"));
  EXPECT_EQ(lire_fichier(r / "Nouveau__d_1" / "doc.pdf"), "contenu");
}

TEST_F(Fusion, LesDeuxExistentAucunFichierRemplace) {
  fichier(r / "a" / "a.pdf", "de a");
  fichier(r / "a" / "sous" / "s.pdf", "sous de a");
  fichier(r / "a" / "seul" / "t.pdf");
  marquer_coffre_dossier(r / "a", "a");
  fichier(r / "b" / "a.pdf", "de b");
  // This file already holds the first numbered name, so a.pdf coming from "a" has to go on to
  // a_2.pdf.
  fichier(r / "b" / "a_1.pdf", "de b aussi");
  fichier(r / "b" / "sous" / "s.pdf", "sous de b");
  marquer_coffre_dossier(r / "b", "b");
  // Folders present on both sides are merged by the same rule at each level, which gives s_1.pdf
  // in "sous", while "seul" has no counterpart and keeps its name. The source's marker is dropped
  // and the target's stays, so "a" ends up empty and disappears.
  ASSERT_TRUE(renommer_coffre(c.systeme, "a", "b", {}));
  EXPECT_EQ(lister(r), Noms{"b"});
  EXPECT_EQ(lister(r / "b"), (Noms{".coffre-dossier.json", "a.pdf", "a_1.pdf", "a_2.pdf", "seul", "sous"}));
  EXPECT_EQ(lire_fichier(r / "b" / "a.pdf"), "de b");
  EXPECT_EQ(lire_fichier(r / "b" / "a_2.pdf"), "de a");
  EXPECT_EQ(lister(r / "b" / "sous"), (Noms{"s.pdf", "s_1.pdf"}));
  EXPECT_EQ(lire_fichier(r / "b" / "sous" / "s_1.pdf"), "sous de a");
  EXPECT_EQ(lire_fichier(r / "b" / ".coffre-dossier.json"), texte_marqueur_coffre("b"));
}

TEST_F(Fusion, UnDossierCacheResteEtGardeLaSource) {
  fichier(r / "a" / ".cache" / "x");
  fichier(r / "a" / "doc.pdf");
  fichier(r / "b" / "autre.pdf");
  ASSERT_TRUE(renommer_coffre(c.systeme, "a", "b", {}));
  // The visible document has moved, but the source folder remains because it still holds the
  // hidden one. Removing it regardless would lose that content.
  EXPECT_EQ(lister(r / "a"), Noms{".cache"});
  EXPECT_EQ(lister(r / "b"), (Noms{"autre.pdf", "doc.pdf"}));
}

// Spaces, a non-breaking space and an empty string all count as blank, on either side, and the
// call succeeds without moving anything.
TEST_F(Fusion, UneCleBlancheNeDeplaceRien) {
  fichier(r / "a" / "doc.pdf");
  fichier(r / "b" / "doc.pdf");
  // The blank key's record folder is the root itself: merging it would fold every record into one.
  for (auto [ancien, nouveau] : {std::pair{" ", "a"}, std::pair{"a", "\u00A0"}, std::pair{"", ""}})
    EXPECT_TRUE(renommer_coffre(c.systeme, ancien, nouveau, {}));
  EXPECT_EQ(lister(r), (Noms{"a", "b"}));
  EXPECT_EQ(lister(r / "a"), Noms{"doc.pdf"});
}

TEST_F(Fusion, LesLiensSontDeplacesCommeLiensJamaisSuivis) {
  fichier(c.d / "ailleurs" / "precieux.pdf", "à garder");
  fichier(r / "a" / "doc.pdf");
  fs::create_directory_symlink(c.d / "ailleurs", r / "a" / "vers-ailleurs");
  fs::create_directory_symlink(r, r / "a" / "vers-racine");  // would loop if entered
  fs::create_symlink(c.d / "ailleurs" / "precieux.pdf", r / "a" / ".lien-cache");
  fichier(r / "b" / "vers-ailleurs" / "x.pdf");  // a real folder of that name in the target
  ASSERT_TRUE(renommer_coffre(c.systeme, "a", "b", {}));

  EXPECT_EQ(lister(c.d / "ailleurs"), Noms{"precieux.pdf"});
  EXPECT_EQ(lister(r / "a"), Noms{".lien-cache"});  // a hidden link stays, and keeps the source
  // The link is not merged into the real folder that bears its name. It takes a numbered name like
  // a file, and its target's content stays where it was.
  EXPECT_EQ(lister(r / "b"), (Noms{"doc.pdf", "vers-ailleurs", "vers-ailleurs_1", "vers-racine"}));
  EXPECT_TRUE(fs::is_symlink(r / "b" / "vers-ailleurs_1"));
  EXPECT_EQ(fs::read_symlink(r / "b" / "vers-ailleurs_1"), c.d / "ailleurs");
  EXPECT_EQ(lister(r / "b" / "vers-ailleurs"), Noms{"x.pdf"});
  EXPECT_TRUE(fs::is_symlink(r / "b" / "vers-racine"));
  EXPECT_EQ(lire_fichier(c.d / "ailleurs" / "precieux.pdf"), "à garder");
}

TEST_F(Fusion, UnDossierDeRecordQuiEstUnLienNEstPasFusionne) {
  fichier(r / "b" / "doc.pdf");
  fichier(r / "c" / "doc.pdf");
  fs::create_directory_symlink(r, r / "lien");
  // "b" exists, so this would be a merge, and entering the link would fold the whole root, "b"
  // included, into "b".
  auto refus = renommer_coffre(c.systeme, "lien", "b", {});
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error(), kFusionParLien);
  EXPECT_EQ(lister(r), (Noms{"b", "c", "lien"}));
  EXPECT_EQ(lister(r / "b"), Noms{"doc.pdf"});
  // The refusal also holds when the target is the link, because the files would end up wherever it
  // points.
  EXPECT_EQ(renommer_coffre(c.systeme, "c", "lien", {}).error(), kFusionParLien);
  EXPECT_EQ(lister(r / "c"), Noms{"doc.pdf"});
  // Onto a free key the link itself moves.
  ASSERT_TRUE(renommer_coffre(c.systeme, "lien", "nouveau", {}));
  EXPECT_TRUE(fs::is_symlink(r / "nouveau"));
}

TEST_F(Fusion, UnMemeDossierSousDeuxCheminsNeBougePas) {
  fichier(r / "b" / "doc.pdf");
  fs::create_directory_symlink(r / "b", r / "alias");
  // Both paths lead to one folder. Merging it with itself would find doc.pdf already taken and
  // rename it to doc_1.pdf, so the comparison must be on the folder itself and not on the spelling
  // of the path, as "b/." shows next.
  ASSERT_TRUE(fusionner_dossier(r / "alias", r / "b"));
  EXPECT_EQ(lister(r / "b"), Noms{"doc.pdf"});
  ASSERT_TRUE(fusionner_dossier(r / "b" / ".", r / "b"));
  EXPECT_EQ(lister(r / "b"), Noms{"doc.pdf"});
}

TEST_F(Fusion, CibleQuiEstUnFichier) {
  fichier(r / "a" / "doc.pdf");
  fichier(r / "b", "fichier");
  // A file occupies the target key. The merge fails before moving anything, so the source keeps
  // its document.
  auto e = renommer_coffre(c.systeme, "a", "b", {});
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error(), "Not a directory (os error 20)");
  EXPECT_EQ(lister(r / "a"), Noms{"doc.pdf"});
}

TEST_F(Fusion, RacineIntrouvable) {
  test::SystemeFactice sans_documents;
  EXPECT_EQ(renommer_coffre(sans_documents, "a", "b", {}).error(), "unknown path");
  EXPECT_EQ(migrer_coffre_par_id(sans_documents, "d_1", "k", {}, {}).error(), "unknown path");
}

// --- migrer_coffre_par_id

TEST_F(Fusion, MigrationParIdentifiant) {
  fichier(r / "Ancien nom__d_x" / "a.pdf");
  // No label is given: the old folder is recognised by its name ending in "__d_x".
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Nouveau nom__d_x", {}, {}));
  EXPECT_EQ(lister(r), Noms{"Nouveau nom__d_x"});
  fichier(r / "Encore autre__d_x" / "a.pdf");
  // Two folders now end in "__d_x", one of them the target itself, which is passed over as a
  // source. The other is merged into it, and its a.pdf becomes a_1.pdf.
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Nouveau nom__d_x", "Ancien nom", {}));
  EXPECT_EQ(lister(r), Noms{"Nouveau nom__d_x"});
  EXPECT_EQ(lister(r / "Nouveau nom__d_x"), (Noms{"a.pdf", "a_1.pdf"}));
}

TEST_F(Fusion, MigrationParAncienLibelleQuandSeuleLaCibleFinitParLId) {
  fichier(r / "Dupont__d_x" / "a.pdf");
  fichier(r / "Dupont" / "ancien.pdf");
  // The one folder ending in the id is already the target, so the search falls back on the former
  // label and merges "Dupont" into it.
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Dupont__d_x", "Dupont", {}));
  EXPECT_EQ(lister(r), Noms{"Dupont__d_x"});
  EXPECT_EQ(lister(r / "Dupont__d_x"), (Noms{"a.pdf", "ancien.pdf"}));
}

TEST_F(Fusion, DeuxDossiersFinissentParLIdSeulLePremierEstPris) {
  fichier(r / "Un__d_x" / "a.pdf");
  fichier(r / "Deux__d_x" / "b.pdf");
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Cible__d_x", {}, {}));
  // The order in which a folder is read is not fixed, so either source may be taken. The test
  // checks counts alone: one folder moved, the other left in place.
  auto noms = lister(r);
  ASSERT_EQ(noms.size(), 2u);
  EXPECT_EQ(lister(r / "Cible__d_x").size(), 1u);
}

TEST_F(Fusion, DeuxDossiersDeMemeLibelle) {
  fichier(r / "Martin" / "a.pdf");
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_1", "Martin__d_1", "Martin", {}));
  // The first migration took "Martin" away, so the second finds neither suffix nor label and
  // succeeds without creating a folder. Two records sharing a label thus leave the old folder to
  // whichever migrates first.
  ASSERT_TRUE(migrer_coffre_par_id(c.systeme, "d_2", "Martin__d_2", "Martin", {}));
  EXPECT_EQ(lister(r), Noms{"Martin__d_1"});
}

TEST_F(Fusion, MigrationSansRien) {
  fichier(r / "Autre__d_y" / "a.pdf");
  // "__d_y" is not the suffix sought. Like an absent label or an absent root in the next two
  // calls, finding no source is a success.
  EXPECT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Cible__d_x", {}, {}));
  EXPECT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Cible__d_x", "Absent", {}));
  EXPECT_TRUE(migrer_coffre_par_id(c.systeme, "d_x", "Cible__d_x", {}, (c.d / "racine-absente").string()));
  EXPECT_EQ(lister(r), Noms{"Autre__d_y"});
  // An empty id is the suffix "__document"; a blank target key the folder "document".
  fichier(r / "x__document" / "a.pdf");
  // Both blanks turn into the word "document", so x__document moves to "document".
  // renommer_coffre, by contrast, moves nothing for a blank key.
  EXPECT_TRUE(migrer_coffre_par_id(c.systeme, "", " ", {}, {}));
  EXPECT_EQ(lister(r), (Noms{"Autre__d_y", "document"}));
}

}  // namespace
}  // namespace orv::coffre
