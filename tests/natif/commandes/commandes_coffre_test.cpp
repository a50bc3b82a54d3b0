/*
 * Runs the vault commands the way the application's front end does: a command name and a JSON body
 * go in, and the answer comes back as JSON text or an error message. The tests cover the command
 * table, the decoding of arguments with its exact messages, bytes carried as arrays of numbers,
 * and a chain of commands on one document. All go through a fake system that records opened and
 * discarded paths instead of acting on the desktop.
 */
#include "commandes/commandes_coffre.hpp"

#include <gtest/gtest.h>

#include "commandes/repartir_commande.hpp"
#include "support/coffre_test.hpp"
#include "support/repartir_json.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;
using test::CoffreTemporaire;
using test::lister;

// Members are initialised in the order they are declared, and contexte is built from
// coffre.systeme, so coffre must stay first.
struct BancCoffre {
  CoffreTemporaire coffre;
  Contexte contexte{coffre.systeme, nullptr, [](std::chrono::milliseconds) {}};

  Reponse json(std::string nom, std::string_view corps) { return test::repartir_json(contexte, nom, corps); }
};

TEST(TableCommandes, LesVingtCinqNoms) {
  std::vector<std::string> noms;
  for (const auto& c : table_commandes()) noms.emplace_back(c.nom);
  std::vector<std::string> attendus = {"ouvrir_lien",
                                       "chemin_coffre",
                                       "ouvrir_coffre",
                                       "lire_stockage",
                                       "ecrire_fichier",
                                       "dossier_existe",
                                       "ouvrir_document",
                                       "ecrire_stockage",
                                       "lire_generation",
                                       "renommer_coffre",
                                       "importer_document",
                                       "retrouver_coffres",
                                       "corbeille_document",
                                       "lister_generations",
                                       "elaguer_generations",
                                       "lire_espace_durable",
                                       "menu_dossier_ouvert",
                                       "lire_document_coffre",
                                       "migrer_coffre_par_id",
                                       "retrouver_sauvegardes",
                                       "ecrire_espace_durable",
                                       "ecrire_document_coffre",
                                       "lister_documents_coffre",
                                       "copier_document_sauvegarde",
                                       "marquer_dossier_sauvegarde"};
  // Comparing the vectors checks the order as well as the names. The table runs by growing name
  // length, from 11 characters to 26, so a new command has to take the same place in the table and
  // in this list.
  EXPECT_EQ(noms, attendus);
}

TEST(CommandesCoffre, RacineNulleOuAbsenteEtRacineDeMauvaisType) {
  BancCoffre b;
  // The answer is JSON text, so the expected path carries its own quotes.
  const std::string defaut = "\"" + (b.coffre.racine() / "k").string() + "\"";
  EXPECT_EQ(*b.json("chemin_coffre", R"({"sousDossier":"k"})"), defaut);
  // A null root is the same as a missing one and selects the default. A value of another type is
  // an error rather than a fallback, so a caller's mistake cannot send documents to the default
  // folder.
  EXPECT_EQ(*b.json("chemin_coffre", R"({"sousDossier":"k","racine":null})"), defaut);
  EXPECT_EQ(*b.json("chemin_coffre", R"({"sousDossier":"k","racine":"  /r "})"), "\"/r/k\"");
  EXPECT_EQ(
      b.json("chemin_coffre", R"({"sousDossier":"k","racine":5})").error(),
      "invalid args `racine` for command `chemin_coffre`: invalid type: integer `5`, expected a string");
}

// The first argument that cannot be decoded decides the message: the import body lacks both source
// and sousDossier, and source is the one reported. A raw byte payload has no keys at all, so it
// fails on the first argument with a message of its own.
TEST(CommandesCoffre, ArgumentsDecodesDansLOrdre) {
  BancCoffre b;
  EXPECT_EQ(b.json("importer_document", R"({"nomCible":"a"})").error(),
            "command importer_document missing required key source");
  EXPECT_EQ(b.json("migrer_coffre_par_id", R"({"id":"d_1"})").error(),
            "command migrer_coffre_par_id missing required key cleCible");
  EXPECT_EQ(
      b.json("renommer_coffre", R"({"ancien":"a","nouveau":1})").error(),
      "invalid args `nouveau` for command `renommer_coffre`: invalid type: integer `1`, expected a string");
  auto brut = repartir_commande(requete_brute("lister_documents_coffre", "x"), b.contexte);
  EXPECT_EQ(
      brut->error(),
      "command lister_documents_coffre expected a value for key sousDossier but the IPC call used a bytes "
      "payload");
  // All these calls stopped at decoding, before the vault's root could be created.
  EXPECT_FALSE(fs::exists(b.coffre.racine()));
}

