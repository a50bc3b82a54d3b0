#pragma once
// The two small files that make the vault recognisable on disk: the marker of
// a record folder and the notice in the vault root. Both writes are best
// effort and never make a command fail.
#include <filesystem>
#include <string>
#include <string_view>

namespace orv::coffre {

inline constexpr std::string_view kNomMarqueurCoffre = ".coffre-dossier.json";
inline constexpr std::string_view kNomAvertissement = "\u26A0 IMPORTANT - ne pas supprimer.txt";
// 425 bytes, CRLF line ends.
extern const std::string_view kTexteAvertissement;

// The key as a JSON string body: tab, line feed and carriage return become
// spaces, " and \ are escaped, other control characters are dropped.
std::string echapper_marqueur(std::string_view cle);

// The marker's exact text for a folder key as received.
std::string texte_marqueur_coffre(std::string_view cle);

// Writes the marker into the record folder, atomically, unless it already
// holds exactly that text. Never follows a link standing at the marker's name.
void marquer_coffre_dossier(const std::filesystem::path& dossier, std::string_view cle);

// Writes the notice into the vault root, atomically, when nothing stands at
// its name or when the file there is a notice cut short (empty included).
void ecrire_avertissement(const std::filesystem::path& racine);

}  // namespace orv::coffre
