/*
 * Routes the global allocation operators through one new/delete pair over malloc and free. Both
 * sides count malloc_usable_size, not the requested size, so a block's addition and subtraction
 * cancel.
 */
#include "support/memoire.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace orv::test {

namespace {
std::atomic<std::size_t> g_courante{0};
std::atomic<std::size_t> g_pic{0};

void compter(void* p) {
  std::size_t n = g_courante += ::malloc_usable_size(p);
  std::size_t pic = g_pic.load();
  // A failed exchange reloads pic, so the loop ends once another thread has stored a peak of at
  // least n.
  while (n > pic && !g_pic.compare_exchange_weak(pic, n)) {
  }
}
}  // namespace

std::size_t memoire_courante() {
  return g_courante.load();
}
std::size_t remettre_pic() {
  g_pic = g_courante.load();
  return g_pic.load();
}
std::size_t pic_memoire() {
  return g_pic.load();
}

}  // namespace orv::test

void* operator new(std::size_t taille) {
  // malloc(0) may return null, which would wrongly throw bad_alloc.
  void* p = std::malloc(taille ? taille : 1);
  if (!p) throw std::bad_alloc();
  orv::test::compter(p);
  return p;
}

void* operator new[](std::size_t taille) {
  return ::operator new(taille);
}

void operator delete(void* p) noexcept {
  if (!p) return;
  // The size must be read before free, while p is still valid.
  orv::test::g_courante -= ::malloc_usable_size(p);
  std::free(p);
}

void operator delete[](void* p) noexcept {
  ::operator delete(p);
}

void operator delete(void* p, std::size_t) noexcept {
  ::operator delete(p);
}

void operator delete[](void* p, std::size_t) noexcept {
  ::operator delete(p);
}
