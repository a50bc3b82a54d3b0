/*
 * Checks how a free-form name becomes a file name that can be used in a folder. nettoyer_nom
 * replaces forbidden characters and trims the ends, and separer_extension splits the result so
 * that nom_libre can put a number before the extension when the name is taken. Most rules are
 * tables of cases run through one parameterised test each; the others need links, failing queries
 * or raw bytes and have their own test. nom_libre is checked against real temporary folders, since
 * its answer depends on what the file system reports.
 */
#include "coffre/noms.hpp"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// The label is shown when a check fails, as the generated test names carry only an index.
struct CasNettoyage {
  const char* libelle;
  std::string nom;
  std::string attendu;
};

class NettoyerNom : public testing::TestWithParam<CasNettoyage> {};

TEST_P(NettoyerNom, DonneUnComposantPropreEtStable) {
  const auto& c = GetParam();
  const std::string propre = nettoyer_nom(c.nom);
  EXPECT_EQ(propre, c.attendu) << c.libelle;
  // A stored name may be cleaned again when it is passed back to another command. If a second pass
  // changed it, the file would no longer be found under the name first returned.
  EXPECT_EQ(nettoyer_nom(propre), propre) << c.libelle << ": cleaning twice must not change the name";
  EXPECT_FALSE(propre.empty());
  EXPECT_FALSE(propre.starts_with('.')) << c.libelle;
  EXPECT_EQ(propre.find_first_of("/\\:"), std::string::npos) << c.libelle;
}

