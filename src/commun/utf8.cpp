/*
 * Checks and repairs UTF-8 by walking the bytes one sequence at a time. Both public functions rely
 * on the same decoder and differ in what they do when it returns 0.
 */
#include "commun/utf8.hpp"

#include <cstdint>

namespace orv {

namespace {

// Length of the valid UTF-8 sequence starting at `p`, or 0 when none starts there.
int longueur_sequence(const std::uint8_t* p, const std::uint8_t* fin) {
  std::uint8_t c = *p;
  if (c < 0x80) return 1;
  int suite;
  std::uint32_t point;
  if ((c & 0xE0) == 0xC0) {
    suite = 1;
    point = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    suite = 2;
    point = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    suite = 3;
    point = c & 0x07;
  } else {
    return 0;
  }
  // Checked before any read past the lead byte: with 2 bytes left, a three-byte sequence (suite 2)
  // is refused.
  if (fin - p <= suite) return 0;
  for (int i = 1; i <= suite; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    point = (point << 6) | (p[i] & 0x3F);
  }
  static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // kMinimum is indexed by suite and refuses overlong forms: C0 80 decodes to 0, below 0x80.
  if (point < kMinimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return suite + 1;
}

}  // namespace

bool est_utf8_valide(std::string_view octets) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(octets.data());
  const auto* fin = p + octets.size();
  while (p < fin) {
    int n = longueur_sequence(p, fin);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

std::string remplacer_utf8_invalide(std::string_view octets) {
  std::string r;
  r.reserve(octets.size());
  const auto* debut = reinterpret_cast<const std::uint8_t*>(octets.data());
  const auto* p = debut;
  const auto* fin = p + octets.size();
  while (p < fin) {
    int n = longueur_sequence(p, fin);
    if (n == 0) {
      r += "\xEF\xBF\xBD";
      // Advances one byte only, so E2 41 gives U+FFFD and then the intact A.
      ++p;
    } else {
      r.append(octets.substr(p - debut, n));
      p += n;
    }
  }
  return r;
}

}  // namespace orv
