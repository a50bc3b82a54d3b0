/*
 * Covers the two storage commands, which write or remove a batch of text values by key and read
 * them back as one JSON object. The fixture points the fake system's roaming data folder at a
 * temporary one, so a test can also place a file there by hand or check that none was created.
 * Valid batches are followed through successive reads, then malformed arguments are matched
 * against their exact messages.
 */
#include "commandes/commandes_stockage.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/dossier_temporaire.hpp"
#include "support/repartir_json.hpp"
#include "support/systeme_factice.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct BancStockage {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  Contexte contexte{systeme, nullptr, [](std::chrono::milliseconds) {}};

  BancStockage() { systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d.chemin(); }
  Reponse json(std::string nom, std::string_view corps) { return test::repartir_json(contexte, nom, corps); }
};

TEST(CommandesStockage, EcrireRetirerPuisLireEnJson) {
  BancStockage b;
  // The nested pairs become JSON objects, since each inner list starts with a string. A null value
  // asks for the key to be removed.
  const json ecritures = {{"ecritures",
                           {{"velaune:dossier:d_1", R"({"profil":{"nom":"Léa \"L\""}})"},
                            {"vl_langue", "fr"},
                            {"velaune:snap:d_1:1", "x"},
                            {"orv:zoom-interface", nullptr}}}};
  // Removals count too: three values and one null for a key that was never stored make 4.
  EXPECT_EQ(*b.json("ecrire_stockage", ecritures.dump()), R"({"ecrites":4})");
  EXPECT_EQ(*b.json("ecrire_stockage", R"({"ecritures":{"velaune:snap:d_1:1":null}})"), R"({"ecrites":1})");
  EXPECT_EQ(*b.json("ecrire_stockage", R"({"ecritures":{}})"), R"({"ecrites":0})");
  // Keys are percent-encoded in file names, ":" being "%3A". The byte 0xff is never valid UTF-8,
  // so this key must be listed as unreadable without making the whole read fail.
  test::ecrire_fichier_test(b.d / "ORV Lumesse - stockage" / "velaune%3Adossier%3Ad_2", "\xff");

  // Compared as parsed values, so the order of keys does not matter. The two keys set to null are
  // absent.
  const auto tout = json::parse(*b.json("lire_stockage", "{}"));
  EXPECT_EQ(tout, json::parse(R"({"cles":{"velaune:dossier:d_1":"{\"profil\":{\"nom\":\"Léa \\\"L\\\"\"}}",)"
                              R"("vl_langue":"fr"},"illisibles":["velaune:dossier:d_2"]})"));
  // The prefix filter applies to the unreadable list as well, which is empty here.
  EXPECT_EQ(*b.json("lire_stockage", R"({"prefixes":["vl_"]})"),
            R"({"cles":{"vl_langue":"fr"},"illisibles":[]})");
  // A null prefixes means the same as leaving it out: no filter.
  EXPECT_EQ(*b.json("lire_stockage", R"({"prefixes":null})"), *b.json("lire_stockage", "{}"));
}

// Covers a missing map, a wrong container, a wrong value type and an empty key, in that order.
TEST(CommandesStockage, ArgumentsMalFormesRefusesSansRienEcrire) {
  BancStockage b;
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"{}", "command ecrire_stockage missing required key ecritures"},
      {R"({"ecritures":[]})",
       "invalid args `ecritures` for command `ecrire_stockage`: invalid type: an array, expected a map of "
       "strings or null"},
      {R"({"ecritures":{"a":"1","b":2}})",
       "invalid args `ecritures` for command `ecrire_stockage`: invalid type: integer `2`, expected a string "
       "or null"},
      {R"({"ecritures":{"a":"1","":"2"}})", "clé de stockage vide"},
  };
  for (const auto& [corps, erreur] : cas)
    EXPECT_EQ(b.json("ecrire_stockage", corps).error(), erreur) << corps;
  EXPECT_EQ(b.json("lire_stockage", R"({"prefixes":"vl_"})").error(),
            "invalid args `prefixes` for command `lire_stockage`: invalid type: string \"vl_\", expected a "
            "sequence of strings");
  EXPECT_EQ(
      b.json("lire_stockage", R"({"prefixes":["vl_",1]})").error(),
      "invalid args `prefixes` for command `lire_stockage`: invalid type: integer `1`, expected a string");
  // Two of the refused maps also hold a valid "a". One bad entry rejects the whole batch, so that
  // value must not have been stored either.
  EXPECT_FALSE(fs::exists(b.d / "ORV Lumesse - stockage" / "a"));
}

}  // namespace
}  // namespace orv::commandes
