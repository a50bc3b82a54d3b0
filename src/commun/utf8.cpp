#include "commun/utf8.hpp"

#include <cstdint>

namespace orv {

bool est_utf8_valide(std::string_view octets) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(octets.data());
  const auto* fin = p + octets.size();
  while (p < fin) {
    std::uint8_t c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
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
      return false;
    }
    if (fin - p <= suite) return false;
    for (int i = 1; i <= suite; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      point = (point << 6) | (p[i] & 0x3F);
    }
    static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (point < kMinimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    p += suite + 1;
  }
  return true;
}

}  // namespace orv
