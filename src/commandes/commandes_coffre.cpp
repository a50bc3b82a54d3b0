/*
 * Runs the vault commands: each function reads its named arguments from the request, stops with
 * the decoder's error if any reading failed, then hands the values to the vault code. The decoder
 * is asked for its error once, after the last reading, so an argument added to a command must be
 * read before that check. repondre turns the outcome into the reply, the error text on failure or
 * the encoded value on success.
 */
#include "commandes/commandes_coffre.hpp"

#include "coffre/documents.hpp"
#include "coffre/fusion.hpp"
#include "commandes/adaptateur.hpp"
#include "commandes/decodeur.hpp"

namespace orv::commandes {

Reponse executer_chemin_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  // The encoder is called only on success; an error becomes the reply without reaching it.
  return repondre(coffre::chemin_coffre(contexte.systeme, sous_dossier, racine), encoder_texte);
}

Reponse executer_ouvrir_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  // With no encoder, the overload for Resultat<void> is chosen, and success is answered by
  // encoder_rien.
  return repondre(coffre::ouvrir_coffre(contexte.systeme, sous_dossier, racine));
}

Reponse executer_ouvrir_document(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom = d.texte("nom");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::ouvrir_document(contexte.systeme, sous_dossier, nom, racine));
}

Reponse executer_renommer_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string ancien = d.texte("ancien");
  std::string nouveau = d.texte("nouveau");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  // A blank old or new key is answered as a success although nothing has moved, because
  // renommer_coffre returns early for it.
  return repondre(coffre::renommer_coffre(contexte.systeme, ancien, nouveau, racine));
}

Reponse executer_importer_document(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string source = d.texte("source");
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom_cible = d.texte("nomCible");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::importer_document(contexte.systeme, source, sous_dossier, nom_cible, racine),
                  encoder_texte);
}

Reponse executer_corbeille_document(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom = d.texte("nom");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::corbeille_document(contexte.systeme, sous_dossier, nom, racine));
}

Reponse executer_lire_document_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom = d.texte("nom");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  // The encoder for bytes needs the request as well, but repondre passes on only the value, hence
  // the lambda. Its capture by reference holds because repondre calls it before this function
  // returns.
  return repondre(
      coffre::lire_document_coffre(contexte.systeme, sous_dossier, nom, racine),
      [&](const std::vector<std::uint8_t>& octets) { return encoder_octets_pour(requete, octets); });
}

Reponse executer_migrer_coffre_par_id(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string id = d.texte("id");
  std::string cle_cible = d.texte("cleCible");
  // When the former label is absent, only the search by identifier is made; finding no folder that
  // way is still a success.
  auto ancien_libelle = d.texte_optionnel("ancienLibelle");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::migrer_coffre_par_id(contexte.systeme, id, cle_cible, ancien_libelle, racine));
}

Reponse executer_ecrire_document_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom = d.texte("nom");
  // Held by reference so that a document's bytes are not copied here; the decoder, declared first,
  // lives until the reply is built.
  const std::vector<std::uint8_t>& octets = d.octets("octets");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  // The pause comes from the context instead of being fixed here, so whoever sets up the context
  // decides how a wait is done.
  return repondre(
      coffre::ecrire_document_coffre(contexte.systeme, sous_dossier, nom, octets, racine, contexte.pause),
      encoder_texte);
}

Reponse executer_lister_documents_coffre(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  auto racine = d.texte_optionnel("racine");
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::lister_documents_coffre(contexte.systeme, sous_dossier, racine), encoder_textes);
}

Reponse executer_copier_document_sauvegarde(const Requete& requete, Contexte& contexte) {
  Decodeur d(requete);
  std::string sous_dossier = d.texte("sousDossier");
  std::string nom = d.texte("nom");
  auto racine = d.texte_optionnel("racine");
  std::string racine_sauvegarde = d.texte("racineSauvegarde");
  auto fichier_precedent = d.texte_optionnel("fichierPrecedent");
  std::optional<coffre::PiecePrecedente> precedente;
  // The size and fingerprint are read only when a previous file is named, so a first backup can
  // leave them out. These readings still come before the error check below, which therefore covers
  // them too.
  if (fichier_precedent) {
    std::uint64_t taille = d.compte("taillePrecedente");
    // Kept at 64 bits until it has been compared: the cast alone would turn 4294967296 into 0,
    // which a real document's fingerprint could equal. With that value precedente stays empty and
    // the copy goes ahead as if no previous file had been named, while 4294967295 is still
    // accepted.
    std::uint64_t empreinte = d.compte("empreintePrecedente");
    // A fingerprint no CRC-32 can have matches no document.
    if (empreinte <= 0xffffffffu)
      precedente = coffre::PiecePrecedente{std::move(*fichier_precedent), taille,
                                           static_cast<std::uint32_t>(empreinte)};
  }
  if (d.echec()) return echec(d.erreur());
  return repondre(coffre::copier_document_sauvegarde(contexte.systeme, sous_dossier, nom, racine,
                                                     racine_sauvegarde, precedente, contexte.pause),
                  encoder_piece_sauvegardee);
}

}  // namespace orv::commandes
