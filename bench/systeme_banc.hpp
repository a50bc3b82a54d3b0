#pragma once
// What the native benchmarks share: a platform whose known folders the
// benchmark sets, the stop on a failed step and the work folder.
#include <stdlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "plateforme/systeme.hpp"

namespace banc {

class SystemeBanc : public orv::plateforme::Systeme {
 public:
  std::map<orv::plateforme::DossierConnu, std::filesystem::path> dossiers;
  orv::Resultat<std::filesystem::path> dossier_connu(orv::plateforme::DossierConnu d) const override {
    auto it = dossiers.find(d);
    if (it == dossiers.end()) return orv::echec(orv::plateforme::kCheminInconnu);
    return it->second;
  }
  orv::Resultat<void> ouvrir_adresse(const std::string&) override { return {}; }
  orv::Resultat<void> ouvrir_chemin(const std::filesystem::path&) override { return {}; }
  orv::Resultat<void> mettre_a_la_corbeille(const std::filesystem::path&) override { return {}; }
  std::chrono::system_clock::time_point maintenant() const override {
    return std::chrono::system_clock::now();
  }
};

inline void exiger(bool ok, const char* quoi) {
  if (!ok) {
    std::fprintf(stderr, "échec : %s\n", quoi);
    std::exit(1);
  }
}

// The folder named on the command line (created), or a new one under the
// system's temporary folder named after `prefixe`.
inline std::filesystem::path dossier_de_travail(int argc, char** argv, const std::string& prefixe) {
  if (argc > 1) {
    std::filesystem::create_directories(argv[1]);
    return argv[1];
  }
  std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "-XXXXXX")).string();
  exiger(::mkdtemp(modele.data()) != nullptr, "mkdtemp");
  return modele;
}

}  // namespace banc
