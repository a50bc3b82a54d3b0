#pragma once

#include <optional>
#include <string>

namespace orv::shell {

// Keeps the C allocator's threshold for blocks mapped apart at its default for the
// life of the program. By default each large block freed raises it to that block's
// size, and the free memory it keeps from the system to twice that: once the
// records' storage is read at start (a reply of tens of megabytes), tens of
// megabytes freed would stay with the program until it ends. The web view's
// processes, started later, are given the same through their environment.
void fixer_seuils_allocateur();

// The allocator settings the web view's processes start with, given the ones in
// the environment (null when there are none); nothing when those already set the
// threshold (a setting of the person running the program stays).
std::optional<std::string> reglages_allocateur(const char* existants);

}  // namespace orv::shell
