/*
 * Covers dated archives named name__id__stamp.zip: recognising the name, listing a folder, reading
 * one archive and pruning old ones. Listing and pruning both depend on the name alone for the
 * date, never on file times. Pruning takes a "__id__" prefix and two quotas, a number of recent
 * archives and a number of days, keeps whatever either quota covers, and returns how many files it
 * removed. The tests create real files in a temporary folder and compare what is left.
 */
#include "sauvegarde/generations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "support/dossier_temporaire.hpp"

namespace orv::sauvegarde {
namespace {

namespace fs = std::filesystem;
using test::lister;
using Noms = std::vector<std::string>;

// For a name that must be refused, only the first two fields are given; the parts stay empty and
// are not compared.
struct CasNom {
  std::string fichier;
  bool generation;
  std::string nom = {}, id = {}, stamp = {};
};

class Reconnaissance : public testing::TestWithParam<CasNom> {};

TEST_P(Reconnaissance, DuNomDeFichier) {
  const auto& c = GetParam();
  auto g = reconnaitre_generation(c.fichier);
  ASSERT_EQ(g.has_value(), c.generation) << c.fichier;
  // A refused name has no parts, and reading through the empty optional below would be undefined.
  if (!g) return;
  EXPECT_EQ(g->fichier, c.fichier);
  EXPECT_EQ(g->nom, c.nom);
  EXPECT_EQ(g->id, c.id);
  EXPECT_EQ(g->stamp, c.stamp);
}

// The name ends at the first "__" and the id runs up to the stamp, so "a__b__c__" gives "a" and
// "b__c". The name may be empty, the id may not. Digits are checked for form only, hence month 13
// passes. In the accented case the last 19 bytes before the extension begin inside the two-byte é,
// which must be refused rather than cut; its literal is split so that the digits after it are not
// read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cas, Reconnaissance,
    testing::Values(
        CasNom{"dossier__d_lx3k9_0a7q__2024-03-05_18h02m09.zip", true, "dossier", "d_lx3k9_0a7q",
               "2024-03-05_18h02m09"},
        CasNom{"a__b__c__2024-03-05_18h02m09.zip", true, "a", "b__c", "2024-03-05_18h02m09"},
        CasNom{"__d_k9__2024-03-05_18h02m09.zip", true, "", "d_k9", "2024-03-05_18h02m09"},
        CasNom{"__x__2024-03-05_18h02m09.ZIP", true, "", "x", "2024-03-05_18h02m09"},
        CasNom{"x__y__2024-13-45_99h99m99.zip", true, "x", "y", "2024-13-45_99h99m99"},
        CasNom{"Dupont Marie__d_1__2024-03-05_18h02m09.zip", true, "Dupont Marie", "d_1",
               "2024-03-05_18h02m09"},
        CasNom{"x__d_k9__2024-03-05_18h02m09.Zip", false}, CasNom{"d_k9__2024-03-05_18h02m09.zip", false},
        CasNom{"a____2024-03-05_18h02m09.zip", false}, CasNom{"x__y__2024-03-05_18H02m09.zip", false},
        CasNom{"x__y_2024-03-05_18h02m09.zip", false}, CasNom{"x__y__2024-03-05-18h02m09.zip", false},
        CasNom{"x__y__2024-03-05_18h02m0.zip", false},
        CasNom{"x__y__\xC3\xA9"
               "024-03-05_18h02m09.zip",
               false},
        CasNom{"x__y__2024-03-05_18h02m09.zip.ecriture-tmp", false},
        CasNom{"__2024-03-05_18h02m09.zip", false}, CasNom{"\xFF__y__2024-03-05_18h02m09.zip", false}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

// Listing takes ".zip" and ".ZIP" only, while this mode ignores case but still wants those three
// letters.
TEST(Reconnaissance, ExtensionDeToutesCassesPourLElagage) {
  EXPECT_TRUE(reconnaitre_generation("x__d_k9__2024-03-05_18h02m09.Zip", Extension::ToutesCasses));
  EXPECT_FALSE(reconnaitre_generation("x__d_k9__2024-03-05_18h02m09.zap", Extension::ToutesCasses));
}

// Builds an archive name from a day index, using months of 28 days so that every date is valid and
// names sort in day order. Index 80 gives month 1 + 80 / 28 = 3 and day 1 + 80 % 28 = 25, that is
// 2024-03-25.
std::string nom_generation(const std::string& id, int jour, int seconde = 0,
                           const std::string& ext = ".zip") {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "2024-%02d-%02d_10h00m%02d", 1 + jour / 28, 1 + jour % 28, seconde);
  return "Dupont__" + id + "__" + stamp + ext;
}

TEST(ListerGenerations, LesPlusRecentesDAbordAvecLeurTaille) {
  test::DossierTemporaire d;
  test::ecrire_fichier_test(d / "a__x__2024-01-02_10h00m00.zip", "12345");
  test::ecrire_fichier_test(d / "b__y__2024-03-01_09h00m00.ZIP", "");
  test::ecrire_fichier_test(d / "c__z__2023-12-31_23h59m59.zip", "1");
  test::ecrire_fichier_test(d / "pas une generation.zip", "1");
  test::ecrire_fichier_test(d / "x__d_k9__2024-03-05_18h02m09.Zip", "1");
  // This folder carries the newest stamp of all, so it would head the list if folders were not
  // left out.
  fs::create_directory(d / "dossier__d__2025-01-01_00h00m00.zip");
  fs::create_symlink(d / "a__x__2024-01-02_10h00m00.zip", d / "lien__l__2024-02-01_00h00m00.zip");
  fs::create_symlink(d / "absent", d / "casse__l__2024-02-02_00h00m00.zip");
  auto r = lister_generations(d.chemin().string());
  ASSERT_TRUE(r) << r.error();
  Noms fichiers;
  for (const auto& g : *r) fichiers.push_back(g.fichier);
  // The order follows the stamps, not the file names: "b" of March comes before "a" of January.
  EXPECT_EQ(fichiers, (Noms{"b__y__2024-03-01_09h00m00.ZIP", "lien__l__2024-02-01_00h00m00.zip",
                            "a__x__2024-01-02_10h00m00.zip", "c__z__2023-12-31_23h59m59.zip"}));
  EXPECT_EQ((*r)[0].octets, 0u);
  // The link is listed with its target's size, 5 bytes, not the size of the link itself. The
  // dangling one has no target and is dropped.
  EXPECT_EQ((*r)[1].octets, 5u);
  EXPECT_EQ((*r)[2].octets, 5u);
}

TEST(ListerGenerations, EgalitesDansLOrdreDuDossier) {
  test::DossierTemporaire d;
  for (const char* n : {"a", "b", "c", "d", "e"})
    test::ecrire_fichier_test(d / (std::string(n) + "__i__2024-01-01_00h00m00.zip"), "");
  Noms ordre_du_dossier;
  // Directory order is not specified, so it is read from the disk instead of assumed. Equal stamps
  // must keep that order, which calls for a stable sort.
  for (const auto& e : fs::directory_iterator(d.chemin())) ordre_du_dossier.push_back(e.path().filename());
  auto r = lister_generations(d.chemin().string());
  ASSERT_TRUE(r);
  Noms listes;
  for (const auto& g : *r) listes.push_back(g.fichier);
  EXPECT_EQ(listes, ordre_du_dossier);
}

TEST(ListerGenerations, PasUnDossier) {
  test::DossierTemporaire d;
  test::ecrire_fichier_test(d / "f", "x");
  // Not being a folder is no error here: the list is simply empty.
  EXPECT_TRUE(lister_generations((d / "f").string())->empty());
  EXPECT_TRUE(lister_generations((d / "absent").string())->empty());
}

TEST(LireGeneration, NomNettoyeEtIntrouvable) {
  test::DossierTemporaire d;
  fs::create_directory(d / "b");
  test::ecrire_fichier_test(d / "b" / "a_b.zip", std::string("PK\x03\x04", 4));
  test::ecrire_fichier_test(d / "secret.zip", "x");
  fs::create_directory(d / "b" / "dossier.zip");
  const std::string b = (d / "b").string();
  // The slash in the requested name is replaced by an underscore, which is how "a/b.zip" finds
  // a_b.zip. For the same reason "../secret.zip" does not reach the file that exists one level up.
  EXPECT_EQ(*lire_generation(b, "a/b.zip"), (std::vector<std::uint8_t>{'P', 'K', 3, 4}));
  for (const char* fichier : {"../secret.zip", "absent.zip", "dossier.zip"})
    EXPECT_EQ(lire_generation(b, fichier).error(), "génération introuvable") << fichier;
}

TEST(LireGeneration, LimiteDe200Mio) {
  test::DossierTemporaire d;
  const fs::path chemin = d / "g.zip";
  test::ecrire_fichier_test(chemin, "");
  // The limit is 200 × 1024 × 1024 = 209,715,200 bytes and is inclusive: one byte more is refused,
  // the exact size is read whole.
  fs::resize_file(chemin, kTailleMaxGeneration + 1);  // sparse: costs no disk
  EXPECT_EQ(lire_generation(d.chemin().string(), "g.zip").error(),
            "génération trop volumineuse (209715201 octets)");
  fs::resize_file(chemin, kTailleMaxGeneration);
  auto r = lire_generation(d.chemin().string(), "g.zip");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->size(), kTailleMaxGeneration);
}

// --- elaguer_generations

struct Elagage : testing::Test {
  test::DossierTemporaire d;
  // Taken from d, which must therefore be declared first.
  std::string dossier = d.chemin().string();
  void creer(const std::string& nom) { test::ecrire_fichier_test(d / nom, "z"); }
};

TEST_F(Elagage, PasPlusDeCandidatsQueDeRecentes) {
  for (int i = 0; i < 30; ++i) creer(nom_generation("d_k9", i));
  // Thirty candidates do not exceed the 30 recent ones to keep, so nothing goes. A missing folder
  // also counts as zero removals, not as an error.
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 30, 120), 0u);
  EXPECT_EQ(lister(d.chemin()).size(), 30u);
  EXPECT_EQ(*elaguer_generations((d / "absent").string(), "__d_k9__", 0, 0), 0u);
}

