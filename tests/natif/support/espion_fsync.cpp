#include "support/espion_fsync.hpp"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace orv::test {

namespace {
std::vector<Synchronisation>& vues() {
  static std::vector<Synchronisation> v;
  return v;
}
}  // namespace

std::vector<Synchronisation> synchronisations_vues() {
  return std::exchange(vues(), {});
}

}  // namespace orv::test

// Defined in the test program, this fsync is the one the program's code
// calls: a call cannot be seen otherwise, since a sync changes nothing a test
// could read back.
extern "C" int fsync(int fd) {
  char cible[4096];
  const std::string lien = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(lien.c_str(), cible, sizeof cible);
  struct stat st {};
  const bool dossier = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  orv::test::vues().push_back(
      {n > 0 ? std::string(cible, static_cast<std::size_t>(n)) : std::string(), dossier});
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
