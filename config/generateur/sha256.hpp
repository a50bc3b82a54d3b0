/*
 * Both functions read a borrowed byte view and hand back a result they own.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace orv::generateur {

std::array<std::uint8_t, 32> sha256(std::span<const std::uint8_t> donnees);
std::string base64(std::span<const std::uint8_t> donnees);

}  // namespace orv::generateur
