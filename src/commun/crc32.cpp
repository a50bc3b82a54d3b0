/*
 * Computes a CRC-32 eight bytes at a time from tables built at compile time, then finishes the
 * remainder byte by byte.
 */
#include "commun/crc32.hpp"

#include <array>

namespace orv {

namespace {

// Eight tables: table k gives the CRC of a byte followed by k zero bytes, so
// eight bytes fold in per step.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables construire_tables() {
  Tables t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  // Each table extends the previous one by a zero byte, so table k - 1 must be filled before table
  // k.
  for (std::size_t k = 1; k < 8; ++k)
    for (std::size_t n = 0; n < 256; ++n) t[k][n] = t[0][t[k - 1][n] & 0xff] ^ (t[k - 1][n] >> 8);
  return t;
}

constexpr Tables kTables = construire_tables();

// Shifts give the same value whatever the machine's byte order, and need no alignment.
std::uint32_t petit_boutiste(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> octets) {
  std::uint32_t crc = 0xffffffffu;
  const std::uint8_t* p = octets.data();
  std::size_t n = octets.size();
  for (; n >= 8; n -= 8, p += 8) {
    // Only the first four bytes meet the running CRC, which is 32 bits wide; the first byte has
    // seven after it, hence table 7.
    const std::uint32_t a = crc ^ petit_boutiste(p);
    const std::uint32_t b = petit_boutiste(p + 4);
    crc = kTables[7][a & 0xff] ^ kTables[6][(a >> 8) & 0xff] ^ kTables[5][(a >> 16) & 0xff] ^
          kTables[4][a >> 24] ^ kTables[3][b & 0xff] ^ kTables[2][(b >> 8) & 0xff] ^
          kTables[1][(b >> 16) & 0xff] ^ kTables[0][b >> 24];
  }
  // For 20 bytes, two rounds of eight leave four here; empty input skips both loops and gives 0.
  for (; n > 0; --n, ++p) crc = kTables[0][(crc ^ *p) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

}  // namespace orv
