#pragma once
// The durable mirror: one file in the roaming application-data folder holding
// the interface's mirrored storage keys, moved as text, never parsed here.
#include <optional>
#include <string>
#include <string_view>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::sauvegarde {

inline constexpr std::string_view kDossierEspaceLocal = "ORV Lumesse - sauvegarde locale";
inline constexpr std::string_view kFichierEspaceLocal = "espace-local.json";

// The mirror file's path; creates its folder.
Resultat<std::filesystem::path> chemin_espace_local(const plateforme::Systeme& systeme);

// The file's whole text, or no value when there is no file. A file that is
// not UTF-8 is an error and is left as it is.
Resultat<std::optional<std::string>> lire_espace_durable(const plateforme::Systeme& systeme);

// Replaces the file with `contenu` atomically. An existing mirror that does
// not even look like a JSON object (or cannot be read to tell) is first moved
// aside as "espace-local-illisible-<local date and time>.json", so that no
// write ever destroys a mirror the interface could not read.
Resultat<void> ecrire_espace_durable(const plateforme::Systeme& systeme, std::string_view contenu,
                                     const coffre::Pause& pause = coffre::pause_reelle);

// A cheap test of shape: valid UTF-8 whose first and last non-blank characters are { and }.
bool ressemble_a_un_objet_json(std::string_view texte);

// "AAAA-MM-JJ_HHhMMmSS" in local time.
std::string horodatage_local(std::chrono::system_clock::time_point moment);

}  // namespace orv::sauvegarde
