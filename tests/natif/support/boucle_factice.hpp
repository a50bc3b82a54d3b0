#pragma once
// The main loop of a test: works posted from any thread wait until the test's
// own thread turns the loop.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace orv::test {

class BoucleFactice {
 public:
  void poster(std::function<void()> travail) {
    {
      std::lock_guard garde(verrou_);
      file_.push_back(std::move(travail));
    }
    signal_.notify_all();
  }
  std::function<void(std::function<void()>)> posteur() {
    return [this](std::function<void()> t) { poster(std::move(t)); };
  }

  // Runs what has been posted so far; the number of works run.
  std::size_t tourner_une_fois() {
    std::deque<std::function<void()>> prets;
    {
      std::lock_guard garde(verrou_);
      prets.swap(file_);
    }
    for (auto& t : prets) t();
    return prets.size();
  }

  // Turns the loop until `fini` holds; false when `limite` passes first.
  bool tourner_jusqu_a(const std::function<bool()>& fini,
                       std::chrono::milliseconds limite = std::chrono::seconds(60)) {
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!fini()) {
      std::unique_lock garde(verrou_);
      if (!signal_.wait_until(garde, fin, [this] { return !file_.empty(); })) return fini();
      garde.unlock();
      tourner_une_fois();
    }
    return true;
  }

 private:
  std::mutex verrou_;
  std::condition_variable signal_;
  std::deque<std::function<void()>> file_;
};

}  // namespace orv::test
