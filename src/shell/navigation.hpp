#pragma once
// What the window may show: the program's own pages only. Links elsewhere are
// handed to the system's programs by the link command, never loaded here.
#include <string_view>

namespace orv::shell {

enum class Navigation { Afficher, Telecharger, Refuser };

// The program's own pages (`origine`, then "/" and a path) and the empty
// documents frames start from (about:blank, about:srcdoc) are shown. A link
// clicked to a blob: address is the page handing over a file it made (an
// export): it is saved as a download. Everything else, web pages, local files
// and data: or blob: documents, is refused.
Navigation decider_navigation(std::string_view adresse, std::string_view origine, bool lien_clique);

}  // namespace orv::shell
