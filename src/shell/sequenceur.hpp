#pragma once
// Runs the page's commands in the order it sent them. The page numbers its
// requests (1, 2, …) within one page load; a request that arrives ahead of an
// earlier one waits for it. A gap that stays open (a request lost by the web
// view) is skipped after a short delay rather than holding the rest forever.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv::shell {

class Sequenceur {
 public:
  using Travail = std::function<void()>;
  using Programmer = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

  static constexpr std::chrono::milliseconds kAttenteMaximale{1000};

  explicit Sequenceur(Programmer programmer) : programmer_(std::move(programmer)) {}

  // `sur_nouvelle_page` runs when a request of another page load than the
  // previous one arrives (the page was reloaded).
  void recevoir(std::string_view page, std::optional<std::uint64_t> numero, Travail travail);
  void sur_nouvelle_page(std::function<void()> action) { sur_nouvelle_page_ = std::move(action); }

  std::size_t en_attente() const { return en_attente_.size(); }

 private:
  void vider();
  void sauter_le_trou(std::uint64_t generation);

  Programmer programmer_;
  std::function<void()> sur_nouvelle_page_;
  std::string page_;
  std::uint64_t attendu_ = 1;
  std::map<std::uint64_t, Travail> en_attente_;
  std::uint64_t generation_ = 0;
  bool minuterie_posee_ = false;
};

}  // namespace orv::shell
