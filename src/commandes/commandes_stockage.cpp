#include "commandes/commandes_stockage.hpp"

#include "commandes/adaptateur.hpp"
#include "commandes/decodeur.hpp"
#include "sauvegarde/stockage.hpp"

namespace orv::commandes {

namespace {

// {"cles":{key:text,…},"illisibles":[key,…]}, written as it goes: the whole
// store may be tens of megabytes, never held twice as a JSON tree.
std::string encoder_stockage(const sauvegarde::StockageLu& lu) {
  std::size_t taille = 32;
  for (const auto& [cle, texte] : lu.cles) taille += cle.size() + texte.size() + 8;
  std::string r;
  r.reserve(taille + taille / 8);
  r += "{\"cles\":{";
  bool premier = true;
  for (const auto& [cle, texte] : lu.cles) {
    if (!premier) r.push_back(',');
    premier = false;
    r += encoder_texte(cle);
    r.push_back(':');
    r += encoder_texte(texte);
  }
  r += "},\"illisibles\":";
  r += encoder_textes(lu.illisibles);
  r.push_back('}');
  return r;
}

}  // namespace

Reponse executer_lire_stockage(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  auto prefixes = d.textes_optionnels("prefixes");
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::lire_stockage(contexte.systeme, prefixes), encoder_stockage);
}

// The changes go to disk in the order of their keys' bytes: the members of a
// JSON object come with no order of their own.
Reponse executer_ecrire_stockage(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  auto ecritures = d.table_textes("ecritures");
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::ecrire_stockage(contexte.systeme, ecritures, contexte.pause),
                  [](std::uint64_t n) { return "{\"ecrites\":" + encoder_compte(n) + "}"; });
}

}  // namespace orv::commandes
