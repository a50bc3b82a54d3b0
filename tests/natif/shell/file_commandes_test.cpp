/*
 * Checks the queue that keeps commands in order when some run in the background and others in
 * place. A background command is handed to a launcher as two steps, the work and its end, and the
 * next command starts only once that end has run. The tests supply launchers of their own to
 * control that moment.
 */
#include "shell/file_commandes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::shell {
namespace {

using Evenements = std::vector<std::string>;

// A launcher that holds each background work until the test ends it.
struct LanceurRetenu {
  std::vector<std::pair<FileCommandes::Travail, FileCommandes::Travail>> lances;
  FileCommandes::Lancer lanceur() {
    return [this](FileCommandes::Travail fond, FileCommandes::Travail fin) {
      lances.emplace_back(std::move(fond), std::move(fin));
    };
  }
  // Plays both steps in the order a real launcher must keep; the second is what lets the queue
  // move on.
  void terminer(std::size_t i) {
    lances[i].first();
    lances[i].second();
  }
};

TEST(FileCommandes, UneCommandeAttendQueLaPrecedenteAitFiniQuelQueSoitSonFil) {
  LanceurRetenu l;
  FileCommandes file(l.lanceur());
  Evenements e;
  auto fond = [&](std::string nom) {
    file.en_fond([&e, nom] { e.push_back(nom + " fond"); }, [&e, nom] { e.push_back(nom + " réponse"); });
  };
  fond("écriture");
  file.sur_place([&] { e.push_back("zoom"); });
  fond("lecture");
  // Only the first command has begun; the others wait for it.
  EXPECT_EQ(l.lances.size(), 1u);
  EXPECT_TRUE(e.empty());
  // The count covers "zoom" and "lecture", not the command already launched.
  EXPECT_EQ(file.en_attente(), 2u);
  l.terminer(0);
  EXPECT_EQ(e, (Evenements{"écriture fond", "écriture réponse", "zoom"}));
  ASSERT_EQ(l.lances.size(), 2u);
  // "lecture" has been launched but not ended, so this command has to queue behind it.
  file.sur_place([&] { e.push_back("lien"); });
  EXPECT_EQ(e.size(), 3u);
  l.terminer(1);
  EXPECT_EQ(e, (Evenements{"écriture fond", "écriture réponse", "zoom", "lecture fond", "lecture réponse",
                           "lien"}));
  EXPECT_EQ(file.en_attente(), 0u);
  // With nothing under way, a command of the main thread runs at once.
  file.sur_place([&] { e.push_back("menu"); });
  EXPECT_EQ(e.back(), "menu");
}

TEST(FileCommandes, UnLanceurQuiFinitSurPlaceEnchaineSansAttendre) {
  Evenements e;
  // Here the end is reported from inside the launch itself, so the queue is re-entered before
  // en_fond returns.
  FileCommandes file([](FileCommandes::Travail fond, FileCommandes::Travail fin) {
    fond();
    fin();
  });
  for (int i = 0; i < 1000; ++i)
    file.en_fond([&e, i] { e.push_back("f" + std::to_string(i)); },
                 [&e, i] { e.push_back("r" + std::to_string(i)); });
  ASSERT_EQ(e.size(), 2000u);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(e[2 * i], "f" + std::to_string(i));
    EXPECT_EQ(e[2 * i + 1], "r" + std::to_string(i));
  }
}

}  // namespace
}  // namespace orv::shell
