/*
 * Turns a request into a call on the `sauvegarde` functions and the result into a reply. Handlers
 * that take arguments read all of them through a local `Decodeur`, then test `echec()` once before
 * any work starts. A result goes through `repondre`, with an encoder where there is a value to
 * send, except for the two plain lists, which are encoded directly.
 */
#include "commandes/commandes_sauvegarde.hpp"

#include "commandes/adaptateur.hpp"
#include "commandes/decodeur.hpp"
#include "sauvegarde/decouverte.hpp"
#include "sauvegarde/dossier_sauvegarde.hpp"
#include "sauvegarde/espace_durable.hpp"
#include "sauvegarde/generations.hpp"

namespace orv::commandes {

Reponse executer_dossier_existe(const Requete& requete, Contexte&) {
  Decodeur d(requete);
  std::string chemin = d.texte("chemin");
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::dossier_existe(chemin), encoder_booleen);
}

Reponse executer_lire_generation(const Requete& requete, Contexte&) {
  Decodeur d(requete);
  std::string dossier = d.texte("dossier");
  std::string fichier = d.texte("fichier");
  if (d.echec()) return echec(d.erreur());
  // The lambda needs the request because its headers decide between raw bytes and a JSON array of
  // numbers.
  return repondre(
      sauvegarde::lire_generation(dossier, fichier),
      [&](const std::vector<std::uint8_t>& octets) { return encoder_octets_pour(requete, octets); });
}

Reponse executer_retrouver_coffres(const Requete&, Contexte& contexte) {
  return encoder_textes(sauvegarde::retrouver_coffres(contexte.systeme));
}

Reponse executer_lister_generations(const Requete& requete, Contexte&) {
  Decodeur d(requete);
  std::string dossier = d.texte("dossier");
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::lister_generations(dossier), encoder_generations);
}

Reponse executer_elaguer_generations(const Requete& requete, Contexte&) {
  Decodeur d(requete);
  std::string dossier = d.texte("dossier");
  std::string prefixe = d.texte("prefixe");
  std::uint64_t garder_recentes = d.compte("garderRecentes");
  std::uint64_t garder_jours = d.compte("garderJours");
  // A failed read leaves its argument empty or 0, so going on would prune with an empty prefix or
  // counts of 0; -1 for `garderRecentes`, for instance, stops here.
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::elaguer_generations(dossier, prefixe, garder_recentes, garder_jours),
                  encoder_compte);
}

Reponse executer_lire_espace_durable(const Requete&, Contexte& contexte) {
  // An absent text becomes JSON `null`, distinct from an empty text, which becomes a pair of
  // quotes.
  return repondre(sauvegarde::lire_espace_durable(contexte.systeme), encoder_texte_optionnel);
}

Reponse executer_retrouver_sauvegardes(const Requete&, Contexte& contexte) {
  return encoder_textes(sauvegarde::retrouver_sauvegardes(contexte.systeme));
}

Reponse executer_ecrire_espace_durable(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string contenu = d.texte("contenu");
  // Without this stop a missing `contenu` would be written as an empty text.
  if (d.echec()) return echec(d.erreur());
  return repondre(sauvegarde::ecrire_espace_durable(contexte.systeme, contenu, contexte.pause));
}

Reponse executer_marquer_dossier_sauvegarde(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string chemin = d.texte("chemin");
  if (d.echec()) return echec(d.erreur());
  // The clock is the platform's, so that a test can age the temporary files.
  return repondre(sauvegarde::marquer_dossier_sauvegarde(chemin, contexte.systeme.maintenant()));
}

}  // namespace orv::commandes
