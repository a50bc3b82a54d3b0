#pragma once
#include <functional>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::commandes {

// Switches the menu's editing items together, for a folder open or closed.
// The shell owns the menu and hands this in; the commands know nothing more of it.
using BasculerMenuEdition = std::function<Resultat<void>(bool ouvert)>;

// What the dispatcher hands to a command body besides its decoded arguments.
struct Contexte {
  plateforme::Systeme& systeme;
  BasculerMenuEdition menu_dossier_ouvert = nullptr;  // absent before the menu exists
  coffre::Pause pause = coffre::pause_reelle;         // between rename attempts of atomic writes
};

}  // namespace orv::commandes
