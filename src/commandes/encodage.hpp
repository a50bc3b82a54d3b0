#pragma once
// Reply encodings: each result kind of a command body becomes JSON text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "coffre/documents.hpp"
#include "commandes/requete.hpp"
#include "sauvegarde/generations.hpp"

namespace orv::commandes {

std::string encoder_rien();
std::string encoder_texte(const std::string& texte);
std::string encoder_texte_optionnel(const std::optional<std::string>& texte);
std::string encoder_booleen(bool valeur);
std::string encoder_compte(std::uint64_t valeur);
std::string encoder_textes(const std::vector<std::string>& textes);
// [0,16,255]: written straight as text, never one JSON node per byte.
std::string encoder_octets(std::span<const std::uint8_t> octets);
// The bytes as the request asks them: raw when `repond_en_octets`, else as above.
std::string encoder_octets_pour(const Requete& requete, std::span<const std::uint8_t> octets);
// [{"fichier":…,"id":…,"nom":…,"stamp":…,"octets":N},…], keys in that order.
std::string encoder_generations(const std::vector<sauvegarde::Generation>& generations);
// {"taille":N,"empreinte":N,"fichier":…|null,"erreur":…}: "fichier" null when the copy failed.
std::string encoder_piece_sauvegardee(const coffre::PieceSauvegardee& piece);

}  // namespace orv::commandes
