/*
 * Builds a `Requete` from a JSON body, from raw bytes, or from percent-encoded JSON arguments with
 * a body of bytes, and looks up its headers. For JSON, `lire_requete_json` first tries to lift the
 * top-level `octets` array out of the text with a direct scan, then parses the rest with
 * `LecteurArguments`, which collects that array itself when the scan gave up. Either way valid
 * bytes land in `octets_json` and a null stays under the key in `arguments`, which
 * `Decodeur::octets` relies on.
 */
#include "commandes/requete.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "commandes/commandes_coquille.hpp"

namespace orv::commandes {

using json = nlohmann::json;

namespace {

// SAX handler that builds the argument object like the standard DOM parser,
// except that the array under the top-level key "octets" is collected as bytes.
class LecteurArguments : public nlohmann::detail::json_sax_dom_parser<json> {
  using Base = nlohmann::detail::json_sax_dom_parser<json>;

 public:
  // With `false` the base class flags a syntax error instead of throwing it; `lire_requete_json`
  // tests that flag. `sax_parse` is a template over the handler type, so the methods below replace
  // the base ones without being virtual.
  LecteurArguments(json& racine, Requete& requete) : Base(racine, false), requete_(requete) {}

  bool null() { return capture_ ? refuser("null") : Base::null(); }
  bool boolean(bool v) { return capture_ ? refuser("a boolean") : Base::boolean(v); }
  // The parser sends negative integers here and the others to `number_unsigned`, so both must
  // check the byte range.
  bool number_integer(json::number_integer_t v) {
    if (!capture_) return Base::number_integer(v);
    if (v < 0 || v > 255) return refuser("integer " + std::to_string(v));
    octets_.push_back(static_cast<std::uint8_t>(v));
    return true;
  }
  bool number_unsigned(json::number_unsigned_t v) {
    if (!capture_) return Base::number_unsigned(v);
    if (v > 255) return refuser("integer " + std::to_string(v));
    octets_.push_back(static_cast<std::uint8_t>(v));
    return true;
  }
  // An integer too large for 64 bits also arrives here, as a float with its source text in `s`.
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return capture_ ? refuser("floating point " + s) : Base::number_float(v, s);
  }
  bool string(json::string_t& v) { return capture_ ? refuser("a string") : Base::string(v); }
  bool binary(json::binary_t& v) { return capture_ ? refuser("binary") : Base::binary(v); }
  bool start_object(std::size_t n) {
    if (capture_) return refuser("an object");
    ++profondeur_;
    return Base::start_object(n);
  }
  bool end_object() {
    --profondeur_;
    return Base::end_object();
  }
  bool key(json::string_t& v) {
    // Depth 1 is the inside of the root object: in {"a":{"octets":[1]}} the key is met at depth 2
    // and its array goes to the DOM.
    cle_octets_ = profondeur_ == 1 && v == "octets";
    return Base::key(v);
  }
  bool start_array(std::size_t n) {
    if (capture_) return refuser("an array");
    if (cle_octets_ && profondeur_ == 1) {
      capture_ = true;
      cle_octets_ = false;
      octets_.clear();
      // A placeholder keeps the key present for the decoder.
      return Base::null();
    }
    cle_octets_ = false;
    ++profondeur_;
    return Base::start_array(n);
  }
  bool parse_error(std::size_t position, const std::string& jeton, const nlohmann::detail::exception& e) {
    // The base class keeps only a flag, so the message is saved here for `erreur()`.
    erreur_ = e.what();
    return Base::parse_error(position, jeton, e);
  }
  const std::string& erreur() const { return erreur_; }

  bool end_array() {
    if (capture_) {
      capture_ = false;
      if (requete_.octets_json_erreur.empty()) requete_.octets_json = std::move(octets_);
      return true;
    }
    --profondeur_;
    return Base::end_array();
  }

