#pragma once
// The compiled-in, immutable application context: identity, the main window,
// the page's content security policy, the window icon, the embedded files and
// the platform-command permissions. There is no configuration file.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/fichiers_embarques.hpp"
#include "config/permissions.hpp"

namespace orv::config {

struct ConfigurationFenetre {
  std::string libelle;
  std::string page;
  std::string titre;
  double largeur, hauteur;
  double largeur_min, hauteur_min;
  bool maximisee;
  bool zoom_clavier;
  bool glisser_deposer;
  bool redimensionnable;
  bool decorations;
};

struct Configuration {
  std::string nom_produit;
  std::string version;
  std::string identifiant;
  std::vector<ConfigurationFenetre> fenetres;
  // Without script hashes; `politique_securite` adds them.
  std::string politique_securite_base;
  // Scheme and host of the page's origin, and the path prefix of the bridge.
  std::string schema;
  std::string hote;
  std::string chemin_pont;
};

struct InfoPaquet {
  std::string nom;
  std::string version;
};

inline constexpr int kCoteIcone = 32;

struct AppContext {
  Configuration configuration;
  InfoPaquet paquet;
  std::span<const std::uint8_t> icone_rgba;  // 32 × 32 × 4 bytes, rows from the top
  const TableFichiers* fichiers;
  const Permissions* permissions;
};

// Assembles literal values only; cannot fail.
AppContext construire_contexte();

// The policy sent with every page: the base directives with the script hashes
// appended to script-src.
std::string politique_securite(const AppContext& contexte);

std::string origine(const Configuration& c);

}  // namespace orv::config
