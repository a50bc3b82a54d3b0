/*
 * Runs the backup commands through JSON requests and compares the exact JSON text or error message
 * they return. The fixture joins a temporary folder, a fake system and a context. Tests prepare
 * files on disk, and where needed set the fake's known folders or clock, before dispatching a
 * command. Some then look at the folder again to see what was created, removed or left alone.
 */
#include "commandes/commandes_sauvegarde.hpp"

#include <gtest/gtest.h>

#include "commandes/repartir_commande.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/repartir_json.hpp"
#include "support/systeme_factice.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;
using test::lister;

struct BancSauvegarde {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  Contexte contexte{systeme, nullptr, [](std::chrono::milliseconds) {}};

  Reponse json(std::string nom, std::string_view corps) { return test::repartir_json(contexte, nom, corps); }
  // The path as a JSON string. It is quoted but not escaped, so it must hold no quote or
  // backslash.
  std::string dossier_json() const { return "\"" + d.chemin().string() + "\""; }
};

TEST(CommandesSauvegarde, ListerGenerationsClesDansLOrdre) {
  BancSauvegarde b;
  // The quotes in the name check the escaping of the reply. The name splits at the double
  // underscores into nom, id and stamp, and the five bytes written give "octets":5.
  test::ecrire_fichier_test(b.d / "Dupont \"M\"__d_1__2024-01-02_10h00m00.zip", "12345");
  EXPECT_EQ(*b.json("lister_generations", R"({"dossier":)" + b.dossier_json() + "}"),
            R"([{"fichier":"Dupont \"M\"__d_1__2024-01-02_10h00m00.zip","id":"d_1","nom":"Dupont \"M\"",)"
            R"("stamp":"2024-01-02_10h00m00","octets":5}])");
  // A missing folder counts as having no generations; it is not an error.
  EXPECT_EQ(*b.json("lister_generations", R"({"dossier":"/absent"})"), "[]");
  // Swapped for a name without quotes, which can be pasted into the next request as it stands.
  fs::remove(b.d / "Dupont \"M\"__d_1__2024-01-02_10h00m00.zip");
  test::ecrire_fichier_test(b.d / "Dupont__d_1__2024-01-02_10h00m00.zip", "12345");
  // The content comes back as an array of byte values: the characters "1" to "5" are 49 to 53.
  EXPECT_EQ(*b.json("lire_generation", R"({"dossier":)" + b.dossier_json() +
                                           R"(,"fichier":"Dupont__d_1__2024-01-02_10h00m00.zip"})"),
            "[49,50,51,52,53]");
  EXPECT_EQ(b.json("lire_generation", R"({"dossier":)" + b.dossier_json() + R"(,"fichier":"x.zip"})").error(),
            "génération introuvable");
}

TEST(CommandesSauvegarde, ElaguerDecodeDesComptesEntiers) {
  BancSauvegarde b;
  test::ecrire_fichier_test(b.d / "a__d_1__2024-01-02_10h00m00.zip", "");
  test::ecrire_fichier_test(b.d / "a__d_1__2024-01-03_10h00m00.zip", "");
  const std::string debut = R"({"dossier":)" + b.dossier_json() + R"(,"prefixe":"__d_1__","garderRecentes":)";
  // Negative, fractional and quoted: all are valid JSON, so the refusal has to come from decoding
  // the argument, and the message must name it.
  for (const char* mauvais : {"-1", "2.5", "\"1\""}) {
    auto r = b.json("elaguer_generations", debut + mauvais + R"(,"garderJours":0})");
    ASSERT_FALSE(r) << mauvais;
    EXPECT_NE(r.error().find("`garderRecentes` for command `elaguer_generations`"), std::string::npos)
        << r.error();
  }
  // Both archives are still there: a badly formed request is refused before anything is deleted.
  EXPECT_EQ(lister(b.d.chemin()).size(), 2u);
  // Closing the object right after the count leaves garderJours out.
  EXPECT_EQ(b.json("elaguer_generations", debut + "0}").error(),
            "command elaguer_generations missing required key garderJours");
  EXPECT_EQ(*b.json("elaguer_generations", debut + R"(1,"garderJours":0})"), "1");
}

