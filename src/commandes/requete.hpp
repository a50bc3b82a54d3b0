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

// The reply of a command: the JSON text of its value, or its error text.
using Reponse = Resultat<std::string>;

}  // namespace orv::commandes
