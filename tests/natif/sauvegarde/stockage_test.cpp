/*
 * Exercises the key/value storage against real files in a temporary folder. The fixture points the
 * fake system's roaming-data folder at that directory, so what is written through ecrire lands
 * under it, is read back through lire, and is also inspected directly as files on disk. That
 * direct look ties the tests to the storage's file naming, its permissions and its temporary
 * suffix, and error texts are compared word for word. A write batch pairs keys with optional
 * texts, an absent text meaning removal, and its result is a count.
 */
#include "sauvegarde/stockage.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/dossier_temporaire.hpp"
#include "support/sans_pause.hpp"
#include "support/systeme_factice.hpp"

namespace orv::sauvegarde {
namespace {

namespace fs = std::filesystem;
using test::lire_fichier;
using test::lister;
using Noms = std::vector<std::string>;
using Cles = std::vector<std::pair<std::string, std::string>>;

using test::kSansPause;

struct Stockage : testing::Test {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  // Where the storage is expected to live under the roaming-data folder. The fixture only computes
  // this path, so a test that plants a file here before any read or write must create the folder
  // itself. It is built from `d`, which therefore has to stay declared above it.
  fs::path dossier = d / "donnees" / "ORV Lumesse - stockage";

  void SetUp() override {
    systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d / "donnees";
    // Files made by the tests get real modification times, so the fake clock starts at the real
    // time; otherwise the age of a temporary file would be meaningless.
    systeme.horloge = std::chrono::system_clock::now();
  }

  Resultat<std::uint64_t> ecrire(const std::vector<EcritureStockage>& e) {
    return ecrire_stockage(systeme, e, kSansPause);
  }
  StockageLu lire(std::optional<std::vector<std::string>> prefixes = std::nullopt) {
    auto lu = lire_stockage(systeme, prefixes);
    // This does not stop the test: a failed read is reported here and the caller goes on with an
    // empty StockageLu.
    EXPECT_TRUE(lu) << lu.error();
    return lu ? *lu : StockageLu{};
  }
};

TEST_F(Stockage, PremierDemarrageDossierPriveEtVide) {
  // With no bits masked at creation, the 0700 checked below has to come from the mode the storage
  // itself asks for.
  test::MasqueCreation masque(0);
  auto lu = lire();
  EXPECT_TRUE(lu.cles.empty());
  EXPECT_TRUE(lu.illisibles.empty());
  EXPECT_TRUE(fs::is_directory(dossier));
  EXPECT_EQ(test::droits(dossier), 0700u);
}

TEST_F(Stockage, AllerRetourDeClesQuelconquesEnFichiersPrives) {
  test::MasqueCreation masque(0);
  const std::string dossier_json = R"({"id":"d_abc_1_x9z2","profil":{"nom":"Lé\"a"}})";
  const std::string gros(3'000'000, 'x');
  // Kept in byte order of the keys, because the read is compared with this list as a whole: "../"
  // comes before ".cache", and "é" comes last since its first byte, 0xC3, is above the ASCII
  // letters.
  const Cles attendues = {
      {"../../dehors", "pas dehors"},
      {".cache", ""},
      {"velaune:bac", R"({"schemaBac":1,"ids":["d_abc_1_x9z2"]})"},
      {"velaune:dossier:d_abc_1_x9z2", dossier_json},
      {"velaune:snap:d_abc_1_x9z2:1709661729000", gros},
      {"vl_langue", "fr"},
      {"é/⚠ ✓", "ünï\ncodé"},
  };
  std::vector<EcritureStockage> ecritures;
  for (const auto& [cle, valeur] : attendues) ecritures.emplace_back(cle, valeur);
  auto n = ecrire(ecritures);
  ASSERT_TRUE(n) << n.error();
  EXPECT_EQ(*n, attendues.size());

  EXPECT_EQ(lire().cles, attendues);
  EXPECT_TRUE(lire().illisibles.empty());
  // One file per key, each the user's alone, nothing outside the folder, no temporary file left.
  EXPECT_EQ(lister(d / "donnees"), Noms{"ORV Lumesse - stockage"});
  // Bytes other than letters, digits, "_" and "-" become %XX here, so "../../dehors" holds no
  // separator and cannot climb out of the folder. The order differs from that of the keys: "é" now
  // starts with "%", which sorts before "v".
  EXPECT_EQ(lister(dossier), (Noms{"%2E%2E%2F%2E%2E%2Fdehors", "%2Ecache", "%C3%A9%2F%E2%9A%A0%20%E2%9C%93",
                                   "velaune%3Abac", "velaune%3Adossier%3Ad_abc_1_x9z2",
                                   "velaune%3Asnap%3Ad_abc_1_x9z2%3A1709661729000", "vl_langue"}));
  for (const auto& n : lister(dossier)) EXPECT_EQ(test::droits(dossier / n), 0600u) << n;
  EXPECT_EQ(lire_fichier(dossier / "velaune%3Adossier%3Ad_abc_1_x9z2"), dossier_json);
}

