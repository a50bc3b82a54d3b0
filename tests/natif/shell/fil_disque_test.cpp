/*
 * Checks the worker thread that runs disk jobs and posts each job's reply to the main loop, here a
 * fake one turned by hand. Jobs and replies must keep the order of submission, and destroying the
 * worker must wait for the job under way while dropping the replies not yet run.
 */
#include "shell/fil_disque.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "support/boucle_factice.hpp"

namespace orv::shell {
namespace {

TEST(FilDisque, LesTravauxTournentHorsDuFilPrincipalEtRepondentDansLOrdre) {
  test::BoucleFactice boucle;
  const auto principal = std::this_thread::get_id();
  std::vector<int> faits, reponses;  // the first touched by the worker only, the second by the main thread
  std::vector<std::thread::id> fils;
  {
    FilDisque fil(boucle.posteur());
    for (int i = 0; i < 500; ++i)
      fil.lancer(
          [&, i] {
            faits.push_back(i);
            fils.push_back(std::this_thread::get_id());
          },
          [&, i] {
            EXPECT_EQ(std::this_thread::get_id(), principal);
            reponses.push_back(i);
          });
    ASSERT_TRUE(boucle.tourner_jusqu_a([&] { return reponses.size() == 500; }));
  }
  // The worker is gone by now, so its two vectors can be read here without a lock.
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(faits[i], i);
    EXPECT_EQ(reponses[i], i);
    EXPECT_NE(fils[i], principal);
  }
}

TEST(FilDisque, LaFinAttendLeTravailEnCoursPuisPlusRienNArrive) {
  test::BoucleFactice boucle;
  std::promise<void> commence, libere;
  bool fini = false;
  int reponses = 0;
  std::thread liberer;
  {
    FilDisque fil(boucle.posteur());
    fil.lancer(
        [&] {
          commence.set_value();
          libere.get_future().wait();
          fini = true;
        },
        [&] { ++reponses; });
    fil.lancer([] {}, [&] { ++reponses; });
    commence.get_future().wait();
    liberer = std::thread([&] {
      // The pause lets the main thread reach the end of the block first, so that the destructor is
      // already waiting when the job is released.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      libere.set_value();
    });
  }
  liberer.join();
  EXPECT_TRUE(fini);
  // The reply of the work that ended may have been posted: it is not run.
  boucle.tourner_une_fois();
  EXPECT_EQ(reponses, 0);
}

}  // namespace
}  // namespace orv::shell
