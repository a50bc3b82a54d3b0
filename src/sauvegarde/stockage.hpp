#pragma once
// The records store: the interface's storage keys, one file per key in a
// folder of the program's own under the roaming application-data folder,
// each value kept as the text the interface sent. The only limit is the disk.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::sauvegarde {

inline constexpr std::string_view kDossierStockage = "ORV Lumesse - stockage";

// The store's folder, created (the user's alone) when missing.
Resultat<std::filesystem::path> dossier_stockage(const plateforme::Systeme& systeme);

struct StockageLu {
  std::vector<std::pair<std::string, std::string>> cles;  // sorted by key
  std::vector<std::string> illisibles;                    // keys whose file cannot be read as text
};

// Every stored key, or only those that begin with one of `prefixes` when
// given. A file that cannot be read or is not UTF-8 is listed, never fatal;
// a file whose name is not a key's is not looked at.
Resultat<StockageLu> lire_stockage(const plateforme::Systeme& systeme,
                                   const std::optional<std::vector<std::string>>& prefixes);

// A key and its new text; no text removes the key.
using EcritureStockage = std::pair<std::string_view, std::optional<std::string_view>>;

// Applies the changes in the order given, each with the atomic write (files
// 0600), and gives their number. Every key is checked before anything is
// written; the first write that fails ends the call with a text naming its
// key, and the changes applied before it stay.
Resultat<std::uint64_t> ecrire_stockage(const plateforme::Systeme& systeme,
                                        std::span<const EcritureStockage> ecritures,
                                        const coffre::Pause& pause = coffre::pause_reelle);

}  // namespace orv::sauvegarde
