#pragma once
// Where a file the page hands over as a download (an export made in the page)
// is saved.
#include <filesystem>
#include <string_view>

#include "commun/resultat.hpp"

namespace orv::shell {

// In `dossier` (the Downloads folder), under the last component of the
// suggested name only, so that no name can point elsewhere ("telechargement"
// when it has none); when that name is taken, "nom (1).ext", "nom (2).ext"…,
// the first at which nothing stands (a dangling link takes its name). A name
// whose state cannot be known (longer than the system allows) is that error:
// the download does not go on.
Resultat<std::filesystem::path> destination_telechargement(const std::filesystem::path& dossier,
                                                           std::string_view suggere);

}  // namespace orv::shell
