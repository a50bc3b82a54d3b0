#pragma once

namespace orv::shell {

// When the web view's own process gives back memory it no longer uses. The
// engine measures its written memory every `intervalle_s` seconds; above
// `conservateur` × `limite_mo` it empties its caches and hands its allocators'
// free pages back to the system, above `strict` × `limite_mo` it also drops its
// compiled scripts and collects at once. It kills nothing.
struct SeuilsMemoire {
  unsigned limite_mo;
  double conservateur;
  double strict;
  double intervalle_s;
};

// Without records the page's process writes about 160 MB. With a caseload of a
// thousand records it writes about 250 MB at the first screen, 290 MB after a search
// and a scroll through part of the list, 340 MB scrolled to its end and 290 MB once
// every record is deleted: the list draws only the cards near the window, and the
// allocator hands back what is freed (see allocateur.hpp). Releasing from 330 MB
// takes back what heavy work leaves above that line and leaves a caseload at rest
// below it alone. Compiled scripts go only above 900 MB.
inline constexpr SeuilsMemoire seuils_vue_web{1000, 0.33, 0.9, 10};

// Whether the engine takes these thresholds: it keeps its own defaults for any
// setting that breaks its rules (fractions strictly between 0 and 1, the
// conservative one below the strict one, a limit and an interval above zero).
bool seuils_acceptes(const SeuilsMemoire& seuils);

}  // namespace orv::shell