TEST_F(Stockage, LesPrefixesChoisissentLesCles) {
  ASSERT_TRUE(ecrire({{"velaune:dossier:a", "1"},
                      {"velaune:dossier-pro", "2"},
                      {"velaune:snap:a:1", "3"},
                      {"vl_langue", "fr"}}));
  // The colon matters: "velaune:dossier:" leaves out "velaune:dossier-pro", while the same prefix
  // without it, on the next check, takes both.
  EXPECT_EQ(lire(std::vector<std::string>{"velaune:dossier:", "vl_"}).cles,
            (Cles{{"velaune:dossier:a", "1"}, {"vl_langue", "fr"}}));
  EXPECT_EQ(lire(std::vector<std::string>{"velaune:dossier"}).cles.size(), 2u);
  // An empty list of prefixes selects nothing, unlike an absent list, which selects everything; an
  // empty prefix matches all four keys.
  EXPECT_TRUE(lire(std::vector<std::string>{}).cles.empty());
  EXPECT_EQ(lire(std::vector<std::string>{""}).cles.size(), 4u);
}

TEST_F(Stockage, NullRetireLaCleEtUneCleAbsenteNEstPasUneFaute) {
  ASSERT_TRUE(ecrire({{"velaune:snap:a:1", "ancien"}, {"velaune:snap:a:2", "récent"}}));
  auto n = ecrire({{"velaune:snap:a:1", std::nullopt}, {"velaune:snap:a:9", std::nullopt}});
  ASSERT_TRUE(n) << n.error();
  // The count covers both entries of the batch, even though the second key had no file to remove.
  EXPECT_EQ(*n, 2u);
  EXPECT_EQ(lire().cles, (Cles{{"velaune:snap:a:2", "récent"}}));
  // A key rewritten replaces its file.
  ASSERT_TRUE(ecrire({{"velaune:snap:a:2", "autre"}}));
  EXPECT_EQ(lire().cles, (Cles{{"velaune:snap:a:2", "autre"}}));
}

TEST_F(Stockage, UnFichierIllisibleEstSignaleSansEmpecherLesAutres) {
  ASSERT_TRUE(ecrire({{"velaune:dossier:bon", "{}"}, {"velaune:dossier:abime", "{}"}}));
  // The bytes 0xFF and 0xFE cannot occur in UTF-8, so this file exists but its content cannot be
  // returned as text.
  test::ecrire_fichier_test(dossier / "velaune%3Adossier%3Aabime", "{\"nom\":\"\xff\xfe\"}");
  // Two more ways for a valid key name to be unreadable: a folder in place of a file, and a link
  // whose target does not exist.
  fs::create_directory(dossier / "velaune%3Adossier%3Aun-dossier");
  fs::create_symlink(d / "absent", dossier / "velaune%3Adossier%3Apendu");
  // Names that are no key's are not read: a stray file, a recent temporary file.
  test::ecrire_fichier_test(dossier / "notes.txt", "\xff");
  // The bare dot tells this name from a key's, where a dot would be written %2E. The fixture's
  // clock makes the file recent, so the read must leave it in place.
  test::ecrire_fichier_test(dossier / "vl_langue.ecriture-tmp", "fr");
  const auto lu = lire();
  EXPECT_EQ(lu.cles, (Cles{{"velaune:dossier:bon", "{}"}}));
  EXPECT_EQ(lu.illisibles,
            (Noms{"velaune:dossier:abime", "velaune:dossier:pendu", "velaune:dossier:un-dossier"}));
  EXPECT_TRUE(fs::exists(dossier / "vl_langue.ecriture-tmp"));
}

