#include "shell/preuve_page.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace orv::shell {

namespace {

// Compares without stopping at the first difference, so the time taken tells
// nothing about how much of a guess was right.
bool egaux(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.empty()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return difference == 0;
}

}  // namespace

std::string tirer_jeton() {
  std::array<std::uint8_t, 32> octets{};
  std::size_t lus = 0;
  while (lus < octets.size()) {
    ssize_t n = ::getrandom(octets.data() + lus, octets.size() - lus, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      // No token without the system's randomness: an empty one, which
      // nothing is ever recognised by, rather than one that could be guessed.
      return {};
    }
    lus += static_cast<std::size_t>(n);
  }
  static constexpr char kHexa[] = "0123456789abcdef";
  std::string jeton;
  for (std::uint8_t o : octets) {
    jeton.push_back(kHexa[o >> 4]);
    jeton.push_back(kHexa[o & 15]);
  }
  return jeton;
}

std::string PreuvePage::nouvelle_page() {
  if (!courant_.empty()) precedent_ = std::move(courant_);
  courant_ = tirer_();
  return courant_;
}

bool PreuvePage::reconnaitre(std::string_view jeton) {
  if (egaux(jeton, courant_)) {
    precedent_.clear();  // the new load is in place: the old page is gone
    return true;
  }
  return egaux(jeton, precedent_);
}

}  // namespace orv::shell
