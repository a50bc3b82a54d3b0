#pragma once
// The page's commands, one at a time, in the order they were handed over,
// each on the thread it needs: a command is not begun before the one before
// it has ended, wherever that one ran, so that a file written by one command
// is there for the next (the documents screen relies on it).
#include <cstddef>
#include <deque>
#include <functional>

namespace orv::shell {

class FileCommandes {
 public:
  using Travail = std::function<void()>;
  // Runs `fond` off the main thread, then `fin` on it.
  using Lancer = std::function<void(Travail fond, Travail fin)>;

  explicit FileCommandes(Lancer lancer) : lancer_(std::move(lancer)) {}

  // A command that runs on the main thread. None of the works may throw.
  void sur_place(Travail travail);
  // A command whose `fond` runs off the main thread, then its `fin` (the reply) on it.
  void en_fond(Travail fond, Travail fin);

  std::size_t en_attente() const { return file_.size(); }

 private:
  struct Tache {
    Travail fond;  // none: the command runs wholly on the main thread
    Travail fin;
  };
  void avancer();

  Lancer lancer_;
  std::deque<Tache> file_;
  bool occupee_ = false;  // a command is under way off the main thread
  bool avance_ = false;   // `avancer` is already running further up the stack
};

}  // namespace orv::shell
