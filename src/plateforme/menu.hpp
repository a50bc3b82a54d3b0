#pragma once
// Menu description handed to the shell, and handles to its identified items.
#include <memory>
#include <string>
#include <vector>

#include "commun/resultat.hpp"

namespace orv::plateforme {

// An item as it sits in the menu bar; changing it through the handle changes the menu.
class ElementMenu {
 public:
  virtual ~ElementMenu() = default;
  virtual Resultat<void> activer(bool actif) = 0;
  virtual bool actif() const = 0;
};

enum class Predefini { Quitter, Couper, Copier, Coller, ToutSelectionner };

struct EntreeMenu {
  enum class Genre { Identifie, Predefini, Separateur };
  Genre genre = Genre::Identifie;
  std::string texte;
  std::string identifiant;  // identified items only
  bool actif = true;
  Predefini predefini = Predefini::Quitter;
};

struct SousMenu {
  std::string texte;
  std::vector<EntreeMenu> entrees;
};

using BarreMenu = std::vector<SousMenu>;

}  // namespace orv::plateforme
