#pragma once
// Moving a record's folder onto another key, merging when both exist, and
// finding a record's folder again by its identifier or former label.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::coffre {

inline constexpr const char* kFusionParLien =
    "fusion refusée : l'un des deux dossiers est un lien symbolique";

// Moves `source` onto `cible` in one move when nothing stands at `cible`,
// else moves its entries in, one by one, without ever replacing a file. Only
// the first move and the creation of the target report errors; entries that
// cannot be moved stay in the source. Links met inside are moved as links and
// never entered, so no merge leaves the two folders or loops; a source or
// target that is itself a link is never merged through.
Resultat<void> fusionner_dossier(const std::filesystem::path& source, const std::filesystem::path& cible);

// Merges the record folder of `ancien` into that of `nouveau`. A blank key
// does nothing: its record folder would be the vault root itself.
Resultat<void> renommer_coffre(const plateforme::Systeme& systeme, std::string_view ancien,
                               std::string_view nouveau, const std::optional<std::string>& racine);

// Merges into the folder of `cle_cible` the first other folder of the root
// whose name ends with "__" and the cleaned `id`, or else the folder named
// after the former label.
Resultat<void> migrer_coffre_par_id(const plateforme::Systeme& systeme, std::string_view id,
                                    std::string_view cle_cible,
                                    const std::optional<std::string>& ancien_libelle,
                                    const std::optional<std::string>& racine);

}  // namespace orv::coffre
