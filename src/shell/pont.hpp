#pragma once
// The page's one channel to native code: every bridge request goes through
// here, in the order the page sent it, to a program command or, once its
// permission is checked, to a platform command.
#include <functional>
#include <string>
#include <string_view>

#include "commandes/contexte.hpp"
#include "config/permissions.hpp"
#include "plateforme/coquille.hpp"
#include "shell/ecoutes.hpp"
#include "shell/sequenceur.hpp"

namespace orv::shell {

class Pont {
 public:
  using TrouverFenetre = std::function<plateforme::Fenetre*(std::string_view libelle)>;

  Pont(const config::Permissions& permissions, plateforme::Systeme& systeme, TrouverFenetre fenetre,
       Sequenceur::Programmer programmer, coffre::Pause pause = coffre::pause_reelle);

  void recevoir(plateforme::RequetePont requete);

  bool page_ecoute(std::string_view evenement) const { return ecoutes_.ecoute(evenement); }
  // Delivers an event to the page's listeners in the given window.
  void emettre(std::string_view libelle_fenetre, std::string_view evenement, const std::string& charge_json);

  void definir_menu_edition(MenuEdition* menu) { contexte_.menu_edition = menu; }

 private:
  void traiter(plateforme::RequetePont& requete);
  void traiter_plateforme(plateforme::RequetePont& requete);

  const config::Permissions& permissions_;
  TrouverFenetre fenetre_;
  commandes::Contexte contexte_;
  Ecoutes ecoutes_;
  Sequenceur sequenceur_;
};

}  // namespace orv::shell
