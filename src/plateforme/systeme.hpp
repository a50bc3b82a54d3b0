#pragma once
// What the command bodies need of the operating system beyond plain file
// access: known folders, the default opener, the recycle bin and the clock.
// The real implementation lives in plateforme/gtk; tests use a fake.
#include <chrono>
#include <filesystem>
#include <string>

#include "commun/resultat.hpp"

namespace orv::plateforme {

enum class DossierConnu { Documents, Bureau, Telechargements, Personnel, DonneesItinerantes };

// Text given to the commands when a known folder cannot be determined.
inline constexpr const char* kCheminInconnu = "unknown path";

class Systeme {
 public:
  virtual ~Systeme() = default;

  // The folder's absolute path, or the error text kCheminInconnu.
  virtual Resultat<std::filesystem::path> dossier_connu(DossierConnu dossier) const = 0;

  // Hands a web, mail or telephone address to the default program for it.
  virtual Resultat<void> ouvrir_adresse(const std::string& adresse) = 0;

  // Opens a file or folder with the default program (a folder in the file manager).
  virtual Resultat<void> ouvrir_chemin(const std::filesystem::path& chemin) = 0;

  // Moves a file to the user's recycle bin.
  virtual Resultat<void> mettre_a_la_corbeille(const std::filesystem::path& chemin) = 0;

  virtual std::chrono::system_clock::time_point maintenant() const = 0;
};

}  // namespace orv::plateforme
