#pragma once
// What the program forced to disk: the test program brings its own fsync,
// which notes what each synced descriptor designates, then syncs it for real.
#include <string>
#include <vector>

namespace orv::test {

struct Synchronisation {
  std::string chemin;
  bool dossier;
};

// The syncs since the previous call, in order.
std::vector<Synchronisation> synchronisations_vues();

}  // namespace orv::test
