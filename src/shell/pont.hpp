#pragma once
// The page's one channel to native code: every bridge request goes through
// here, once it is known to come from the program's own page, in the order the
// page sent it, to a program command or, once its permission is checked, to a
// platform command. Nothing a request does can end the program: whatever
// escapes a command becomes the request's error reply.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "commandes/contexte.hpp"
#include "commandes/repartir_commande.hpp"
#include "config/permissions.hpp"
#include "plateforme/coquille.hpp"
#include "shell/ecoutes.hpp"
#include "shell/fil_disque.hpp"
#include "shell/file_commandes.hpp"
#include "shell/menu.hpp"
#include "shell/preuve_page.hpp"
#include "shell/sequenceur.hpp"

namespace orv::shell {

// The reply to a request that does not carry the current page's proof.
inline constexpr std::string_view kRequeteEtrangere =
    "requête refusée : elle ne vient pas de la page du programme";

// What a test may replace: the pause of atomic writes, the token source and
// the dispatcher; and how the disk commands' thread hands their replies back
// to the main thread (from any thread). Without it every command runs on the
// main thread, as a test that drives the bridge step by step wants.
struct MoyensPont {
  using Repartir =
      std::function<std::optional<commandes::Reponse>(const commandes::Requete&, commandes::Contexte&)>;
  coffre::Pause pause = coffre::pause_reelle;
  PreuvePage::Tirage tirer_jeton = shell::tirer_jeton;
  Repartir repartir = commandes::repartir_commande;
  FilDisque::Poster poster = nullptr;
};

class Pont {
 public:
  using TrouverFenetre = std::function<plateforme::Fenetre*(std::string_view libelle)>;

  Pont(const config::Permissions& permissions, plateforme::Systeme& systeme, TrouverFenetre fenetre,
       Sequenceur::Programmer programmer, std::string chemin_pont, MoyensPont moyens = {});

  // A new load of the page begins: the bridge script to inject at its document
  // start, holding the load's new token.
  std::string nouvelle_page();

  void recevoir(plateforme::RequetePont requete);

  bool page_ecoute(std::string_view evenement) const { return ecoutes_.ecoute(evenement); }
  // Delivers an event to the page's listeners in the given window.
  void emettre(std::string_view libelle_fenetre, std::string_view evenement, const std::string& charge_json);

  // The menu's editing items, kept by the caller for the whole run.
  void definir_menu_edition(MenuEdition& menu) {
    contexte_.menu_dossier_ouvert = [&menu](bool ouvert) { return menu_dossier_ouvert(menu, ouvert); };
  }

 private:
  struct Demande {
    plateforme::RequetePont requete;
    std::string corps;
  };
  // A program command's outcome: its reply, sent raw when `octets`.
  struct Sortie {
    Resultat<std::string> reponse;
    bool octets = false;
  };
  void ordonner(std::shared_ptr<Demande> demande);
  void traiter(Demande& demande);
  Sortie executer(Demande& demande);
  static void envoyer(Demande& demande, Sortie sortie);
  void traiter_plateforme(Demande& demande);

  const config::Permissions& permissions_;
  TrouverFenetre fenetre_;
  std::string chemin_pont_;
  MoyensPont::Repartir repartir_;
  PreuvePage preuve_;
  commandes::Contexte contexte_;
  Ecoutes ecoutes_;
  std::set<std::filesystem::path> choisis_enregistrement_;
  Sequenceur sequenceur_;
  FileCommandes file_;
  // Last, so that it is gone (its work under way ended) before anything a
  // command reads.
  std::unique_ptr<FilDisque> fil_;
};

}  // namespace orv::shell
