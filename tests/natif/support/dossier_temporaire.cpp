/*
 * Gives tests a scratch folder, plain file helpers and two scoped changes to the process.
 * MasqueCreation and DisquePlein save the old setting on construction and put it back on
 * destruction. Both act on the whole process, so other threads feel them and nested objects must
 * end in reverse order.
 */
#include "support/dossier_temporaire.hpp"

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::test {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
  std::string modele = (fs::temp_directory_path() / "orv-test-XXXXXX").string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  // Tests may leave read-only folders behind; give the rights back first.
  for (auto it = fs::recursive_directory_iterator(chemin_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Links are skipped because fs::permissions follows them and would change a target that may
    // lie outside the folder. Adding rights before the increment lets the walk enter a closed
    // subfolder.
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(chemin_, ec);
}

// A file that cannot be opened reads as an empty string.
std::string lire_fichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrire_fichier_test(const fs::path& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f << contenu;
}

std::vector<std::string> lister(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

unsigned droits(const fs::path& chemin) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

MasqueCreation::MasqueCreation(unsigned masque) : avant_(::umask(static_cast<mode_t>(masque))) {}
MasqueCreation::~MasqueCreation() {
  ::umask(static_cast<mode_t>(avant_));
}

DisquePlein::DisquePlein() {
  // Past the limit the system would otherwise end the process with a signal.
  signal_avant_ = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite;
  ::getrlimit(RLIMIT_FSIZE, &limite);
  limite_avant_ = limite.rlim_cur;
  // Only the soft limit drops; the hard one stays, so the destructor can raise it again without
  // privileges.
  limite.rlim_cur = 0;
  if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) throw std::runtime_error("setrlimit");
}

// The limit goes back before the signal handler, so no write meets the zero limit with the signal
// active.
DisquePlein::~DisquePlein() {
  struct rlimit limite;
  ::getrlimit(RLIMIT_FSIZE, &limite);
  limite.rlim_cur = limite_avant_;
  ::setrlimit(RLIMIT_FSIZE, &limite);
  ::signal(SIGXFSZ, signal_avant_);
}

}  // namespace orv::test
