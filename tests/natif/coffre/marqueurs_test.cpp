/*
 * Checks the two files written into a document folder: a JSON marker that records the folder's
 * key, and a text notice telling the user not to delete. Each test works in a temporary folder,
 * calls marquer_coffre_dossier or ecrire_avertissement, then reads the bytes back. The two writers
 * follow different rules: a marker is rewritten when its bytes differ from the expected text,
 * while an existing notice is rewritten only when it is a cut-short copy of itself. A read-only
 * file or a folder at either name stays as it is.
 */
#include "coffre/marqueurs.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/dossier_temporaire.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::lire_fichier;

TEST(MarqueurCoffre, TexteExactPourLaCleDossier) {
  DossierTemporaire d;
  marquer_coffre_dossier(d.chemin(), "dossier");
  const std::string attendu =
      "{\n"
      "  \"type\": \"coffre-dossier/1\",\n"
      "  \"dossier\": \"dossier\",\n"
      "  \"note\": \"Documents du dossier \xC2\xAB dossier \xC2\xBB. Ne supprimez pas ce fichier : il permet "
      "de "
      "retrouver ce dossier s'il est d\xC3\xA9plac\xC3\xA9.\"\n"
      "}\n";
  EXPECT_EQ(lire_fichier(d / ".coffre-dossier.json"), attendu);
  // The key is written twice, in the dossier field and in the note, so the size is 176 bytes plus
  // twice the key: 176 + 2 × 7 = 190 here. The empty key gives the bare 176 and leaves the two
  // spaces between the guillemets side by side.
  EXPECT_EQ(attendu.size(), 190u);
  EXPECT_EQ(texte_marqueur_coffre("").size(), 176u);
  EXPECT_NE(texte_marqueur_coffre("").find("\xC2\xAB  \xC2\xBB"), std::string::npos);
}

TEST(MarqueurCoffre, UnMarqueurIdentiqueNEstPasReecrit) {
  DossierTemporaire d;
  marquer_coffre_dossier(d.chemin(), "Dupont__d_1");
  const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(24);
  // Both calls would produce the same bytes, so the content cannot show whether the second one
  // wrote. A modification time set a day back can: a rewrite would bring it to the present.
  fs::last_write_time(d / ".coffre-dossier.json", ancien);
  marquer_coffre_dossier(d.chemin(), "Dupont__d_1");
  EXPECT_EQ(fs::last_write_time(d / ".coffre-dossier.json"), ancien);
}

TEST(MarqueurCoffre, UnMarqueurDifferentEstReecrit) {
  DossierTemporaire d;
  const std::string juste = texte_marqueur_coffre("k");
  std::string crlf;
  for (char c : juste) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The comparison is on bytes, not on the JSON they hold: the CRLF copy parses to the same values
  // and is still replaced. The last case is not valid UTF-8, so the old content must be compared
  // without being decoded or parsed first.
  for (const std::string& ancien : {crlf, texte_marqueur_coffre("autre"), std::string("\xFF\xFE{}")}) {
    test::ecrire_fichier_test(d / ".coffre-dossier.json", ancien);
    marquer_coffre_dossier(d.chemin(), "k");
    EXPECT_EQ(lire_fichier(d / ".coffre-dossier.json"), juste);
  }
}

// Replaced atomically, a marker the user made read-only would be replaced all
// the same: it is left as it is.
TEST(MarqueurCoffre, UnMarqueurEnLectureSeuleResteTelQuel) {
  DossierTemporaire d;
  const fs::path marqueur = d / ".coffre-dossier.json";
  marquer_coffre_dossier(d.chemin(), "Ancien__d_1");
  fs::permissions(marqueur, fs::perms(0444));
  marquer_coffre_dossier(d.chemin(), "Nouveau__d_1");
  EXPECT_EQ(lire_fichier(marqueur), texte_marqueur_coffre("Ancien__d_1"));
  EXPECT_EQ(test::droits(marqueur), 0444u);
  // An empty notice is normally taken for a cut-short one and filled again, so a size still at 0
  // shows that the read-only mode alone held the write back.
  test::ecrire_fichier_test(d / kNomAvertissement, "");
  fs::permissions(d / kNomAvertissement, fs::perms(0444));
  ecrire_avertissement(d.chemin());
  EXPECT_EQ(fs::file_size(d / kNomAvertissement), 0u);
}

TEST(MarqueurCoffre, EchappementDeLaCle) {
  // Quotes and backslashes get a backslash, tab, line feed and carriage return each become one
  // space, and the other control byte 0x01 is dropped, which joins f and g. 0x7F and U+2028 are
  // legal inside a JSON string and pass through unchanged.
  EXPECT_EQ(echapper_marqueur("a\"b\tc\\d\ne\rf\x01g\x7F\u2028"),
            "a\\\"b c\\\\d e f"
            "g\x7F\u2028");
  DossierTemporaire d;
  const std::string cle = "\"Dupont\"\t\\ Marie\x01";
  marquer_coffre_dossier(d.chemin(), cle);
  auto lu = nlohmann::json::parse(lire_fichier(d / ".coffre-dossier.json"));
  EXPECT_EQ(lu["type"], "coffre-dossier/1");
  EXPECT_EQ(lu["dossier"], "\"Dupont\" \\ Marie");
}

