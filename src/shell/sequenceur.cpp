#include "shell/sequenceur.hpp"

namespace orv::shell {

void Sequenceur::recevoir(std::string_view page, std::optional<std::uint64_t> numero, Travail travail) {
  if (!numero) {
    travail();
    return;
  }
  if (page != page_) {
    // Whatever the previous page load still had waiting is run first, in order.
    for (auto& [n, t] : en_attente_) t();
    en_attente_.clear();
    page_ = std::string(page);
    attendu_ = 1;
    ++generation_;
    minuterie_posee_ = false;
    if (sur_nouvelle_page_) sur_nouvelle_page_();
  }
  if (*numero < attendu_) {
    travail();
    return;
  }
  en_attente_.emplace(*numero, std::move(travail));
  vider();
  if (en_attente_.empty() && minuterie_posee_) {
    // The gap closed: the pending timer belongs to it and must not cut a later one short.
    ++generation_;
    minuterie_posee_ = false;
  }
  if (!en_attente_.empty() && !minuterie_posee_) {
    minuterie_posee_ = true;
    const auto generation = generation_;
    programmer_(kAttenteMaximale, [this, generation] { sauter_le_trou(generation); });
  }
}

void Sequenceur::vider() {
  for (auto it = en_attente_.find(attendu_); it != en_attente_.end(); it = en_attente_.find(attendu_)) {
    Travail t = std::move(it->second);
    en_attente_.erase(it);
    ++attendu_;
    t();
  }
}

void Sequenceur::sauter_le_trou(std::uint64_t generation) {
  if (generation != generation_) return;
  minuterie_posee_ = false;
  if (en_attente_.empty()) return;
  attendu_ = en_attente_.begin()->first;
  vider();
  if (!en_attente_.empty()) {
    minuterie_posee_ = true;
    programmer_(kAttenteMaximale, [this, generation] { sauter_le_trou(generation); });
  }
}

}  // namespace orv::shell
