#pragma once
// The CRC-32 of ZIP (IEEE 802.3, reflected, initial and final value all ones):
// the fingerprint the interface gives documents in its archives' manifests.
#include <cstdint>
#include <span>

namespace orv {

std::uint32_t crc32(std::span<const std::uint8_t> octets);

}  // namespace orv
