#include "shell/allocateur.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>

#include <fstream>
#include <thread>
#include <vector>

namespace orv::shell {
namespace {

// Called through these, so that the compiler cannot drop a block that is written
// and freed without being read.
void* (*volatile allouer)(std::size_t) = std::malloc;
void (*volatile liberer)(void*) = std::free;

// The memory the process holds in RAM, in bytes.
std::size_t resident() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, pages = 0;
  statm >> total >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Allocateur, LaMemoireLibereeApresUnGrandBlocRetourneAuSysteme) {
  fixer_seuils_allocateur();
  std::size_t garde = 0;
  // A thread of its own starts its own heap, whatever the other tests left in theirs.
  std::thread([&] {
    // A reply of the records' storage, built and freed.
    constexpr std::size_t kGrand = 24u << 20;
    void* reponse = allouer(kGrand);
    ASSERT_NE(reponse, nullptr);
    std::memset(reponse, 1, kGrand);
    liberer(reponse);
    // Blocks smaller than it that come and go (a backup, the storage read again),
    // freed: mapped apart all the same, they go back to the system.
    constexpr std::size_t kBloc = 12u << 20;
    const std::size_t avant = resident();
    std::vector<void*> blocs;
    for (int i = 0; i < 3; ++i) {
      blocs.push_back(allouer(kBloc));
      ASSERT_NE(blocs.back(), nullptr);
      std::memset(blocs.back(), 2, kBloc);
    }
    for (void* b : blocs) liberer(b);
    const std::size_t apres = resident();
    garde = apres > avant ? apres - avant : 0;
  }).join();
  EXPECT_LT(garde, std::size_t{4} << 20);
}

TEST(Allocateur, ReglagesDesProcessusDeLaVueWeb) {
  struct Cas {
    const char* existants;
    std::optional<std::string> attendus;
  };
  const std::string fixes = "glibc.malloc.mmap_threshold=131072";
  const std::vector<Cas> cas{
      {nullptr, fixes},
      {"", fixes},
      {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:" + fixes},
      {"glibc.malloc.mmap_threshold=4096", std::nullopt},
      {"glibc.malloc.arena_max=2:glibc.malloc.mmap_threshold=65536", std::nullopt},
  };
  for (const auto& c : cas)
    EXPECT_EQ(reglages_allocateur(c.existants), c.attendus) << (c.existants ? c.existants : "(aucun)");
}

}  // namespace
}  // namespace orv::shell
