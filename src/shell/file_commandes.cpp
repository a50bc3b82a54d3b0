#include "shell/file_commandes.hpp"

namespace orv::shell {

void FileCommandes::sur_place(Travail travail) {
  file_.push_back({nullptr, std::move(travail)});
  avancer();
}

void FileCommandes::en_fond(Travail fond, Travail fin) {
  file_.push_back({std::move(fond), std::move(fin)});
  avancer();
}

void FileCommandes::avancer() {
  // A work that ends at once (run in place by a test's launcher) comes back
  // here from inside the loop: the loop goes on with the next one.
  if (avance_) return;
  avance_ = true;
  while (!occupee_ && !file_.empty()) {
    Tache t = std::move(file_.front());
    file_.pop_front();
    if (!t.fond) {
      t.fin();
      continue;
    }
    occupee_ = true;
    lancer_(std::move(t.fond), [this, fin = std::move(t.fin)] {
      occupee_ = false;
      fin();
      avancer();
    });
  }
  avance_ = false;
}

}  // namespace orv::shell