TEST_F(Stockage, UnTemporaireAbandonneEstRetireALaLecture) {
  fs::create_directories(dossier);
  test::ecrire_fichier_test(dossier / "vl_langue.ecriture-tmp", "fr");
  // Moving the clock one hour ahead makes the file just written look abandoned; the read below is
  // called only for its cleaning of the folder.
  systeme.horloge = std::chrono::system_clock::now() + std::chrono::hours(1);
  lire();
  EXPECT_TRUE(lister(dossier).empty());
}

TEST_F(Stockage, CleRefuseeRienNEstEcrit) {
  // The valid entry comes first on purpose: if keys were checked one at a time while writing,
  // "vl_langue" would already be on disk when the bad one is met.
  EXPECT_EQ(ecrire({{"vl_langue", "fr"}, {"", "x"}}).error(), "clé de stockage vide");
  EXPECT_EQ(ecrire({{"vl_langue", "fr"}, {std::string(300, 'k'), "x"}}).error(),
            "clé de stockage trop longue : 300 octets une fois encodée (au plus 242)");
  EXPECT_TRUE(lire().cles.empty());
}

TEST_F(Stockage, UneEcritureQuiEchoueNommeSaCleEtLesPrecedentesRestent) {
  ASSERT_TRUE(ecrire({{"velaune:dossier:b", "ancien"}}));
  // A folder standing at a key's name: the rename cannot replace it.
  fs::create_directory(dossier / "velaune%3Adossier%3Ac");
  auto r =
      ecrire({{"velaune:dossier:a", "un"}, {"velaune:dossier:c", "trois"}, {"velaune:dossier:b", "deux"}});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "clé de stockage « velaune:dossier:c » non enregistrée : Is a directory (os error 21)");
  // Entries are applied in order and not undone: "a" was written, "c" failed, and "b", placed
  // after it, was never reached and keeps its former text.
  EXPECT_EQ(lire().cles, (Cles{{"velaune:dossier:a", "un"}, {"velaune:dossier:b", "ancien"}}));

  // A full disk: the former text stays whole and no temporary file is left.
  {
    // Confined to a block so that the simulated failure ends before the checks that follow.
    test::DisquePlein plein;
    EXPECT_EQ(ecrire({{"velaune:dossier:b", "deux"}}).error(),
              "clé de stockage « velaune:dossier:b » non enregistrée : File too large (os error 27)");
  }
  EXPECT_EQ(lire_fichier(dossier / "velaune%3Adossier%3Ab"), "ancien");
  EXPECT_EQ(lister(dossier),
            (Noms{"velaune%3Adossier%3Aa", "velaune%3Adossier%3Ab", "velaune%3Adossier%3Ac"}));
}

TEST_F(Stockage, DossierIntrouvableOuImpossibleACreer) {
  // This system has no known folder set, so both calls fail while looking for the folder, before
  // touching the disk.
  test::SystemeFactice sans;
  EXPECT_EQ(lire_stockage(sans, std::nullopt).error(), "unknown path");
  EXPECT_EQ(ecrire_stockage(sans, std::vector<EcritureStockage>{{"a", "b"}}, kSansPause).error(),
            "unknown path");
  test::ecrire_fichier_test(d / "fichier", "x");
  // A regular file stands where the data folder should be, so the storage folder cannot be created
  // under it, for a read as for a write.
  systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d / "fichier";
  EXPECT_EQ(lire_stockage(systeme, std::nullopt).error(), "Not a directory (os error 20)");
  EXPECT_EQ(ecrire({{"a", "b"}}).error(), "Not a directory (os error 20)");
}

}  // namespace
}  // namespace orv::sauvegarde