TEST(MarqueurCoffre, UnDossierOuUnLienAuNomDuMarqueurNEstPasTouche) {
  DossierTemporaire d;
  fs::create_directories(d / "a" / ".coffre-dossier.json");
  marquer_coffre_dossier(d / "a", "a");
  EXPECT_TRUE(fs::is_directory(d / "a" / ".coffre-dossier.json"));

  fs::create_directory(d / "b");
  test::ecrire_fichier_test(d / "ailleurs.txt", "intact");
  // A plain write to the marker's name would follow this link and overwrite ailleurs.txt, a file
  // outside the folder being marked. That is why the check reads the target.
  fs::create_symlink(d / "ailleurs.txt", d / "b" / ".coffre-dossier.json");
  marquer_coffre_dossier(d / "b", "b");
  EXPECT_EQ(lire_fichier(d / "ailleurs.txt"), "intact");
}

TEST(Avertissement, TexteExactDe425Octets) {
  DossierTemporaire d;
  ecrire_avertissement(d.chemin());
  const fs::path chemin = d / "\xE2\x9A\xA0 IMPORTANT - ne pas supprimer.txt";
  EXPECT_EQ(chemin.filename().native().size(), 36u);
  const std::string texte = lire_fichier(chemin);
  ASSERT_EQ(texte.size(), 425u);
  std::vector<std::size_t> longueurs;
  // Every line, the last included, must end in CRLF. The assertion also keeps the loop finite:
  // with npos, fin + 2 would wrap round to 1 and the scan would start over.
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos);
    longueurs.push_back(fin - debut);
    debut = fin + 2;
  }
  // The lengths are in bytes and leave out the line ends: they add up to 411, and 7 × 2 bytes of
  // CRLF make the 425 checked above.
  EXPECT_EQ(longueurs, (std::vector<std::size_t>{94, 36, 0, 99, 0, 89, 93}));
  EXPECT_TRUE(
      texte.starts_with("Ce dossier contient les DOCUMENTS (fiches de paie, courriers, PDF...) rang"));
  EXPECT_NE(texte.find("\r\n\xE2\x9A\xA0 NE SUPPRIMEZ PAS"), std::string::npos);
  EXPECT_TRUE(texte.ends_with("\xC2\xAB Retrouver mes dossiers \xC2\xBB dans l'application.\r\n"));
}

TEST(Avertissement, CeQuiOccupeLeNomResteTelQuel) {
  DossierTemporaire d;
  const fs::path nom = kNomAvertissement;
  fs::create_directory(d / "a");
  // This text is not the beginning of the notice, so it cannot be a copy cut short and is kept as
  // the user's own.
  test::ecrire_fichier_test(d / "a" / nom, "autre contenu");
  ecrire_avertissement(d / "a");
  EXPECT_EQ(lire_fichier(d / "a" / nom), "autre contenu");

  fs::create_directories(d / "b" / nom);
  ecrire_avertissement(d / "b");
  EXPECT_TRUE(fs::is_directory(d / "b" / nom));

  // A dangling link: nothing is created where it points.
  fs::create_directory(d / "c");
  fs::create_symlink(d / "cible-absente", d / "c" / nom);
  ecrire_avertissement(d / "c");
  EXPECT_FALSE(fs::exists(d / "cible-absente"));

  ecrire_avertissement(d / "absent");  // a missing root is ignored
  EXPECT_FALSE(fs::exists(d / "absent"));
}

// A disk that fills up while a marker or the notice is written leaves the
// former file whole (never an empty one), and a notice cut short by an earlier
// full disk is written again once there is room.
TEST(DisquePlein, LeMarqueurGardeSonTexteEtLAvertissementVideEstReecrit) {
  DossierTemporaire d;
  const fs::path marqueur = d / ".coffre-dossier.json";
  const fs::path avertissement = d / kNomAvertissement;
  marquer_coffre_dossier(d.chemin(), "Ancien__d_1");
  {
    // The full disk lasts as long as this object, so the inner block must close before the calls
    // that are expected to succeed.
    test::DisquePlein plein;
    marquer_coffre_dossier(d.chemin(), "Nouveau__d_1");
    ecrire_avertissement(d.chemin());
  }
  EXPECT_EQ(lire_fichier(marqueur), texte_marqueur_coffre("Ancien__d_1"));
  EXPECT_FALSE(fs::exists(avertissement));
  EXPECT_EQ(test::lister(d.chemin()), std::vector<std::string>{".coffre-dossier.json"});  // no temporary file

  marquer_coffre_dossier(d.chemin(), "Nouveau__d_1");
  ecrire_avertissement(d.chemin());
  EXPECT_EQ(lire_fichier(marqueur), texte_marqueur_coffre("Nouveau__d_1"));
  EXPECT_EQ(lire_fichier(avertissement), kTexteAvertissement);

  // Notices an earlier version left cut short: empty, or the first bytes only.
  for (const std::string& coupe : {std::string(), std::string(kTexteAvertissement.substr(0, 100))}) {
    // The 100-byte cut ends inside the second line: the first takes 94 + 2 bytes, which leaves 4
    // of the next. A cut is therefore recognised at any such point, not just at a line end.
    test::ecrire_fichier_test(avertissement, coupe);
    ecrire_avertissement(d.chemin());
    EXPECT_EQ(lire_fichier(avertissement), kTexteAvertissement) << coupe.size();
  }
}

}  // namespace
}  // namespace orv::coffre
