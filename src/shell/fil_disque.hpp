#pragma once
// One worker thread for the commands that touch the disk. They run there one
// after the other, in the order they were handed over, and what follows each
// one (its reply) is handed back to the main thread, so that the window keeps
// drawing and answering while a large file is written or read.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace orv::shell {

class FilDisque {
 public:
  using Travail = std::function<void()>;
  // Runs a work on the main thread; called from the worker thread.
  using Poster = std::function<void(Travail)>;

  explicit FilDisque(Poster poster);
  // Waits for the work under way; works not begun are dropped, and nothing
  // more reaches the main thread.
  ~FilDisque();
  FilDisque(const FilDisque&) = delete;
  FilDisque& operator=(const FilDisque&) = delete;

  // `fond` runs on the worker thread and must not throw; then `fin` runs on
  // the main thread. Called on the main thread.
  void lancer(Travail fond, Travail fin);

 private:
  void boucle();

  Poster poster_;
  std::mutex verrou_;
  std::condition_variable signal_;
  std::deque<std::pair<Travail, Travail>> file_;
  bool arret_ = false;
  // Read and changed on the main thread only: false once the worker is gone.
  std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
  std::thread fil_;
};

}  // namespace orv::shell
