#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace orv::test {

// A fresh folder under the system's temporary folder, removed at the end.
class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return chemin_ / p; }

 private:
  std::filesystem::path chemin_;
};

std::string lire_fichier(const std::filesystem::path& chemin);
void ecrire_fichier_test(const std::filesystem::path& chemin, const std::string& contenu);
// Names of the entries of a folder, sorted.
std::vector<std::string> lister(const std::filesystem::path& dossier);

// The permission bits of the entry itself (a link is not followed); 0 when
// there is none.
unsigned droits(const std::filesystem::path& chemin);

// Sets the process's file-creation mask for the life of the object.
class MasqueCreation {
 public:
  explicit MasqueCreation(unsigned masque);
  ~MasqueCreation();
  MasqueCreation(const MasqueCreation&) = delete;
  MasqueCreation& operator=(const MasqueCreation&) = delete;

 private:
  unsigned avant_;
};

// A full disk, as the writes of this process see it for the life of the
// object: a file may be created, but no byte can be written into it (the
// write fails as on a full disk, with the file-size limit's error).
class DisquePlein {
 public:
  DisquePlein();
  ~DisquePlein();
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

 private:
  unsigned long long limite_avant_;
  void (*signal_avant_)(int);
};

}  // namespace orv::test
