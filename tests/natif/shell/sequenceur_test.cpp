/*
 * Drives a Sequenceur with numbered requests and a hand-turned clock, and checks the order in
 * which their callbacks run. A request that arrives ahead of a missing number waits until the gap
 * fills or a timer fires. Horloge collects those timers, and a test fires them by calling ecouler.
 */
#include "shell/sequenceur.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orv::shell {
namespace {

struct Horloge {
  std::vector<std::function<void()>> minuteries;
  Sequenceur::Programmer programmer() {
    // The delay is dropped and `this` is captured, so the Horloge must stay in place while the
    // function is in use.
    return [this](std::chrono::milliseconds, std::function<void()> f) { minuteries.push_back(std::move(f)); };
  }
  void ecouler() {
    // Taken out first: a callback may set another timer, and growing the vector being walked would
    // invalidate the loop.
    auto m = std::move(minuteries);
    minuteries.clear();
    for (auto& f : m) f();
  }
};

TEST(Sequenceur, ExecuteDansLOrdreEnvoyeMemeArriveeDansLDesordre) {
  Horloge h;
  Sequenceur s(h.programmer());
  std::vector<int> faits;
  for (int n : {2, 3, 1, 5, 4}) s.recevoir("p", n, [&faits, n] { faits.push_back(n); });
  EXPECT_EQ(faits, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(s.en_attente(), 0u);
  // The timers set while 2, 3 and 5 waited must not act on a later gap.
  auto anciennes = std::move(h.minuteries);
  h.minuteries.clear();
  // One timer per gap, not per waiting request: 2 opens the first gap and 3 joins it, then 5 opens
  // the second.
  ASSERT_EQ(anciennes.size(), 2u);
  s.recevoir("p", 7, [&] { faits.push_back(7); });
  for (auto& f : anciennes) f();
  EXPECT_EQ(faits.back(), 5);
  h.ecouler();
  EXPECT_EQ(faits.back(), 7);
}

TEST(Sequenceur, UnTrouQuiResteOuvertEstSauteApresLeDelai) {
  Horloge h;
  Sequenceur s(h.programmer());
  std::vector<int> faits;
  s.recevoir("p", 1, [&] { faits.push_back(1); });
  s.recevoir("p", 3, [&] { faits.push_back(3); });
  s.recevoir("p", 4, [&] { faits.push_back(4); });
  EXPECT_EQ(faits, (std::vector<int>{1}));
  h.ecouler();
  EXPECT_EQ(faits, (std::vector<int>{1, 3, 4}));
  // The lost request turning up late still runs.
  s.recevoir("p", 2, [&] { faits.push_back(2); });
  EXPECT_EQ(faits.back(), 2);
}

TEST(Sequenceur, UneNouvellePageRepartDeUnEtVideLAttente) {
  Horloge h;
  Sequenceur s(h.programmer());
  int nouvelles = 0;
  s.sur_nouvelle_page([&] { ++nouvelles; });
  std::vector<std::string> faits;
  s.recevoir("ancienne", 1, [&] { faits.push_back("a1"); });
  // Still waiting for 2 when the new page arrives; it runs before n1 rather than being dropped.
  s.recevoir("ancienne", 3, [&] { faits.push_back("a3"); });
  s.recevoir("nouvelle", 1, [&] { faits.push_back("n1"); });
  EXPECT_EQ(faits, (std::vector<std::string>{"a1", "a3", "n1"}));
  // The first page counts as new too, hence 2.
  EXPECT_EQ(nouvelles, 2);
  s.recevoir("", std::nullopt, [&] { faits.push_back("sans numéro"); });
  EXPECT_EQ(faits.back(), "sans numéro");
}

}  // namespace
}  // namespace orv::shell
