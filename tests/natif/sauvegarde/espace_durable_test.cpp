/*
 * Tests the mirror file that holds the interface's local storage as one text:
 * ecrire_espace_durable replaces it and lire_espace_durable returns it exactly. Both find the data
 * folder through the fake system and create the program's folder when needed. Reading tells apart
 * no file (null), an empty file (an empty text) and a file that cannot be read (an error). Writing
 * first looks at the mirror already there and sets it aside under a dated name if it is neither
 * empty nor shaped like a JSON object.
 */
#include "sauvegarde/espace_durable.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "support/dossier_temporaire.hpp"
#include "support/sans_pause.hpp"
#include "support/systeme_factice.hpp"

namespace orv::sauvegarde {
namespace {

namespace fs = std::filesystem;
using test::lire_fichier;
using test::lister;
using Noms = std::vector<std::string>;

using test::kSansPause;

// 2024-03-05 18:02:09 UTC.
constexpr std::chrono::sys_seconds kMoment{std::chrono::seconds{1709661729}};

// Gives each test an empty temporary data folder and a clock stopped at kMoment. The time zone is
// forced to UTC because set-aside names carry local time; the process-wide setting is put back
// afterwards so that later tests are not affected.
struct EspaceDurable : testing::Test {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  fs::path dossier = d / "donnees" / "ORV Lumesse - sauvegarde locale";
  fs::path fichier = dossier / "espace-local.json";
  std::string tz_avant;

