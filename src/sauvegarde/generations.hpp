#pragma once
// The dated archives of a backup folder ("<nom>__<id>__<stamp>.zip"): their
// recognition, listing, reading and pruning.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/resultat.hpp"

namespace orv::sauvegarde {

inline constexpr std::uint64_t kTailleMaxGeneration = 209'715'200;  // 200 MiB

struct Generation {
  std::string fichier;
  std::string id;
  std::string nom;
  std::string stamp;  // AAAA-MM-JJ_HHhMMmSS, values not checked
  std::uint64_t octets = 0;
};

enum class Extension { ZipOuZIP, ToutesCasses };

// The generation a file name stands for (size left at 0), or no value. The
// head before "__<stamp>" is split at its first "__" into `nom` (may be empty)
// and `id` (never empty).
std::optional<Generation> reconnaitre_generation(std::string_view fichier,
                                                 Extension extension = Extension::ZipOuZIP);

// The folder's generations, greatest stamp first (equal stamps in folder
// order); empty when `dossier` is not a folder (the empty text included). In
// the three commands a `dossier` that is relative, holds a NUL byte or is
// longer than the file system allows is refused, and so is a `fichier` over
// 255 bytes.
Resultat<std::vector<Generation>> lister_generations(const std::string& dossier);

// The bytes of the cleaned `fichier` inside `dossier`, at most 200 MiB.
Resultat<std::vector<std::uint8_t>> lire_generation(const std::string& dossier, std::string_view fichier);

// Removes the older archives of the record whose id part `prefixe` names
// ("__<id>__"), keeping the `garder_recentes` newest and the newest of each of
// the `garder_jours` latest days; gives the number removed. Only files that
// are generations of exactly that id are ever candidates.
Resultat<std::uint64_t> elaguer_generations(const std::string& dossier, std::string_view prefixe,
                                            std::uint64_t garder_recentes, std::uint64_t garder_jours);

}  // namespace orv::sauvegarde
