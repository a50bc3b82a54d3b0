#pragma once
// Reply encodings: each result kind of a command body becomes JSON text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace orv::commandes {

std::string encoder_rien();
std::string encoder_texte(const std::string& texte);
std::string encoder_texte_optionnel(const std::optional<std::string>& texte);
std::string encoder_booleen(bool valeur);
std::string encoder_compte(std::uint64_t valeur);
std::string encoder_textes(const std::vector<std::string>& textes);
// [0,16,255]: written straight as text, never one JSON node per byte.
std::string encoder_octets(std::span<const std::uint8_t> octets);

}  // namespace orv::commandes
