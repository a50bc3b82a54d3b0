#pragma once
// A command request as the bridge delivers it: a name and either a JSON body
// (named arguments) or a raw byte body, with the request headers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "commun/resultat.hpp"

namespace orv::commandes {

using Entetes = std::vector<std::pair<std::string, std::string>>;

// The value of a header, its name compared without regard to letter case.
std::optional<std::string_view> trouver_entete(const Entetes& entetes, std::string_view nom);

struct Requete {
  enum class Corps { Json, Brut };

  std::string nom;
  Corps corps = Corps::Json;
  // JSON body. The values of an "octets" key are kept apart in `octets_json`
  // (one byte each) instead of one JSON node per byte.
  nlohmann::json arguments = nlohmann::json::object();
  std::optional<std::vector<std::uint8_t>> octets_json;
  std::string octets_json_erreur;  // why "octets" could not be read as bytes
  // Raw body.
  std::string brut;
  Entetes entetes;

  std::optional<std::string_view> entete(std::string_view nom) const;
  void ajouter_entete(std::string_view nom, std::string valeur);
};

// Builds a request from a JSON body text. Bytes under the top-level key
// "octets" are read straight into `octets_json`.
Resultat<Requete> lire_requete_json(std::string nom, std::string_view corps);

Requete requete_brute(std::string nom, std::string corps);

// Between the program's own page and shell, a command whose arguments hold
// "octets" may send those bytes as the raw body, its other arguments as JSON
// text percent-encoded in this header; and a command that replies with bytes
// may be asked to send them raw (this header with the value "octets") rather
// than as a JSON array. Any other caller keeps the JSON forms.
inline constexpr std::string_view kEnteteArguments = "x-orv-arguments";
inline constexpr std::string_view kEnteteReponse = "x-orv-reponse";

// A raw body with its arguments in `arguments_encodes`: the request then reads
// as if its JSON body had held the body's bytes under "octets". The arguments
// must be a JSON object without "octets".
Resultat<Requete> lire_requete_octets(std::string nom, std::string_view arguments_encodes,
                                      std::string_view corps);

// The command's reply is to leave as raw bytes: it was asked so, and the
// command replies with bytes (lire_document_coffre, lire_generation).
bool repond_en_octets(const Requete& requete);

// The reply of a command: the JSON text of its value, or its error text.
using Reponse = Resultat<std::string>;

}  // namespace orv::commandes
