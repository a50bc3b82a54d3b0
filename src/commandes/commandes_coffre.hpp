/*
 * Gives the vault's command handlers the one signature of `Execution` in repartir_commande.hpp, so
 * that each can sit in a `Commande` row and be called through its pointer. Each takes the request
 * read-only and the context by mutable reference, and answers with a `Reponse`. A parameter
 * changed here must change in `Execution` too.
 */
#pragma once
// Adapters of the documents vault's commands: decode, run the body, encode.
#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

Reponse executer_chemin_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_ouvrir_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_ouvrir_document(const Requete& requete, Contexte& contexte);
Reponse executer_renommer_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_importer_document(const Requete& requete, Contexte& contexte);
Reponse executer_corbeille_document(const Requete& requete, Contexte& contexte);
Reponse executer_lire_document_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_migrer_coffre_par_id(const Requete& requete, Contexte& contexte);
Reponse executer_ecrire_document_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_lister_documents_coffre(const Requete& requete, Contexte& contexte);
Reponse executer_copier_document_sauvegarde(const Requete& requete, Contexte& contexte);

}  // namespace orv::commandes
