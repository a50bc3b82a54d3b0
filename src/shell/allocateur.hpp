#pragma once

#include <optional>
#include <string>

namespace orv::shell {

// The C allocator's thresholds, fixed for the life of the program. By default each
// large block freed raises the size from which blocks are mapped apart to that
// block's size, and the free memory kept from the system to twice that. Once the
// records' storage was read at start (a reply of tens of megabytes), the shell kept
// tens of megabytes freed until it ended; the page's process, which frees blocks of
// every size all along, grew past a gigabyte while a caseload was deleted record by
// record, and kept it.
//
// The page's process maps apart every block from the allocator's own default size,
// which gives back what it frees. The shell, which builds an image of the window at
// each motion of the pointer, keeps blocks up to the size of such an image (doing
// without them doubled its share of the processor under a moving pointer): its
// storage replies, larger, are mapped apart and go back as soon as they are freed.
inline constexpr int kSeuilBlocsApartCoquille = 8 << 20;
inline constexpr int kSeuilRestitutionCoquille = 2 * kSeuilBlocsApartCoquille;
inline constexpr int kSeuilBlocsApartPage = 128 * 1024;

// Sets them, in the shell and, through their environment, in the web view's
// processes started later; a setting of the person running the program stays.
void fixer_seuils_allocateur();

// The allocator settings the web view's processes start with, given the ones in
// the environment (null when there are none); nothing when those already set the
// threshold.
std::optional<std::string> reglages_allocateur(const char* existants);

}  // namespace orv::shell
