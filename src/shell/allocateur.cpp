#include "shell/allocateur.hpp"

#include <malloc.h>

#include <cstdlib>
#include <string_view>

namespace orv::shell {

namespace {
// The allocator's own default: blocks from 128 KiB up are mapped apart and go back
// to the system as soon as they are freed.
constexpr int kSeuilBlocsApart = 128 * 1024;
constexpr std::string_view kVariable = "GLIBC_TUNABLES";
constexpr std::string_view kReglage = "glibc.malloc.mmap_threshold=";
}  // namespace

std::optional<std::string> reglages_allocateur(const char* existants) {
  std::string tous = existants ? existants : "";
  if (tous.find(kReglage) != std::string::npos) return std::nullopt;
  if (!tous.empty()) tous.push_back(':');
  return tous.append(kReglage).append(std::to_string(kSeuilBlocsApart));
}

void fixer_seuils_allocateur() {
  // Setting the threshold at all is what stops it from moving.
  mallopt(M_MMAP_THRESHOLD, kSeuilBlocsApart);
  // Called at start, before any other thread reads the environment.
  const std::string variable(kVariable);
  if (auto reglages = reglages_allocateur(std::getenv(variable.c_str())))
    setenv(variable.c_str(), reglages->c_str(), 1);
}

}  // namespace orv::shell
