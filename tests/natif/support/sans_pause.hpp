#pragma once
// A pause that does not wait: a write's retries run at once under test.
#include <chrono>

#include "coffre/ecriture_atomique.hpp"

namespace orv::test {

inline const coffre::Pause kSansPause = [](std::chrono::milliseconds) {};

}  // namespace orv::test