TEST_F(Elagage, UnSeulJourGardeLesTrentePlusRecentes) {
  for (int s = 0; s < 35; ++s) creer(nom_generation("d_k9", 0, s));
  // The day quota adds nothing: the newest archive of the only day is already among the 30 recent
  // ones. Seconds 0 to 4 are removed.
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 30, 120), 5u);
  Noms restants = lister(d.chemin());
  EXPECT_EQ(restants.front(), nom_generation("d_k9", 0, 5));
  EXPECT_EQ(restants.back(), nom_generation("d_k9", 0, 34));
}

TEST_F(Elagage, DeuxCentsJoursGardentLesCentVingtDerniers) {
  for (int j = 0; j < 200; ++j) creer(nom_generation("d_k9", j));
  // The two quotas overlap instead of adding up: the 30 recent archives belong to the 120 newest
  // days, so 120 remain and not 150.
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 30, 120), 80u);
  Noms restants = lister(d.chemin());
  ASSERT_EQ(restants.size(), 120u);
  EXPECT_EQ(restants.front(), nom_generation("d_k9", 80));
}

TEST_F(Elagage, LePlusRecentDeChaqueJour) {
  // Three per day on 5 days; keep 2 recent and 3 days: the 2 newest of the last
  // day, then the newest of the two days before it.
  for (int j = 0; j < 5; ++j)
    for (int s = 0; s < 3; ++s) creer(nom_generation("d_k9", j, s));
  // The last day counts as one of the three although its archives are already kept as recent. Four
  // of the 15 stay.
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 2, 3), 11u);
  EXPECT_EQ(lister(d.chemin()), (Noms{nom_generation("d_k9", 2, 2), nom_generation("d_k9", 3, 2),
                                      nom_generation("d_k9", 4, 1), nom_generation("d_k9", 4, 2)}));
}