TEST(CommandesSauvegarde, EspaceDurable) {
  BancSauvegarde b;
  b.systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = b.d.chemin();
  // Nothing has been written yet, which reads as null. An empty body and an empty object are both
  // accepted by a command without arguments.
  EXPECT_EQ(*b.json("lire_espace_durable", ""), "null");
  EXPECT_EQ(*b.json("lire_espace_durable", "{}"), "null");
  EXPECT_EQ(*b.json("ecrire_espace_durable", R"({"contenu":"{\"a\":\"é\"}"})"), "null");
  // The stored content happens to be JSON but is handled as plain text, so it returns as one
  // escaped string and not as an object.
  EXPECT_EQ(*b.json("lire_espace_durable", "{}"), R"("{\"a\":\"é\"}")");
  EXPECT_EQ(b.json("ecrire_espace_durable", "{}").error(),
            "command ecrire_espace_durable missing required key contenu");
  // Without the known folder there is no place to read from, and that is an error, unlike the null
  // for a file not yet written.
  b.systeme.dossiers.clear();
  EXPECT_EQ(b.json("lire_espace_durable", "{}").error(), "unknown path");
}

TEST(CommandesSauvegarde, DossierExisteEtMarquer) {
  BancSauvegarde b;
  EXPECT_EQ(*b.json("dossier_existe", R"({"chemin":)" + b.dossier_json() + "}"), "true");
  // An empty path is a valid question answered by false; only a missing key is an error.
  EXPECT_EQ(*b.json("dossier_existe", R"({"chemin":""})"), "false");
  EXPECT_EQ(b.json("dossier_existe", "{}").error(), "command dossier_existe missing required key chemin");
  // The purge ages temporary files by the platform's clock.
  test::ecrire_fichier_test(b.d / "a.zip.ecriture-tmp", "");
  // The clock is moved forward instead of ageing the file, which puts the fresh leftover 11
  // minutes in the past.
  b.systeme.horloge = std::chrono::system_clock::now() + std::chrono::minutes(11);
  EXPECT_EQ(*b.json("marquer_dossier_sauvegarde", R"({"chemin":)" + b.dossier_json() + "}"), "null");
  // One entry proves both effects: the marker was written and the leftover removed.
  EXPECT_EQ(lister(b.d.chemin()), std::vector<std::string>{".sauvegarde-orv.json"});
  EXPECT_EQ(b.json("marquer_dossier_sauvegarde", R"({"chemin":"/absent"})").error(), "dossier introuvable");
}

TEST(CommandesSauvegarde, Retrouver) {
  BancSauvegarde b;
  b.systeme.dossiers[plateforme::DossierConnu::Documents] = b.d.chemin();
  // The backup marker lies directly in "s", while the other marker lies one level down, in "c/k".
  // The second search must answer "c", the parent, and neither search may return the other's
  // folder.
  fs::create_directories(b.d / "s");
  test::ecrire_fichier_test(b.d / "s" / ".sauvegarde-orv.json", "");
  fs::create_directories(b.d / "c" / "k");
  test::ecrire_fichier_test(b.d / "c" / "k" / ".coffre-dossier.json", "");
  EXPECT_EQ(*b.json("retrouver_sauvegardes", ""), "[\"" + (b.d / "s").string() + "\"]");
  EXPECT_EQ(*b.json("retrouver_coffres", "{}"), "[\"" + (b.d / "c").string() + "\"]");
  b.systeme.dossiers.clear();
  // With no known folder to search, the answer is an empty list and not an error.
  EXPECT_EQ(*b.json("retrouver_sauvegardes", ""), "[]");
}

}  // namespace
}  // namespace orv::commandes
