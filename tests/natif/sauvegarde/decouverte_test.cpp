/*
 * Builds small folder trees under a temporary home and checks which backup folders and vault roots
 * a search from the user's known folders finds. The fixture's fake system supplies the start
 * folders, and marker files in the tree tell the search what a folder is. Both searches return
 * sorted path texts rather than an error when nothing is found. The tests also fix the limits of
 * the walk: its depth, the folder names it skips, its treatment of links and the number of entries
 * it may read.
 */
#include "sauvegarde/decouverte.hpp"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::sauvegarde {
namespace {

namespace fs = std::filesystem;
using plateforme::DossierConnu;
using Noms = std::vector<std::string>;

struct Decouverte : testing::Test {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  // These paths are built from d, and documents from maison, so the members must stay in this
  // order.
  fs::path maison = d / "maison";
  fs::path documents = maison / "Documents";

  void SetUp() override {
    // Only Documents is created here. Desktop and Downloads are declared but absent until a test
    // makes them, so the search must pass over start folders that do not exist.
    fs::create_directories(documents);
    systeme.dossiers[DossierConnu::Personnel] = maison;
    systeme.dossiers[DossierConnu::Documents] = documents;
    systeme.dossiers[DossierConnu::Bureau] = maison / "Bureau";
    systeme.dossiers[DossierConnu::Telechargements] = maison / "Téléchargements";
  }
  // A backup folder: the marker file inside it.
  void sauvegarde(const fs::path& dossier) {
    fs::create_directories(dossier);
    test::ecrire_fichier_test(dossier / ".sauvegarde-orv.json", "{}");
  }
  void dossier_de_coffre(const fs::path& dossier) {
    fs::create_directories(dossier);
    test::ecrire_fichier_test(dossier / ".coffre-dossier.json", "{}");
  }
};

TEST_F(Decouverte, RacinesDansLOrdre) {
  // The trailing slash must be dropped from the root: a path ending in a slash has an extra empty
  // element and would not equal maison in the comparison below.
  systeme.dossiers[DossierConnu::Personnel] = maison.string() + "/";
  EXPECT_EQ(
      racines_de_recherche(systeme),
      (std::vector<fs::path>{documents, maison / "Bureau", maison / "Téléchargements", maison / "iCloudDrive",
                             maison / "iCloud Drive", maison / "OneDrive", maison / "Dropbox",
                             maison / "Google Drive", maison / "Mon Drive", maison}));
  // With no home folder known, no cloud folder can be derived, and the one known folder is the
  // whole list.
  test::SystemeFactice seul_bureau;
  seul_bureau.dossiers[DossierConnu::Bureau] = "/b";
  EXPECT_EQ(racines_de_recherche(seul_bureau), std::vector<fs::path>{"/b"});
}

TEST_F(Decouverte, ProfondeurMaximaleTrois) {
  // Depth is counted from the start folder: c is at level 3 under Documents and is found, while d
  // on the next line is at level 4 under Desktop and is not.
  sauvegarde(documents / "a" / "b" / "c");
  sauvegarde(maison / "Bureau" / "a" / "b" / "c" / "d");
  sauvegarde(maison / "Dropbox" / "Mes sauvegardes");
  sauvegarde(maison / "Bureau");  // a start folder that is itself a backup folder
  EXPECT_EQ(retrouver_sauvegardes(systeme),
            (Noms{(maison / "Bureau").string(), (documents / "a" / "b" / "c").string(),
                  (maison / "Dropbox" / "Mes sauvegardes").string()}));
}

TEST_F(Decouverte, DossiersExclusEtTriParOctets) {
  for (const char* exclu : {".cache", "AppData", "Library", "node_modules"})
    sauvegarde(documents / exclu / "s");
  // Exclusion compares case, so "appdata" is walked although "AppData" is skipped. Results sort by
  // byte value, which puts "Zeta" (Z is 0x5A) before "alpha" (a is 0x61).
  sauvegarde(documents / "appdata" / "s");
  sauvegarde(documents / "Zeta");
  sauvegarde(documents / "alpha");
  EXPECT_EQ(retrouver_sauvegardes(systeme),
            (Noms{(documents / "Zeta").string(), (documents / "alpha").string(),
                  (documents / "appdata" / "s").string()}));
}

TEST_F(Decouverte, UnMarqueurQuiEstUnDossierNeCompteQuePourExclureLesCoffres) {
  fs::create_directories(documents / "p" / ".sauvegarde-orv.json");
  // The vault root would be p/documents, the parent of the marked folder. It is left out because p
  // holds an entry with the backup marker's name, even though that entry is a folder and does not
  // make p a backup.
  dossier_de_coffre(documents / "p" / "documents" / "Dupont__d_1");
  EXPECT_TRUE(retrouver_sauvegardes(systeme).empty());
  EXPECT_TRUE(retrouver_coffres(systeme).empty());
}

TEST_F(Decouverte, RacinesDeCoffreUneFoisEtPasCellesDesSauvegardes) {
  const fs::path defaut = documents / "ORV Lumesse" / "documents";
  for (const char* cle : {"Dupont__d_1", "Martin__d_2", "document"}) dossier_de_coffre(defaut / cle);
  sauvegarde(maison / "OneDrive" / "Sauvegardes");
  dossier_de_coffre(maison / "OneDrive" / "Sauvegardes" / "documents" / "Dupont__d_1");
  // Three marked folders share one parent, which is reported once.
  EXPECT_EQ(retrouver_coffres(systeme), Noms{defaut.string()});
  EXPECT_EQ(retrouver_sauvegardes(systeme), Noms{(maison / "OneDrive" / "Sauvegardes").string()});
}

TEST_F(Decouverte, LesLiensNeSontPasParcourus) {
  sauvegarde(d / "ailleurs" / "s");
  // Three kinds of link: one leading to a real backup outside the tree, one leading back to an
  // ancestor, which would loop if followed, and one leading nowhere.
  fs::create_directory_symlink(d / "ailleurs", documents / "lien");
  fs::create_directory_symlink(maison, documents / "boucle");
  fs::create_directory_symlink(documents / "absent", documents / "casse");
  EXPECT_TRUE(retrouver_sauvegardes(systeme).empty());
  // A start folder that is a link is walked: it is the user's own folder.
  systeme.dossiers[DossierConnu::Bureau] = documents / "lien";
  // The result keeps the path through the link, not the link's target.
  EXPECT_EQ(retrouver_sauvegardes(systeme), Noms{(documents / "lien" / "s").string()});
}

TEST_F(Decouverte, NomNonUtf8RemplaceEtParcouru) {
  sauvegarde(documents / std::string("caf\xE9") / "s");
  // The byte E9 alone is not valid UTF-8. It becomes U+FFFD only in the returned text; the walk
  // needs the real name to reach "s".
  EXPECT_EQ(retrouver_sauvegardes(systeme), Noms{documents.string() + "/caf\uFFFD/s"});
}

TEST_F(Decouverte, BudgetDeVingtMilleEntreesPourToutesLesRacines) {
  // Entries counted: "plein", its N files, then Desktop's "s" and the marker inside it.
  fs::create_directories(documents / "plein");
  const int n = 20000 - 3;
  // The bound is inclusive, so this makes 19,998 files, one more than n. With "plein", "s" and the
  // marker that is 20,001 entries; removing file "0" below brings it to exactly 20,000.
  for (int i = 0; i <= n; ++i) test::ecrire_fichier_test(documents / "plein" / std::to_string(i), "");
  sauvegarde(maison / "Bureau" / "s");
  EXPECT_TRUE(retrouver_sauvegardes(systeme).empty());  // the marker would be entry 20001
  fs::remove(documents / "plein" / "0");
  EXPECT_EQ(retrouver_sauvegardes(systeme), Noms{(maison / "Bureau" / "s").string()});
}

TEST_F(Decouverte, UneRacineDejaParcourueNEstPasReparcourue) {
  // Documents lies inside home: walking it again from home would spend the
  // budget a second time, and the backup folder directly in home could be missed.
  fs::create_directories(documents / "plein");
  // One pass over these files fits the 20,000 budget, but two would need more than 24,000 entries.
  for (int i = 0; i < 12000; ++i) test::ecrire_fichier_test(documents / "plein" / std::to_string(i), "");
  sauvegarde(maison);
  EXPECT_EQ(retrouver_sauvegardes(systeme), Noms{maison.string()});
}

}  // namespace
}  // namespace orv::sauvegarde