// Replacement comes before trimming: a leading tab is white space, yet it gives "_a" because it is
// already an underscore when the ends are trimmed. In "..\..\x" the backslashes go first, giving
// ".._.._x", then the leading dots, giving "_.._x". Trimming blanks and leading dots repeats until
// neither is left: ". . a" becomes ". a", then "a". A name with nothing left becomes "document".
// Trailing dots and reserved device names are kept.
INSTANTIATE_TEST_SUITE_P(
    Cas, NettoyerNom,
    testing::Values(CasNettoyage{"deux-points, barre, point d'interrogation", "Relevé: mars/2024?.pdf",
                                 "Relevé_ mars_2024_.pdf"},
                    CasNettoyage{"chevrons et barre verticale", "fiche<1>|2.pdf", "fiche_1__2.pdf"},
                    CasNettoyage{"remontée de dossiers", "..\\..\\x", "_.._x"},
                    CasNettoyage{"lecteur", "C:\\x.pdf", "C__x.pdf"},
                    CasNettoyage{"guillemets", "\"a\"", "_a_"}, CasNettoyage{"étoile", "a*b", "a_b"},
                    CasNettoyage{"points en tête entre espaces", "  ..cache  ", "cache"},
                    CasNettoyage{"trois points", "...", "document"},
                    CasNettoyage{"un point", ".", "document"}, CasNettoyage{"vide", "", "document"},
                    CasNettoyage{"espaces insécables", "\u00A0\u00A0", "document"},
                    CasNettoyage{"point espace point", ". .", "document"},
                    CasNettoyage{"point espace deux points", ". ..", "document"},
                    // The second trim leaves a leading dot: it goes too, or the name would be hidden.
                    CasNettoyage{"point espace point espace a", ". . a", "a"},
                    CasNettoyage{"tabulation en tête", "\ta", "_a"},
                    CasNettoyage{"saut de ligne final", "a\n", "a_"},
                    CasNettoyage{"U+0085 et U+3000 rognés", "\u3000a\u0085", "a"},
                    CasNettoyage{"U+2028 et U+202F rognés", "\u2028a b\u202F", "a b"},
                    CasNettoyage{"U+FEFF n'est pas un blanc", "\uFEFFa", "\uFEFFa"},
                    CasNettoyage{"U+007F et non-ASCII gardés", "\x7F\u00E9\u26A0", "\x7F\u00E9\u26A0"},
                    CasNettoyage{"nom réservé", "CON", "CON"}, CasNettoyage{"point final", "a.", "a."},
                    CasNettoyage{"point intérieur gardé", "a . b", "a . b"},
                    CasNettoyage{"espaces intérieurs", " a  b ", "a  b"}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(RemplacerInterdits, LesTrenteDeuxControlesEtLesNeufSignes) {
  std::string tous;
  // The loop starts at NUL, which push_back stores like any other byte, whereas a string literal
  // would end there. With the 32 controls and the 9 signs, 41 underscores are expected, one for
  // each byte.
  for (int c = 0; c < 0x20; ++c) tous.push_back(static_cast<char>(c));
  tous += "\"*/:<>?\\|";
  EXPECT_EQ(remplacer_interdits(tous), std::string(41, '_'));
  // 0x7F is a control character too but lies outside the replaced range, and the two bytes of é
  // are kept whole.
  EXPECT_EQ(remplacer_interdits("a\x7F-_.,;'é"), "a\x7F-_.,;'é");
}

struct CasExtension {
  std::string nom;
  std::string tige;
  std::string extension;
};

class SeparerExtension : public testing::TestWithParam<CasExtension> {};

// A dot counts as a separator only with something on both sides. In ".x" and "a." it stays in the
// stem and the extension is empty, while "..x" splits at its second dot into "." and "x".
TEST_P(SeparerExtension, CoupeAuDernierPoint) {
  const auto& c = GetParam();
  NomSepare s = separer_extension(c.nom);
  EXPECT_EQ(s.tige, c.tige) << c.nom;
  EXPECT_EQ(s.extension, c.extension) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cas, SeparerExtension,
                         testing::Values(CasExtension{"releve.pdf", "releve", "pdf"},
                                         CasExtension{"archive.tar.gz", "archive.tar", "gz"},
                                         CasExtension{"a.b.c", "a.b", "c"}, CasExtension{"..x", ".", "x"},
                                         CasExtension{".x", ".x", ""}, CasExtension{"a.", "a.", ""},
                                         CasExtension{"a..", "a..", ""}, CasExtension{"x.y.", "x.y.", ""},
                                         CasExtension{".", ".", ""}, CasExtension{"a", "a", ""}),
                         [](const auto& info) { return "cas" + std::to_string(info.index); });

struct CasNomLibre {
  const char* libelle;
  std::vector<std::string> pris;  // files created first; "/" at the end makes a folder
  std::string nom;
  std::string attendu;
};

class NomLibre : public testing::TestWithParam<CasNomLibre> {};

// The bare name is tried first, then _1, _2 and so on, and the first free one wins even when a
// later number is taken: with releve.pdf and releve_2.pdf present the answer is releve_1.pdf. The
// number goes between stem and extension, so "a.", which has no extension, gives "a._1".
TEST_P(NomLibre, PremierCandidatLibre) {
  const auto& c = GetParam();
  DossierTemporaire d;
  for (const auto& p : c.pris) {
    // A folder is created here because it takes a name just as a file does.
    if (p.ends_with('/'))
      fs::create_directory(d / p.substr(0, p.size() - 1));
    else
      test::ecrire_fichier_test(d / p, "x");
  }
  auto r = nom_libre(d.chemin(), c.nom);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, d / c.attendu) << c.libelle;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomLibre,
    testing::Values(CasNomLibre{"libre", {}, "releve.pdf", "releve.pdf"},
                    CasNomLibre{"pris une fois", {"releve.pdf"}, "releve.pdf", "releve_1.pdf"},
                    CasNomLibre{
                        "trou dans la suite", {"releve.pdf", "releve_2.pdf"}, "releve.pdf", "releve_1.pdf"},
                    CasNomLibre{"sans extension", {"notes", "notes_1"}, "notes", "notes_2"},
                    CasNomLibre{"double extension", {"archive.tar.gz"}, "archive.tar.gz", "archive.tar_1.gz"},
                    CasNomLibre{"point final", {"a."}, "a.", "a._1"},
                    CasNomLibre{"dossier du même nom", {"releve.pdf/"}, "releve.pdf", "releve_1.pdf"},
                    CasNomLibre{"après 9 vient 10",
                                {"n.txt", "n_1.txt", "n_2.txt", "n_3.txt", "n_4.txt", "n_5.txt", "n_6.txt",
                                 "n_7.txt", "n_8.txt", "n_9.txt"},
                                "n.txt",
                                "n_10.txt"}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(NomLibre, UnLienCasseOccupeSonNom) {
  DossierTemporaire d;
  // A test that follows links would report this name as absent, and a later write would then
  // create the file where the link points. The link itself has to count as occupying the name.
  fs::create_symlink(d / "disparu", d / "releve.pdf");
  auto r = nom_libre(d.chemin(), "releve.pdf");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, d / "releve_1.pdf");
}

TEST(NomLibre, UneRequeteQuiEchoueArreteLaRechercheAuLieuDeDireLibre) {
  DossierTemporaire d;
  // A folder that is a looping link: every candidate fails the same way.
  fs::create_symlink(d / "boucle", d / "boucle");
  // Reading the failure as "free" would return a path that cannot be used, and reading it as
  // "taken" would try numbers without end, as each candidate fails alike. The system's error is
  // returned instead.
  auto r = nom_libre(d / "boucle", "a.pdf");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Too many levels of symbolic links (os error 40)");
  // A name longer than the file system takes: no numbered candidate would be shorter.
  auto long_ = nom_libre(d.chemin(), std::string(300, 'a') + ".pdf");
  ASSERT_FALSE(long_);
  EXPECT_EQ(long_.error(), "File name too long (os error 36)");
}

TEST(NomLibre, CommencerAuCompteurUn) {
  DossierTemporaire d;
  // Starting at 1 skips the bare name although it is free here, for a caller that already knows it
  // cannot use it.
  auto r = nom_libre(d.chemin(), "releve.pdf", 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, d / "releve_1.pdf");
}

TEST(RognerBlancs, GardeLesOctetsInvalidesEtLesBlancsInterieurs) {
  // Only the ends are trimmed, and the set is the Unicode one: U+00A0 and U+2009 go, while the
  // U+00A0 between a and b stays. The trimming must step back over whole multi-byte sequences
  // without failing on bytes that are not UTF-8.
  EXPECT_EQ(rogner_blancs("\u00A0 a\u00A0b \u2009"), "a\u00A0b");
  EXPECT_EQ(rogner_blancs("\xFF "), "\xFF");
  EXPECT_EQ(rogner_blancs(" \xC2"), "\xC2");  // a truncated sequence is not white space
  EXPECT_TRUE(est_blanc(" \t\u3000"));
  EXPECT_FALSE(est_blanc("\uFEFF"));
}

}  // namespace
}  // namespace orv::coffre
