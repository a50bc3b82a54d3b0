#pragma once
// Heap accounting of the test program: every operator new and delete is
// counted, so a test can see the largest amount held during an operation.
#include <cstddef>

namespace orv::test {

std::size_t memoire_courante();
// Starts a new measure; gives the amount held now.
std::size_t remettre_pic();
std::size_t pic_memoire();

}  // namespace orv::test
