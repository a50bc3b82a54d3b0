#include "shell/allocateur.hpp"

#include <malloc.h>

#include <cstdlib>
#include <string_view>

namespace orv::shell {

namespace {
constexpr std::string_view kVariable = "GLIBC_TUNABLES";
constexpr std::string_view kReglageSeuil = "glibc.malloc.mmap_threshold=";
}  // namespace

std::optional<std::string> reglages_allocateur(const char* existants) {
  std::string tous = existants ? existants : "";
  if (tous.find(kReglageSeuil) != std::string::npos) return std::nullopt;
  if (!tous.empty()) tous.push_back(':');
  return tous.append(kReglageSeuil).append(std::to_string(kSeuilBlocsApartPage));
}

void fixer_seuils_allocateur() {
  // Called at start, before any other thread reads the environment.
  const std::string variable(kVariable);
  auto reglages = reglages_allocateur(std::getenv(variable.c_str()));
  if (!reglages) return;
  // Setting the thresholds at all is what stops them from moving.
  mallopt(M_MMAP_THRESHOLD, kSeuilBlocsApartCoquille);
  mallopt(M_TRIM_THRESHOLD, kSeuilRestitutionCoquille);
  setenv(variable.c_str(), reglages->c_str(), 1);
}

}  // namespace orv::shell
