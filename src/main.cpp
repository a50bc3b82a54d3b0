#include "shell/demarrage.hpp"

namespace {
// Nothing but the shell's start routine: the command line is not read.
int demarrer() {
  return orv::shell::run();
}
}  // namespace

int main() {
  return demarrer();
}
