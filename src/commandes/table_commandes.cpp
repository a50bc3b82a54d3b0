/*
 * Maps each command name to the function that runs it and hands the table out as a read-only span.
 * The rows carry no logic: looking up a name and honouring the thread are left to whoever reads
 * the span. Five rows ask for Fil::Principal; the others omit the third value and so take the
 * default that Commande gives it. A new command needs a row here and its function declared in one
 * of the included headers.
 */
#include "commandes/commandes_coffre.hpp"
#include "commandes/commandes_coquille.hpp"
#include "commandes/commandes_sauvegarde.hpp"
#include "commandes/commandes_stockage.hpp"
#include "commandes/repartir_commande.hpp"

namespace orv::commandes {

namespace {

// The program's commands; the names are compared exactly (case included).
constexpr Commande kCommandes[] = {
    {"ouvrir_lien", executer_ouvrir_lien, Fil::Principal},
    {"chemin_coffre", executer_chemin_coffre},
    {"ouvrir_coffre", executer_ouvrir_coffre, Fil::Principal},
    {"lire_stockage", executer_lire_stockage},
    {"ecrire_fichier", executer_ecrire_fichier},
    {"dossier_existe", executer_dossier_existe},
    {"ouvrir_document", executer_ouvrir_document, Fil::Principal},
    {"ecrire_stockage", executer_ecrire_stockage},
    {"lire_generation", executer_lire_generation},
    {"renommer_coffre", executer_renommer_coffre},
    {"importer_document", executer_importer_document},
    {"retrouver_coffres", executer_retrouver_coffres},
    {"corbeille_document", executer_corbeille_document, Fil::Principal},
    {"lister_generations", executer_lister_generations},
    {"elaguer_generations", executer_elaguer_generations},
    {"lire_espace_durable", executer_lire_espace_durable},
    {"menu_dossier_ouvert", executer_menu_dossier_ouvert, Fil::Principal},
    {"lire_document_coffre", executer_lire_document_coffre},
    {"migrer_coffre_par_id", executer_migrer_coffre_par_id},
    {"retrouver_sauvegardes", executer_retrouver_sauvegardes},
    {"ecrire_espace_durable", executer_ecrire_espace_durable},
    {"ecrire_document_coffre", executer_ecrire_document_coffre},
    {"lister_documents_coffre", executer_lister_documents_coffre},
    {"copier_document_sauvegarde", executer_copier_document_sauvegarde},
    {"marquer_dossier_sauvegarde", executer_marquer_dossier_sauvegarde},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and callers may
// keep it without copying.
std::span<const Commande> table_commandes() {
  // The span takes its length from the array, so adding a row needs no count updated.
  return kCommandes;
}

}  // namespace orv::commandes
