/*
 * Reads typed arguments out of a request and words the error when one does not fit. Each typed
 * reader goes through `valeur`, which finds the key, then checks the JSON type itself and calls
 * `refuser_type` on a mismatch. They share `erreur_`: once it is set `valeur` returns null, so
 * later readers fall through to their empty value and the first message survives.
 */
#include "commandes/decodeur.hpp"

namespace orv::commandes {

using json = nlohmann::json;

namespace {

// Quotes scalar values but only names arrays and objects, so an error does not carry their
// content: 5 gives integer `5`, while [1,2] gives just "an array".
std::string decrire(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "integer `" + v.dump() + "`";
    case json::value_t::number_float:
      return "floating point `" + v.dump() + "`";
    case json::value_t::string:
      return "string " + v.dump();
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

}  // namespace

const json* Decodeur::valeur(std::string_view cle, bool optionnelle) {
  if (echec()) return nullptr;
  // A raw body has no named arguments, so even an optional key is an error here, unlike a key
  // absent from a JSON body.
  if (requete_.corps == Requete::Corps::Brut) {
    erreur_ = "command " + requete_.nom + " expected a value for key " + std::string(cle) +
              " but the IPC call used a bytes payload";
    return nullptr;
  }
  const json& args = requete_.arguments;
  auto it = args.is_object() ? args.find(cle) : args.end();
  if (!args.is_object() || it == args.end()) {
    if (!optionnelle) erreur_ = "command " + requete_.nom + " missing required key " + std::string(cle);
    return nullptr;
  }
  return &*it;
}

// For key `chemin` of a command `x` given 5 where a text is due: invalid args `chemin` for command
// `x`: invalid type: integer `5`, expected a string.
void Decodeur::refuser_type(std::string_view cle, const json& v, std::string_view attendu) {
  erreur_ = "invalid args `" + std::string(cle) + "` for command `" + requete_.nom +
            "`: invalid type: " + decrire(v) + ", expected " + std::string(attendu);
}

std::string Decodeur::texte(std::string_view cle) {
  const json* v = valeur(cle, false);
  if (!v) return {};
  if (!v->is_string()) {
    refuser_type(cle, *v, "a string");
    return {};
  }
  return v->get<std::string>();
}

// No value also comes back on a wrong type; only `echec()` tells that from an absent key.
std::optional<std::string> Decodeur::texte_optionnel(std::string_view cle) {
  const json* v = valeur(cle, true);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_string()) {
    refuser_type(cle, *v, "a string");
    return std::nullopt;
  }
  return v->get<std::string>();
}

bool Decodeur::booleen(std::string_view cle) {
  const json* v = valeur(cle, false);
  if (!v) return false;
  if (!v->is_boolean()) {
    refuser_type(cle, *v, "a boolean");
    return false;
  }
  return v->get<bool>();
}

std::uint64_t Decodeur::compte(std::string_view cle) {
  const json* v = valeur(cle, false);
  if (!v) return 0;
  if (v->is_number_unsigned()) return v->get<std::uint64_t>();
  // The JSON parser stores 5 as unsigned and -5 as signed, so this line matters for a non-negative
  // signed value set from code; 5.0 is a float and is refused.
  if (v->is_number_integer() && v->get<std::int64_t>() >= 0) return v->get<std::uint64_t>();
  refuser_type(cle, *v, "a non-negative whole number");
  return 0;
}

const std::vector<std::uint8_t>& Decodeur::octets(std::string_view cle) {
  octets_.clear();
  const json* v = valeur(cle, false);
  // `valeur` must find the key even when the bytes lie apart, hence the null placeholder left
  // under `octets` when the request is read.
  if (!v) return octets_;
  // The reader collects the "octets" array apart; any other key is read from the DOM.
  if (cle == "octets" && (requete_.octets_json || !requete_.octets_json_erreur.empty())) {
    if (!requete_.octets_json_erreur.empty()) {
      erreur_ = "invalid args `octets` for command `" + requete_.nom + "`: " + requete_.octets_json_erreur;
      return octets_;
    }
    return *requete_.octets_json;
  }
  if (!v->is_array()) {
    refuser_type(cle, *v, "a sequence of bytes");
    return octets_;
  }
  octets_.reserve(v->size());
  for (const json& e : *v) {
    bool entier = e.is_number_unsigned() || e.is_number_integer();
    // An unsigned value above the signed 64-bit range turns negative in `get`, so
    // 18446744073709551615 reads as -1 and is refused too.
    if (!entier || e.get<std::int64_t>() < 0 || e.get<std::int64_t>() > 255) {
      refuser_type(cle, e, "a byte (an integer from 0 to 255)");
      octets_.clear();
      return octets_;
    }
    octets_.push_back(static_cast<std::uint8_t>(e.get<std::int64_t>()));
  }
  return octets_;
}

std::optional<std::vector<std::string>> Decodeur::textes_optionnels(std::string_view cle) {
  const json* v = valeur(cle, true);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_array()) {
    refuser_type(cle, *v, "a sequence of strings");
    return std::nullopt;
  }
  std::vector<std::string> textes;
  textes.reserve(v->size());
  for (const json& e : *v) {
    if (!e.is_string()) {
      refuser_type(cle, e, "a string");
      return std::nullopt;
    }
    textes.push_back(e.get<std::string>());
  }
  return textes;
}

std::vector<std::pair<std::string_view, std::optional<std::string_view>>> Decodeur::table_textes(
    std::string_view cle) {
  std::vector<std::pair<std::string_view, std::optional<std::string_view>>> table;
  const json* v = valeur(cle, false);
  if (!v) return table;
  if (!v->is_object()) {
    refuser_type(cle, *v, "a map of strings or null");
    return table;
  }
  table.reserve(v->size());
  for (auto it = v->begin(); it != v->end(); ++it) {
    const std::string& nom = it.key();
    const json& e = *it;
    if (e.is_null()) {
      table.emplace_back(nom, std::nullopt);
    } else if (e.is_string()) {
      // `get_ref` gives the string inside the DOM; a copy from `get` would die at once and leave
      // the view dangling.
      table.emplace_back(nom, e.get_ref<const std::string&>());
    } else {
      refuser_type(cle, e, "a string or null");
      table.clear();
      return table;
    }
  }
  return table;
}

}  // namespace orv::commandes
