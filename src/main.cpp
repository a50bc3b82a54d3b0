#include <malloc.h>

#include "shell/demarrage.hpp"

namespace {
// Nothing but the shell's start routine: the command line is not read.
int demarrer() {
  return orv::shell::run();
}
}  // namespace

int main() {
  // Blocks of 128 KB and more (the records' texts read from disk and sent to the
  // page) get pages of their own, given back as soon as they are freed. By default
  // the allocator raises that size to the largest block freed so far, and then
  // keeps a caseload's worth of freed text in its heaps once the records are gone.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  return demarrer();
}
