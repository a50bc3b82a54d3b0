/*
 * Checks two decisions taken for the window: whether an address is shown, refused or downloaded,
 * and under which path a download is saved. The first is a table of addresses judged against the
 * program's own origin. The second uses a real temporary folder, since the choice of a free name
 * depends on what already exists there.
 */
#include "shell/navigation.hpp"

#include <gtest/gtest.h>

#include "shell/telechargements.hpp"
#include "support/dossier_temporaire.hpp"

namespace orv::shell {
namespace {

namespace fs = std::filesystem;

struct CasNavigation {
  const char* adresse;
  // Changes the outcome for the blob address below, which is refused when the page navigates by
  // itself and downloaded after a click; the data addresses are refused either way.
  bool lien_clique;
  Navigation attendue;
};

class NavigationDeLaFenetre : public testing::TestWithParam<CasNavigation> {};

TEST_P(NavigationDeLaFenetre, SeulesLesPagesDuProgrammeSAffichent) {
  const auto& c = GetParam();
  EXPECT_EQ(decider_navigation(c.adresse, "orv://lumesse", c.lien_clique), c.attendue) << c.adresse;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NavigationDeLaFenetre,
    testing::Values(CasNavigation{"orv://lumesse/index.html", false, Navigation::Afficher},
                    CasNavigation{"orv://lumesse", false, Navigation::Afficher},
                    CasNavigation{"orv://lumesse/", true, Navigation::Afficher},
                    CasNavigation{"about:blank", false, Navigation::Afficher},
                    CasNavigation{"about:srcdoc", false, Navigation::Afficher},
                    // Another host that only begins like the program's own.
                    CasNavigation{"orv://lumesse.exemple.fr/index.html", false, Navigation::Refuser},
                    CasNavigation{"orv://lumessex/", false, Navigation::Refuser},
                    CasNavigation{"https://exemple.fr/", true, Navigation::Refuser},
                    CasNavigation{"file:///etc/passwd", false, Navigation::Refuser},
                    CasNavigation{"about:blankx", false, Navigation::Refuser},
                    CasNavigation{"data:text/html,<script>alert(1)</script>", false, Navigation::Refuser},
                    CasNavigation{"data:text/html,<p>x</p>", true, Navigation::Refuser},
                    CasNavigation{"blob:orv://lumesse/5f0c-11", false, Navigation::Refuser},
                    // An export the page hands over through a link: saved, never shown.
                    CasNavigation{"blob:orv://lumesse/5f0c-11", true, Navigation::Telecharger}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(DestinationTelechargement, DernierComposantSeulementPuisNomLibre) {
  test::DossierTemporaire d;
  EXPECT_EQ(*destination_telechargement(d.chemin(), "Dossier Dupont.json"), d / "Dossier Dupont.json");
  // Only the last component: a suggested path never leads out of the folder.
  EXPECT_EQ(*destination_telechargement(d.chemin(), "../../.bashrc"), d / ".bashrc");
  EXPECT_EQ(*destination_telechargement(d.chemin(), "/etc/passwd"), d / "passwd");
  // None of these leaves a usable last component ("a/" ends in an empty one), so a fixed name is
  // used instead.
  for (const char* vide : {"", ".", "..", "a/"})
    EXPECT_EQ(*destination_telechargement(d.chemin(), vide), d / "telechargement") << vide;
  test::ecrire_fichier_test(d / "archive.tar.gz", "x");
  test::ecrire_fichier_test(d / "archive.tar (1).gz", "x");
  fs::create_symlink(d / "disparu", d / "archive.tar (2).gz");  // a dangling link takes its name
  // The number goes before the last extension only. The plain name, (1) and (2) are taken, the
  // last by a link that leads nowhere, so (3) is the first free one.
  EXPECT_EQ(*destination_telechargement(d.chemin(), "archive.tar.gz"), d / "archive.tar (3).gz");
  fs::create_directory(d / "notes");
  // A folder takes a name just as a file does.
  EXPECT_EQ(*destination_telechargement(d.chemin(), "notes"), d / "notes (1)");
}

TEST(DestinationTelechargement, UnNomTropLongArreteAuLieuDeBoucler) {
  // The name is 305 bytes long, beyond the 255 that Linux file systems usually allow, and adding a
  // number only lengthens it, so the search has to give up on the first such error.
  test::DossierTemporaire d;
  // Every candidate fails the same way: the search once looped for ever.
  EXPECT_EQ(destination_telechargement(d.chemin(), std::string(300, 'x') + ".json").error(),
            "File name too long (os error 36)");
}

}  // namespace
}  // namespace orv::shell
