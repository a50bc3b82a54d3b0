#pragma once
#include "coffre/ecriture_atomique.hpp"
#include "plateforme/systeme.hpp"
#include "shell/menu_edition.hpp"

namespace orv::commandes {

// What the dispatcher hands to a command body besides its decoded arguments.
struct Contexte {
  plateforme::Systeme& systeme;
  shell::MenuEdition* menu_edition = nullptr;  // absent before the menu exists
  coffre::Pause pause = coffre::pause_reelle;  // between rename attempts of atomic writes
};

}  // namespace orv::commandes
