/*
 * Passes the `ouvert` flag to the menu switch held by the context and answers `null` once it
 * succeeds.
 */
#include "commandes/commandes_coquille.hpp"
#include "commandes/decodeur.hpp"
#include "commandes/encodage.hpp"

namespace orv::commandes {

Reponse executer_menu_dossier_ouvert(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  bool ouvert = d.booleen("ouvert");
  if (d.echec()) return echec(d.erreur());
  // Calling an empty `std::function` would throw `std::bad_function_call`.
  if (!contexte.menu_dossier_ouvert) return echec("le menu n'est pas encore prêt");
  if (auto r = contexte.menu_dossier_ouvert(ouvert); !r) return echec(r.error());
  return encoder_rien();
}

}  // namespace orv::commandes
