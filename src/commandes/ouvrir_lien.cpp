#include <algorithm>
#include <cctype>

#include "commandes/commandes_coquille.hpp"
#include "commandes/decodeur.hpp"
#include "commandes/encodage.hpp"

namespace orv::commandes {

namespace {

// A control character (C0, DEL or, in UTF-8, C1) in an address: the opener
// would stop at a NUL and open another address than the one checked, and the
// others have no place in a link.
bool contient_controle(std::string_view url) {
  for (std::size_t i = 0; i < url.size(); ++i) {
    auto c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < url.size() && static_cast<unsigned char>(url[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(url[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

}  // namespace

bool adresse_ouvrable(std::string_view url) {
  auto deux_points = url.find(':');
  if (deux_points == std::string_view::npos) return false;
  std::string schema(url.substr(0, deux_points));
  std::transform(schema.begin(), schema.end(), schema.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (schema == "mailto" || schema == "tel") return deux_points + 1 < url.size();
  if (schema == "http" || schema == "https") return url.substr(deux_points + 1).starts_with("//");
  return false;
}

Reponse executer_ouvrir_lien(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string url = d.texte("url");
  if (d.echec()) return echec(d.erreur());
  if (contient_controle(url)) return echec("adresse refusée : elle contient un caractère de contrôle");
  // The page already keeps to these; checking again here means no other
  // scheme (file:, a program's handler…) can be started through this command.
  if (!adresse_ouvrable(url))
    return echec(
        "adresse refusée : seuls les liens web (http, https), courriel (mailto) et téléphone (tel) "
        "s'ouvrent");
  auto r = contexte.systeme.ouvrir_adresse(url);
  if (!r) return echec(r.error());
  return encoder_rien();
}

}  // namespace orv::commandes
