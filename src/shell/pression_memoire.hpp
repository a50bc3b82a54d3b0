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

// Without records the page's process writes about 180 MB, with a caseload of a
// thousand records at rest about 260 MB; working through them (searching,
// scrolling, deleting) takes it to 450–900 MB, of which it kept 470 MB once
// every record was deleted. Releasing from 330 MB brings that down to about
// 330–350 MB within twenty seconds of the work stopping. A caseload still open
// after a search and a scroll through part of the list settles there too (about
// 400 MB without the release); one scrolled to its end keeps every card drawn,
// 480–550 MB that no release can give back, and the release then comes again
// every ten seconds. A higher line does not spare that: every card drawn stays
// above 450 MB as well. Compiled scripts go only above 900 MB.
inline constexpr SeuilsMemoire seuils_vue_web{1000, 0.33, 0.9, 10};

// Whether the engine takes these thresholds: it keeps its own defaults for any
// setting that breaks its rules (fractions strictly between 0 and 1, the
// conservative one below the strict one, a limit and an interval above zero).
bool seuils_acceptes(const SeuilsMemoire& seuils);

}  // namespace orv::shell
