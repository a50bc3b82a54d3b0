/*
 * Feeds one worker thread from a locked queue and posts each work's ending to the main thread.
 */
#include "shell/fil_disque.hpp"

#include <pthread.h>

namespace orv::shell {

FilDisque::FilDisque(Poster poster) : poster_(std::move(poster)), fil_([this] { boucle(); }) {
  pthread_setname_np(fil_.native_handle(), "orv-disque");
}

FilDisque::~FilDisque() {
  {
    std::lock_guard garde(verrou_);
    arret_ = true;
  }
  signal_.notify_one();
  fil_.join();
  *vivant_ = false;
}

void FilDisque::lancer(Travail fond, Travail fin) {
  {
    std::lock_guard garde(verrou_);
    file_.emplace_back(std::move(fond), std::move(fin));
  }
  signal_.notify_one();
}

void FilDisque::boucle() {
  for (;;) {
    std::pair<Travail, Travail> travail;
    {
      std::unique_lock garde(verrou_);
      signal_.wait(garde, [this] { return arret_ || !file_.empty(); });
      // Tested before the queue, so works still waiting are dropped at shutdown.
      if (arret_) return;
      travail = std::move(file_.front());
      file_.pop_front();
    }
    // Run without the lock, so that `lancer` never waits for a disk operation.
    travail.first();
    // The copied pointer outlives this object: an ending delivered after destruction reads false
    // and does nothing.
    poster_([vivant = vivant_, fin = std::move(travail.second)] {
      if (*vivant) fin();
    });
  }
}

}  // namespace orv::shell