TEST_F(Elagage, ZeroZeroRetireToutEtExtensionsDeToutesCasses) {
  creer(nom_generation("d_k9", 0, 0, ".Zip"));
  creer(nom_generation("d_k9", 1, 0, ".zip"));
  creer(nom_generation("d_k9", 1, 0, ".ZIP"));
  // With no day quota, only the single most recent archive is kept.
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 1, 0), 2u);
  // Equal stamps: ".zip" sorts above ".ZIP".
  EXPECT_EQ(lister(d.chemin()), Noms{nom_generation("d_k9", 1, 0, ".zip")});
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 0, 0), 1u);
  EXPECT_TRUE(lister(d.chemin()).empty());
}

TEST_F(Elagage, JamaisLesArchivesDUnAutreDossier) {
  for (int j = 0; j < 5; ++j) creer(nom_generation("d_k9", j));
  // Each of these contains the text "__d_k9__", so a plain substring search would take them. The
  // id read from the name must equal "d_k9" exactly.
  const Noms autres = {
      "x__a__d_k9__2024-01-01_10h00m00.zip",  // id "a__d_k9" holds the prefix
      "a__d_k9__b__2024-01-01_10h00m00.zip",  // id "d_k9__b"
      "rapport__d_k9__notes.zip",             // not an archive at all
      "x__d_k9__.zip",                        // no stamp
      "sauvegarde__d_k9__2024-01-01_10h00m00.zip.ecriture-tmp",
  };
  for (const auto& n : autres) creer(n);
  // Its date is later than the others: if folders were counted, it would use up the single day
  // kept, and the archive of day 4 would be removed.
  fs::create_directory(d / nom_generation("d_k9", 9));  // a folder named like an archive
  EXPECT_EQ(*elaguer_generations(dossier, "__d_k9__", 0, 1), 4u);
  Noms attendus = autres;
  attendus.push_back(nom_generation("d_k9", 4));
  attendus.push_back(nom_generation("d_k9", 9));
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(lister(d.chemin()), attendus);
  // A prefix that names no record removes nothing, where it used to match every archive.
  for (const char* prefixe : {"", "__", "____", "d_k9", "__d_k9"})
    EXPECT_EQ(*elaguer_generations(dossier, prefixe, 0, 0), 0u) << prefixe;
  // The five prefixes lack an id between two pairs of underscores, so even zero quotas leave the
  // folder as it was.
  EXPECT_EQ(lister(d.chemin()), attendus);
}

}  // namespace
}  // namespace orv::sauvegarde
