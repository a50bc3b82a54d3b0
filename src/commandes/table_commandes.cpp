#include "commandes/commandes_coquille.hpp"
#include "commandes/repartir_commande.hpp"

namespace orv::commandes {

namespace {

// The program's commands; the names are compared exactly (case included).
constexpr Commande kCommandes[] = {
    {"ouvrir_lien", executer_ouvrir_lien},
    {"ecrire_fichier", executer_ecrire_fichier},
    {"menu_dossier_ouvert", executer_menu_dossier_ouvert},
};

}  // namespace

std::span<const Commande> table_commandes() {
  return kCommandes;
}

}  // namespace orv::commandes