  void SetUp() override {
    // "donnees" is only named here, not created, so the code under test has to make the whole
    // chain of folders.
    systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d / "donnees";
    systeme.horloge = kMoment;
    if (const char* tz = std::getenv("TZ")) tz_avant = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    if (tz_avant.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", tz_avant.c_str(), 1);
    ::tzset();
  }
};

TEST_F(EspaceDurable, PremierDemarrageCreeLeDossierSansFichier) {
  auto r = lire_espace_durable(systeme);
  ASSERT_TRUE(r) << r.error();
  // Null means that no mirror exists yet. An existing but empty one gives "" instead, as the next
  // test checks.
  EXPECT_EQ(*r, std::nullopt);
  EXPECT_TRUE(fs::is_directory(dossier));
  EXPECT_TRUE(lister(dossier).empty());
}

TEST_F(EspaceDurable, EcrirepuisRelireLeTexteExact) {
  const std::string texte = R"({"velaune:bac":"{\"ids\":[\"d_1\"]}","orv:zoom-interface":"1.1","é":"⚠"})";
  ASSERT_TRUE(ecrire_espace_durable(systeme, texte, kSansPause));
  EXPECT_EQ(lire_fichier(fichier), texte);
  EXPECT_EQ(*lire_espace_durable(systeme), texte);
  ASSERT_TRUE(ecrire_espace_durable(systeme, "{}", kSansPause));
  ASSERT_TRUE(ecrire_espace_durable(systeme, "", kSansPause));  // content is not examined
  // A single name remains after three writes: no temporary file is left over, and nothing was set
  // aside, because the mirrors being replaced were objects.
  EXPECT_EQ(lister(dossier), Noms{"espace-local.json"});
  EXPECT_EQ(fs::file_size(fichier), 0u);
  EXPECT_EQ(*lire_espace_durable(systeme), "");
}

TEST_F(EspaceDurable, DossierIntrouvableOuImpossibleACreer) {
  test::SystemeFactice sans;
  EXPECT_EQ(lire_espace_durable(sans).error(), "unknown path");
  EXPECT_EQ(ecrire_espace_durable(sans, "{}", kSansPause).error(), "unknown path");
  test::ecrire_fichier_test(d / "fichier", "x");
  // A plain file now stands where a folder is needed, so creating the program's folder beneath it
  // fails with ENOTDIR, whether reading or writing.
  systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d / "fichier";
  EXPECT_EQ(lire_espace_durable(systeme).error(), "Not a directory (os error 20)");
  EXPECT_EQ(ecrire_espace_durable(systeme, "{}", kSansPause).error(), "Not a directory (os error 20)");
}

TEST_F(EspaceDurable, UnFichierNonUtf8EstUneErreurPuisEstMisDeCoteAvantLEcriture) {
  fs::create_directories(dossier);
  const std::string abime = "{\"velaune:bac\":\"\xFF\xFE\"}";
  test::ecrire_fichier_test(fichier, abime);
  EXPECT_EQ(lire_espace_durable(systeme).error(), "stream did not contain valid UTF-8");
  // Reading reports the bad bytes but leaves the file in place; only a write moves it.
  EXPECT_EQ(lire_fichier(fichier), abime);
  // The interface, having restored nothing, writes a fresh mirror: the unreadable one is kept aside.
  ASSERT_TRUE(ecrire_espace_durable(systeme, "{\"neuf\":\"1\"}", kSansPause));
  // The listing is in byte order: "-" (0x2D) comes before "." (0x2E), so the set-aside file
  // precedes the mirror.
  EXPECT_EQ(lister(dossier), (Noms{"espace-local-illisible-2024-03-05_18h02m09.json", "espace-local.json"}));
  EXPECT_EQ(lire_fichier(dossier / "espace-local-illisible-2024-03-05_18h02m09.json"), abime);
  EXPECT_EQ(lire_fichier(fichier), "{\"neuf\":\"1\"}");
}

TEST_F(EspaceDurable, UnMiroirQuiNEstPasUnObjetEstMisDeCoteAChaqueFois) {
  fs::create_directories(dossier);
  test::ecrire_fichier_test(fichier, "pas du JSON");
  // This write sets aside "pas du JSON" and stores "[1]" without complaint. The next write finds
  // "[1]", which is not an object, and sets that aside in turn.
  ASSERT_TRUE(ecrire_espace_durable(systeme, "[1]", kSansPause));
  // The same second again: the next free name.
  ASSERT_TRUE(ecrire_espace_durable(systeme, "{}", kSansPause));
  EXPECT_EQ(lister(dossier),
            (Noms{"espace-local-illisible-2024-03-05_18h02m09.json",
                  "espace-local-illisible-2024-03-05_18h02m09_1.json", "espace-local.json"}));
  EXPECT_EQ(lire_fichier(dossier / "espace-local-illisible-2024-03-05_18h02m09_1.json"), "[1]");
}

TEST_F(EspaceDurable, UnMiroirVideOuUnObjetEstSimplementRemplace) {
  fs::create_directories(dossier);
  // Blanks and line ends around the braces do not count against an object.
  for (const char* ancien : {"", " \n{\"a\":\"b\"}\r\n"}) {
    test::ecrire_fichier_test(fichier, ancien);
    ASSERT_TRUE(ecrire_espace_durable(systeme, "{}", kSansPause));
    EXPECT_EQ(lister(dossier), Noms{"espace-local.json"});
  }
}

// Only a mirror that is not there is a first start: one that cannot be
// reached would otherwise read as null, and the interface would take itself
// for a fresh start and write over it.
TEST_F(EspaceDurable, UnMiroirInaccessibleEstUneErreurPasUnPremierDemarrage) {
  fs::create_directories(dossier);
  fs::create_symlink(fichier, fichier);  // a looping link: unreachable, as for lack of rights
  EXPECT_EQ(lire_espace_durable(systeme).error(), "Too many levels of symbolic links (os error 40)");
  fs::remove(fichier);
  // This device never reaches an end, so the file type must be checked before reading or the read
  // would not finish.
  fs::create_symlink("/dev/zero", fichier);
  EXPECT_EQ(lire_espace_durable(systeme).error(), "lecture refusée : ce n'est pas un fichier ordinaire");
  fs::remove(fichier);
  fs::create_symlink(d / "disparu.json", fichier);
  EXPECT_EQ(*lire_espace_durable(systeme), std::nullopt);  // a dangling link: no file
}

TEST_F(EspaceDurable, LeDossierEtLeMiroirSontALUtilisateurSeul) {
  test::MasqueCreation masque(022);
  ASSERT_TRUE(ecrire_espace_durable(systeme, "{}", kSansPause));
  // With the 022 mask, default modes would give 0755 and 0644 here.
  EXPECT_EQ(test::droits(dossier), 0700u);
  EXPECT_EQ(test::droits(fichier), 0600u);
  // A folder an earlier version left open to all is closed at the next use.
  ::chmod(dossier.c_str(), 0755);
  // A read is enough to tighten the folder; no write is needed.
  ASSERT_TRUE(lire_espace_durable(systeme));
  EXPECT_EQ(test::droits(dossier), 0700u);
}

TEST(ObjetJson, FormeSeulement) {
  EXPECT_TRUE(ressemble_a_un_objet_json("{}"));
  EXPECT_TRUE(ressemble_a_un_objet_json("\n {\"a\":1} \t"));
  // The lone "{" must fail: one character cannot serve as both the opening and the closing brace.
  // Invalid UTF-8 between good braces fails as well.
  for (const char* texte : {"", "   ", "[]", "{", "}", "null", "{\"a\":1", "x{}", "{\"\xFF\":1}"})
    EXPECT_FALSE(ressemble_a_un_objet_json(texte)) << texte;
}

TEST(Horodatage, HeureLocale) {
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  // Paris is one hour ahead of UTC in early March, so 18:02:09 becomes 19h02m09.
  EXPECT_EQ(horodatage_local(kMoment), "2024-03-05_19h02m09");
  ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace orv::sauvegarde
