/*
 * Tests how a request body becomes typed arguments and how results become JSON text.
 * lire_requete_json or requete_brute builds the request, a Decodeur then pulls arguments from it
 * by key, and the caller looks at echec() and erreur() once the reads are done. A byte array under
 * the top-level key "octets" takes a separate route from the other arguments, so several tests
 * compare it with ordinary JSON reading.
 */
#include "commandes/decodeur.hpp"

#include <gtest/gtest.h>

#include "commandes/encodage.hpp"

namespace orv::commandes {
namespace {

// Reads a body that is expected to be valid. If it is not, the test is marked as failed and
// carries on with an empty request instead of dereferencing a missing one.
Requete json_(std::string_view corps, std::string nom = "essai") {
  auto r = lire_requete_json(std::move(nom), corps);
  EXPECT_TRUE(r) << r.error();
  return r ? *r : Requete{};
}

TEST(Decodeur, LitLesArgumentsDansLOrdreEtIgnoreLesClesEnTrop) {
  Requete r = json_(R"({"a":"x","b":true,"n":7,"r":null,"plus":[1,{}]})");
  Decodeur d(r);
  EXPECT_EQ(d.texte("a"), "x");
  EXPECT_TRUE(d.booleen("b"));
  EXPECT_EQ(d.compte("n"), 7u);
  // A null and an absent key both read as no value, without counting as a failure. The unused key
  // "plus" is ignored as well.
  EXPECT_EQ(d.texte_optionnel("r"), std::nullopt);
  EXPECT_EQ(d.texte_optionnel("absente"), std::nullopt);
  EXPECT_FALSE(d.echec());
}

// The value of "b" is text where a boolean is asked for, so both reads go wrong; the message must
// still be the one for "chemin".
TEST(Decodeur, LaPremiereErreurArreteLeDecodage) {
  Requete r = json_(R"({"b":"pas un texte manquant"})", "dossier_existe");
  Decodeur d(r);
  d.texte("chemin");
  d.booleen("b");  // would fail too, but the first failure is the reply
  ASSERT_TRUE(d.echec());
  EXPECT_EQ(d.erreur(), "command dossier_existe missing required key chemin");
}

// A raw body has no keys, so asking for a named argument gets its own message instead of "missing
// required key".
TEST(Decodeur, CorpsBrutPourUnArgumentNomme) {
  Requete r = requete_brute("chemin_coffre", "abc");
  Decodeur d(r);
  d.texte("sousDossier");
  EXPECT_EQ(
      d.erreur(),
      "command chemin_coffre expected a value for key sousDossier but the IPC call used a bytes payload");
}

struct CasType {
  const char* libelle;
  const char* corps;
  char genre;           // t texte, o optionnel, b booleen, c compte, x octets
  const char* attendu;  // the exact error text
};

class DecodeurTypes : public testing::TestWithParam<CasType> {};

// The command is always "cmd", so the expected texts vary only with the key, the value found and
// the type wanted.
TEST_P(DecodeurTypes, UnMauvaisTypeEstRefuseEnNommantLaCle) {
  const auto& c = GetParam();
  Requete r = json_(c.corps, "cmd");
  Decodeur d(r);
  switch (c.genre) {
    case 't':
      d.texte("k");
      break;
    case 'o':
      d.texte_optionnel("k");
      break;
    case 'b':
      d.booleen("k");
      break;
    case 'c':
      d.compte("k");
      break;
    // Kind 'x' reads the key "octets" and not "k", because that is the name under which the
    // request reader sets byte arrays apart.
    default:
      d.octets("octets");
      break;
  }
  ASSERT_TRUE(d.echec()) << c.libelle;
  EXPECT_EQ(d.erreur(), c.attendu) << c.libelle;
}

// A count written 2.0 is refused although its value is whole: the JSON number type decides, not
// the value. For bytes, a bad element gives "invalid value", while something other than an array
// gives "invalid type". Bounds are tried on both sides, with -1 and 256.
INSTANTIATE_TEST_SUITE_P(
    Cas, DecodeurTypes,
    testing::Values(
        CasType{"racine 5", R"({"k":5})", 'o',
                "invalid args `k` for command `cmd`: invalid type: integer `5`, expected a string"},
        CasType{"texte nul", R"({"k":null})", 't',
                "invalid args `k` for command `cmd`: invalid type: null, expected a string"},
        CasType{"ouvert 1", R"({"k":1})", 'b',
                "invalid args `k` for command `cmd`: invalid type: integer `1`, expected a boolean"},
        CasType{"ouvert texte", R"({"k":"true"})", 'b',
                "invalid args `k` for command `cmd`: invalid type: string \"true\", expected a boolean"},
        CasType{"compte -1", R"({"k":-1})", 'c',
                "invalid args `k` for command `cmd`: invalid type: integer `-1`, expected a non-negative "
                "whole number"},
        CasType{"compte 2.5", R"({"k":2.5})", 'c',
                "invalid args `k` for command `cmd`: invalid type: floating point `2.5`, expected a "
                "non-negative whole number"},
        CasType{"compte 2.0", R"({"k":2.0})", 'c',
                "invalid args `k` for command `cmd`: invalid type: floating point `2.0`, expected a "
                "non-negative whole number"},
        CasType{"compte objet", R"({"k":{}})", 'c',
                "invalid args `k` for command `cmd`: invalid type: an object, expected a non-negative "
                "whole number"},
        CasType{"texte tableau", R"({"k":[]})", 't',
                "invalid args `k` for command `cmd`: invalid type: an array, expected a string"},
        CasType{"octet 256", R"({"octets":[1,256]})", 'x',
                "invalid args `octets` for command `cmd`: invalid value: integer 256, expected a byte (an "
                "integer from 0 to 255)"},
        CasType{"octet -1", R"({"octets":[-1]})", 'x',
                "invalid args `octets` for command `cmd`: invalid value: integer -1, expected a byte (an "
                "integer from 0 to 255)"},
        CasType{"octet texte", R"({"octets":["1"]})", 'x',
                "invalid args `octets` for command `cmd`: invalid value: a string, expected a byte (an "
                "integer from 0 to 255)"},
        CasType{"octet imbriqué", R"({"octets":[[1]]})", 'x',
                "invalid args `octets` for command `cmd`: invalid value: an array, expected a byte (an "
                "integer from 0 to 255)"},
        CasType{"octet décimal", R"({"octets":[1.5]})", 'x',
                "invalid args `octets` for command `cmd`: invalid value: floating point 1.5, expected a byte "
                "(an integer from 0 to 255)"},
        CasType{"octets texte", R"({"octets":"AQI="})", 'x',
                "invalid args `octets` for command `cmd`: invalid type: string \"AQI=\", expected a sequence "
                "of bytes"}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(Decodeur, OctetsLusSansArbreJsonEtGrandsComptes) {
  // 18446744073709551615 is 2^64 - 1, the largest 64-bit count. A detour through floating point
  // would round it.
  Requete r = json_(R"({"sousDossier":"a","octets":[0,16,255],"n":18446744073709551615})");
  ASSERT_TRUE(r.octets_json);
  EXPECT_TRUE(r.arguments["octets"].is_null());  // only a placeholder in the tree
  Decodeur d(r);
  EXPECT_EQ(d.octets("octets"), (std::vector<std::uint8_t>{0, 16, 255}));
  EXPECT_EQ(d.compte("n"), 18446744073709551615u);
  EXPECT_EQ(d.texte("sousDossier"), "a");
  EXPECT_FALSE(d.echec());
}

// Only the top-level key is set apart: the array inside "autre" stays in the tree with its two
// elements. The empty top-level array is a success with zero bytes, not a missing argument.
TEST(Decodeur, OctetsImbriquesPlusBasNeSontPasCaptures) {
  Requete r = json_(R"({"autre":{"octets":[1,2]},"octets":[]})");
  EXPECT_EQ(r.arguments["autre"]["octets"].size(), 2u);
  Decodeur d(r);
  EXPECT_TRUE(d.octets("octets").empty());
  EXPECT_FALSE(d.echec());
}

TEST(Requete, JsonInvalideEstUneErreurEtLesEntetesIgnorentLaCasse) {
  // The object is cut short, so the failure comes from reading the request, before any argument is
  // decoded.
  EXPECT_FALSE(lire_requete_json("x", "{\"a\":"));
  Requete r = requete_brute("ecrire_fichier", "");
  r.ajouter_entete("X-Orv-Chemin", "%2F");
  // Added in mixed case, found in lower and upper case; an unknown header gives no value instead
  // of an empty string.
  EXPECT_EQ(r.entete("x-orv-chemin"), "%2F");
  EXPECT_EQ(r.entete("X-ORV-CHEMIN"), "%2F");
  EXPECT_EQ(r.entete("autre"), std::nullopt);
}

// "Nothing" and an absent optional text share the same reply, null. Bytes are written as decimal
// numbers in an array, the form the decoder reads back.
TEST(Encodage, ChaqueGenreDeReponse) {
  EXPECT_EQ(encoder_rien(), "null");
  EXPECT_EQ(encoder_texte("é\""), "\"é\\\"\"");
  EXPECT_EQ(encoder_texte_optionnel(std::nullopt), "null");
  EXPECT_EQ(encoder_booleen(false), "false");
  EXPECT_EQ(encoder_compte(42), "42");
  EXPECT_EQ(encoder_textes({"a", "b"}), R"(["a","b"])");
  const std::uint8_t trois[] = {0, 16, 255};
  EXPECT_EQ(encoder_octets(trois), "[0,16,255]");
  EXPECT_EQ(encoder_octets({}), "[]");
  // A file name that is not UTF-8 still gives valid JSON.
  EXPECT_EQ(encoder_texte("a\xff"), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace orv::commandes

namespace orv::commandes {
namespace {

// The direct reading of a document's bytes and the general reader agree.
TEST(Decodeur, LectureDirecteDesOctetsEtSesReplis) {
  struct Cas {
    const char* corps;
    std::optional<std::vector<std::uint8_t>> attendu;  // no value: decoding fails
  };
  const std::vector<Cas> cas = {
      {R"({"octets":[0,16,255]})", std::vector<std::uint8_t>{0, 16, 255}},
      {R"({"octets" : [ 1 , 2 ,3 ] , "nom":"a"})", std::vector<std::uint8_t>{1, 2, 3}},
      {R"({"octets":[]})", std::vector<std::uint8_t>{}},
      {R"({"nom":"\"octets\":[9]","octets":[7]})", std::vector<std::uint8_t>{7}},
      {R"({"a":{"octets":[5]},"octets":[6]})", std::vector<std::uint8_t>{6}},
      {R"({"\u006fctets":[4]})", std::vector<std::uint8_t>{4}},
      {R"({"octets":[256]})", std::nullopt},
      {R"({"octets":[1000]})", std::nullopt},
      {R"({"octets":[-1]})", std::nullopt},
      {R"({"octets":[1.0]})", std::nullopt},
      {R"({"octets":[1,,2]})", std::nullopt},
      {R"({"octets":[012]})", std::nullopt},
      {R"({"octets":[1,2)", std::nullopt},
  };
  for (const auto& c : cas) {
    auto r = lire_requete_json("ecrire_document_coffre", c.corps);
    // Malformed JSON is already refused here, whereas 256 or -1 may get through and fail at the
    // decoder. Either stage is accepted, as long as the row expects no value.
    if (!r) {
      EXPECT_FALSE(c.attendu) << c.corps;
      continue;
    }
    Decodeur d(*r);
    auto octets = d.octets("octets");
    if (c.attendu) {
      EXPECT_FALSE(d.echec()) << c.corps << " : " << d.erreur();
      EXPECT_EQ(octets, *c.attendu) << c.corps;
    } else {
      // The returned vector is not compared on failure; only the error state counts.
      EXPECT_TRUE(d.echec()) << c.corps;
    }
  }
  // Setting the bytes apart must not disturb their neighbours: the key before the array keeps its
  // value, and the one after it is still present even though it is null.
  auto r = lire_requete_json("x", R"({"nom":"a","octets":[1],"racine":null})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->arguments["nom"], "a");
  EXPECT_TRUE(r->arguments.contains("racine"));
}

}  // namespace
}  // namespace orv::commandes
