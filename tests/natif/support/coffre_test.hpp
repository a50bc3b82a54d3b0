#pragma once
// A vault under a temporary Documents folder, for the vault bodies' tests.
#include <cstdint>
#include <span>
#include <string>

#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::test {

struct CoffreTemporaire {
  DossierTemporaire d;
  SystemeFactice systeme;

  CoffreTemporaire() {
    std::filesystem::create_directory(d / "Documents");
    systeme.dossiers[plateforme::DossierConnu::Documents] = d / "Documents";
  }
  // The default vault root under Documents.
  std::filesystem::path racine() const { return d / "Documents" / "ORV Lumesse" / "documents"; }
};

inline std::span<const std::uint8_t> octets_de(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace orv::test