 private:
  // Keeps reading so the whole body is checked, but remembers the first fault.
  bool refuser(const std::string& trouve) {
    if (requete_.octets_json_erreur.empty())
      requete_.octets_json_erreur =
          "invalid value: " + trouve + ", expected a byte (an integer from 0 to 255)";
    return true;
  }

  Requete& requete_;
  std::string erreur_;
  std::vector<std::uint8_t> octets_;
  int profondeur_ = 0;
  bool cle_octets_ = false;
  bool capture_ = false;
};

struct TableauOctets {
  std::size_t debut, fin;  // the array's "[" and the position after its "]"
  std::vector<std::uint8_t> octets;
};

bool blanc(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the top-level key "octets" opens its array, found without reading the
// values; npos when there is none.
std::size_t ouverture_octets(std::string_view corps) {
  int profondeur = 0;
  for (std::size_t i = 0; i < corps.size(); ++i) {
    char c = corps[i];
    if (c == '"') {
      std::size_t debut = i;
      // Skips strings whole, so that a bracket in a text does not change the depth; a backslash
      // takes the next character with it, so an escaped quote does not end the string.
      for (++i; i < corps.size() && corps[i] != '"'; ++i)
        if (corps[i] == '\\') ++i;
      if (profondeur == 1 && corps.substr(debut, i - debut + 1) == "\"octets\"") {
        std::size_t j = i + 1;
        while (j < corps.size() && blanc(corps[j])) ++j;
        // The colon tells a key from a value: in {"a":"octets"} the text matches but no colon
        // follows.
        if (j < corps.size() && corps[j] == ':') {
          for (++j; j < corps.size() && blanc(corps[j]);) ++j;
          if (j < corps.size() && corps[j] == '[') return j;
        }
      }
    } else if (c == '{' || c == '[') {
      ++profondeur;
    } else if (c == '}' || c == ']') {
      --profondeur;
    }
  }
  return std::string_view::npos;
}

// A document travels as one long array of byte values. Reading it through the
// general reader costs a callback per value; an array of plain integers from 0
// to 255 is read here directly. Anything else is left to the general reader,
// which reports it.
std::optional<TableauOctets> lire_octets_directement(std::string_view corps) {
  const std::size_t debut = ouverture_octets(corps);
  if (debut == std::string_view::npos) return std::nullopt;
  // The first `]` is enough: a nested array or a string before it makes the digit loop fail, and
  // the general reader takes over.
  const std::size_t fin = corps.find(']', debut);
  if (fin == std::string_view::npos) return std::nullopt;
  const std::string_view valeurs = corps.substr(debut + 1, fin - debut - 1);
  TableauOctets t{debut, fin + 1, {}};
  t.octets.reserve(static_cast<std::size_t>(std::count(valeurs.begin(), valeurs.end(), ',')) + 1);
  std::size_t i = 0;
  auto sauter_blancs = [&] {
    while (i < valeurs.size() && blanc(valeurs[i])) ++i;
  };
  sauter_blancs();
  // An empty array is a value with no bytes, not the absence of one.
  if (i == valeurs.size()) return t;
  for (;;) {
    std::size_t chiffres = 0;
    unsigned valeur = 0;
    // Stopping at four digits keeps `valeur` under 10000, so it cannot overflow, and still shows
    // that a number is too long.
    while (i < valeurs.size() && valeurs[i] >= '0' && valeurs[i] <= '9' && chiffres < 4) {
      valeur = valeur * 10 + static_cast<unsigned>(valeurs[i] - '0');
      ++i;
      ++chiffres;
    }
    // JSON forbids leading zeros: 0 is accepted, 007 is left to the general reader.
    const bool zero_en_tete = chiffres > 1 && valeurs[i - chiffres] == '0';
    if (chiffres == 0 || chiffres > 3 || zero_en_tete || valeur > 255) return std::nullopt;
    t.octets.push_back(static_cast<std::uint8_t>(valeur));
    sauter_blancs();
    if (i == valeurs.size()) return t;
    if (valeurs[i] != ',') return std::nullopt;
    ++i;
    sauter_blancs();
  }
}

}  // namespace

// The first header of that name wins, so one added later by `ajouter_entete` does not replace it.
// The view points into `entetes` and lasts only as long as that entry.
std::optional<std::string_view> trouver_entete(const Entetes& entetes, std::string_view nom) {
  for (const auto& [n, v] : entetes)
    if (n.size() == nom.size() &&
        std::equal(n.begin(), n.end(), nom.begin(),
                   [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
      return std::string_view(v);
  return std::nullopt;
}

std::optional<std::string_view> Requete::entete(std::string_view nom) const {
  return trouver_entete(entetes, nom);
}

void Requete::ajouter_entete(std::string_view nom, std::string valeur) {
  entetes.emplace_back(std::string(nom), std::move(valeur));
}

Resultat<Requete> lire_requete_json(std::string nom, std::string_view corps) {
  Requete requete;
  requete.nom = std::move(nom);
  requete.corps = Requete::Corps::Json;
  if (corps.empty()) return requete;
  // Declared outside the `if` because `corps` is made to view it and is parsed after the block.
  std::string reste;
  if (auto tableau = lire_octets_directement(corps)) {
    // The rest of the object, the array replaced by a placeholder, goes to the reader.
    reste.reserve(corps.size() - (tableau->fin - tableau->debut) + 4);
    // {"octets":[1,2],"nom":"x"} becomes {"octets":null,"nom":"x"}.
    reste.append(corps.substr(0, tableau->debut)).append("null").append(corps.substr(tableau->fin));
    requete.octets_json = std::move(tableau->octets);
    corps = reste;
  }
  json racine;
  LecteurArguments lecteur(racine, requete);
  try {
    if (!json::sax_parse(corps, &lecteur) || lecteur.is_errored()) return echec(lecteur.erreur());
  } catch (const json::exception& e) {
    return echec(e.what());
  }
  requete.arguments = std::move(racine);
  return requete;
}

Requete requete_brute(std::string nom, std::string corps) {
  Requete requete;
  requete.nom = std::move(nom);
  // With this kind `Decodeur` refuses any key, so a handler of such a request reads `brut` and the
  // headers instead.
  requete.corps = Requete::Corps::Brut;
  requete.brut = std::move(corps);
  return requete;
}

Resultat<Requete> lire_requete_octets(std::string nom, std::string_view arguments_encodes,
                                      std::string_view corps) {
  auto texte = decoder_pourcent(arguments_encodes);
  if (!texte) return echec("arguments de la requête mal encodés");
  // Copied before the move below, for the messages.
  const std::string commande = nom;
  auto requete = lire_requete_json(std::move(nom), *texte);
  if (!requete) return requete;
  // The `octets` key set below needs an object; on an array, `operator[]` with a text key would
  // throw.
  if (!requete->arguments.is_object())
    return echec("les arguments de la commande " + commande + " ne sont pas un objet");
  if (requete->arguments.contains("octets") || requete->octets_json)
    return echec("les octets de la commande " + commande + " sont envoyés deux fois");
  // The placeholder keeps the key present for the decoder, as for a JSON body.
  requete->arguments["octets"] = nullptr;
  // The body kind stays `Json`, which lets `Decodeur` read the other arguments; an empty body
  // gives an empty vector, still a value.
  requete->octets_json.emplace(corps.begin(), corps.end());
  return requete;
}

bool repond_en_octets(const Requete& requete) {
  static constexpr std::array<std::string_view, 2> kCommandes = {"lire_document_coffre", "lire_generation"};
  const auto demande = requete.entete(kEnteteReponse);
  // Both must hold: the header alone does not make another command answer in bytes. The header's
  // value is compared exactly, though its name is matched without regard to case.
  return demande && *demande == "octets" &&
         std::find(kCommandes.begin(), kCommandes.end(), requete.nom) != kCommandes.end();
}

}  // namespace orv::commandes