TEST(CommandesCoffre, OctetsAllerRetour) {
  BancCoffre b;
  // 0 and 255 are the ends of the byte range; 255 would come back as a negative number if the
  // bytes were read as signed.
  EXPECT_EQ(*b.json("ecrire_document_coffre", R"({"sousDossier":"k","nom":"a.pdf","octets":[0,16,255]})"),
            "\"a.pdf\"");
  EXPECT_EQ(*b.json("lire_document_coffre", R"({"sousDossier":"k","nom":"a.pdf"})"), "[0,16,255]");
  // An empty file is valid and reads back as an empty array, which keeps it distinct from a
  // missing file, reported as an error below. Listing a missing folder, on the other hand, gives
  // an empty list.
  EXPECT_EQ(*b.json("ecrire_document_coffre", R"({"sousDossier":"k","nom":"vide","octets":[]})"), "\"vide\"");
  EXPECT_EQ(*b.json("lire_document_coffre", R"({"sousDossier":"k","nom":"vide"})"), "[]");
  EXPECT_EQ(*b.json("lister_documents_coffre", R"({"sousDossier":"absent"})"), "[]");
  EXPECT_EQ(b.json("lire_document_coffre", R"({"sousDossier":"k","nom":"absent"})").error(),
            "No such file or directory (os error 2)");
}

TEST(CommandesCoffre, UnOctetInvalideNEcritRien) {
  BancCoffre b;
  // The first number is valid and the second is one above the largest byte. The whole array must
  // be decoded before writing starts, or a one-byte file would be left behind.
  auto r = b.json("ecrire_document_coffre", R"({"sousDossier":"k","nom":"a.pdf","octets":[1,256]})");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("invalid args `octets` for command `ecrire_document_coffre`"), std::string::npos)
      << r.error();
  EXPECT_FALSE(fs::exists(b.coffre.racine()));
}

// The steps depend on each other: each command finds the document where the one before left it.
// The folder goes from Ancien__d_1 to Nouveau__d_1 by its identifier, then to Dernier__d_1 by its
// name, and the file follows.
TEST(CommandesCoffre, ImporterOuvrirCorbeilleRenommerMigrer) {
  BancCoffre b;
  test::ecrire_fichier_test(b.coffre.d / "choisi.pdf", "x");
  // The path is pasted into the JSON without escaping, which works as long as it holds no quote or
  // backslash.
  const std::string source = (b.coffre.d / "choisi.pdf").string();
  EXPECT_EQ(
      *b.json("importer_document",
              R"({"source":")" + source + R"(","sousDossier":"Ancien__d_1","nomCible":"Relevé: mars.pdf"})"),
      "\"Relevé_ mars.pdf\"");
  // The name used from here on is the cleaned one returned by the import, with the colon replaced.
  // Commands that have no value to give back answer null.
  EXPECT_EQ(*b.json("ouvrir_document", R"({"sousDossier":"Ancien__d_1","nom":"Relevé_ mars.pdf"})"), "null");
  EXPECT_EQ(*b.json("ouvrir_coffre", R"({"sousDossier":"Ancien__d_1","racine":null})"), "null");
  // Paths are recorded in call order, the document first and then its folder.
  EXPECT_EQ(b.coffre.systeme.chemins_ouverts,
            (std::vector<fs::path>{b.coffre.racine() / "Ancien__d_1" / "Relevé_ mars.pdf",
                                   b.coffre.racine() / "Ancien__d_1"}));
  EXPECT_EQ(*b.json("migrer_coffre_par_id", R"({"id":"d_1","cleCible":"Nouveau__d_1","ancienLibelle":null})"),
            "null");
  EXPECT_EQ(*b.json("renommer_coffre", R"({"ancien":"Nouveau__d_1","nouveau":"Dernier__d_1"})"), "null");
  EXPECT_EQ(*b.json("lister_documents_coffre", R"({"sousDossier":"Dernier__d_1"})"),
            R"(["Relevé_ mars.pdf"])");
  EXPECT_EQ(*b.json("corbeille_document", R"({"sousDossier":"Dernier__d_1","nom":"Relevé_ mars.pdf"})"),
            "null");
  EXPECT_EQ(b.coffre.systeme.mis_a_la_corbeille.size(), 1u);
}

TEST(CommandesCoffre, CheminNonUtf8RemplaceDansLaReponse) {
  BancCoffre b;
  // A Linux path may hold any bytes, but JSON text must be valid UTF-8. The byte 0xFF can never
  // occur in UTF-8 and becomes U+FFFD in the answer, so the text returned is fit for display but
  // no longer names the same folder.
  b.coffre.systeme.dossiers[plateforme::DossierConnu::Documents] = std::string("/docs\xFF");
  EXPECT_EQ(*b.json("chemin_coffre", R"({"sousDossier":""})"), "\"/docs\uFFFD/ORV Lumesse/documents\"");
  // With no known folder left, the same request has no default root to fall back on and returns
  // the lookup's error.
  b.coffre.systeme.dossiers.clear();
  EXPECT_EQ(b.json("chemin_coffre", R"({"sousDossier":""})").error(), "unknown path");
}

}  // namespace
}  // namespace orv::commandes
