#pragma once
#include "plateforme/systeme.hpp"

namespace orv::plateforme::gtk {

// Known folders from the XDG user directories, the default opener, the
// freedesktop trash, and the system clock.
class SystemeGtk : public Systeme {
 public:
  Resultat<std::filesystem::path> dossier_connu(DossierConnu dossier) const override;
  Resultat<void> ouvrir_adresse(const std::string& adresse) override;
  Resultat<void> ouvrir_chemin(const std::filesystem::path& chemin) override;
  Resultat<void> mettre_a_la_corbeille(const std::filesystem::path& chemin) override;
  std::chrono::system_clock::time_point maintenant() const override;
};

}  // namespace orv::plateforme::gtk
