/*
 * Decides whether a page may run a platform command, and whether a path it wants to write lies
 * below the home folder. The grants sit in a constant table wrapped once in a shared object; the
 * first check takes such an object along with the command and its caller and returns at the first
 * failed test. The second check works on paths alone and reads no grant. A command outside the
 * table is refused, so a new one needs an entry there.
 */
#include "config/permissions.hpp"

#include <algorithm>

#include "commun/fichiers.hpp"

namespace orv::config {

namespace {

// The shell's default read-only and event capabilities, plus exactly what the
// interface needs: zoom, destroying the window after the close-time backup,
// the native dialogs and the text-file write below the home folder.
constexpr Autorisation kAutorisees[] = {
    {"plugin:app|bundle_type"},
    {"plugin:app|identifier"},
    {"plugin:app|name"},
    {"plugin:app|register_listener"},
    {"plugin:app|remove_listener"},
    {"plugin:app|supports_multiple_windows"},
    {"plugin:app|version"},
    {"plugin:app|shell_version"},
    {"plugin:event|emit"},
    {"plugin:event|emit_to"},
    {"plugin:event|listen"},
    {"plugin:event|unlisten"},
    {"plugin:image|from_bytes"},
    {"plugin:image|from_path"},
    {"plugin:image|new"},
    {"plugin:image|rgba"},
    {"plugin:image|size"},
    {"plugin:menu|append"},
    {"plugin:menu|create_default"},
    {"plugin:menu|get"},
    {"plugin:menu|insert"},
    {"plugin:menu|is_checked"},
    {"plugin:menu|is_enabled"},
    {"plugin:menu|items"},
    {"plugin:menu|new"},
    {"plugin:menu|popup"},
    {"plugin:menu|prepend"},
    {"plugin:menu|remove"},
    {"plugin:menu|remove_at"},
    {"plugin:menu|set_accelerator"},
    {"plugin:menu|set_as_app_menu"},
    {"plugin:menu|set_as_help_menu_for_nsapp"},
    {"plugin:menu|set_as_window_menu"},
    {"plugin:menu|set_as_windows_menu_for_nsapp"},
    {"plugin:menu|set_checked"},
    {"plugin:menu|set_enabled"},
    {"plugin:menu|set_icon"},
    {"plugin:menu|set_text"},
    {"plugin:menu|text"},
    {"plugin:path|basename"},
    {"plugin:path|dirname"},
    {"plugin:path|extname"},
    {"plugin:path|is_absolute"},
    {"plugin:path|join"},
    {"plugin:path|normalize"},
    {"plugin:path|resolve"},
    {"plugin:path|resolve_directory"},
    {"plugin:resources|close"},
    {"plugin:tray|get_by_id"},
    {"plugin:tray|new"},
    {"plugin:tray|remove_by_id"},
    {"plugin:tray|set_icon"},
    {"plugin:tray|set_icon_as_template"},
    {"plugin:tray|set_icon_with_as_template"},
    {"plugin:tray|set_menu"},
    {"plugin:tray|set_show_menu_on_left_click"},
    {"plugin:tray|set_temp_dir_path"},
    {"plugin:tray|set_title"},
    {"plugin:tray|set_tooltip"},
    {"plugin:tray|set_visible"},
    {"plugin:webview|get_all_webviews"},
    {"plugin:webview|internal_toggle_devtools"},
    {"plugin:webview|webview_position"},
    {"plugin:webview|webview_size"},
    {"plugin:webview|set_webview_zoom"},
    {"plugin:window|activity_name"},
    {"plugin:window|available_monitors"},
    {"plugin:window|current_monitor"},
    {"plugin:window|cursor_position"},
    {"plugin:window|get_all_windows"},
    {"plugin:window|inner_position"},
    {"plugin:window|inner_size"},
    {"plugin:window|internal_toggle_maximize"},
    {"plugin:window|is_always_on_top"},
    {"plugin:window|is_closable"},
    {"plugin:window|is_decorated"},
    {"plugin:window|is_enabled"},
    {"plugin:window|is_focused"},
    {"plugin:window|is_fullscreen"},
    {"plugin:window|is_maximizable"},
    {"plugin:window|is_maximized"},
    {"plugin:window|is_minimizable"},
    {"plugin:window|is_minimized"},
    {"plugin:window|is_resizable"},
    {"plugin:window|is_visible"},
    {"plugin:window|monitor_from_point"},
    {"plugin:window|outer_position"},
    {"plugin:window|outer_size"},
    {"plugin:window|primary_monitor"},
    {"plugin:window|scale_factor"},
    {"plugin:window|scene_identifier"},
    {"plugin:window|theme"},
    {"plugin:window|title"},
    {"plugin:window|destroy"},
    {"plugin:dialog|message"},
    {"plugin:dialog|open"},
    {"plugin:dialog|save"},
    {"plugin:fs|write_text_file", 1},
};

}  // namespace

// The object is built on the first call and then shared. Its views point at the constant table and
// at string literals, which live as long as the program, so the reference can be kept.
const Permissions& permissions() {
  static const Permissions p{kAutorisees, "main", true, "$HOME/**"};
  return p;
}

Resultat<void> verifier_commande_plateforme(const Permissions& p, std::string_view commande,
                                            const Appelant& appelant) {
  // The match is on the whole string, case included: "plugin:window|destroy" passes,
  // "plugin:window" alone does not.
  auto it = std::find_if(p.autorisees.begin(), p.autorisees.end(),
                         [&](const Autorisation& a) { return a.commande == commande; });
  if (it == p.autorisees.end())
    return echec("commande plateforme refusée : " + std::string(commande) +
                 " n'est pas autorisée pour cette fenêtre");
  // Despite the field's name this is plain equality, with no wildcard: "main" accepts a window
  // labelled "main" and refuses "main-2".
  if (appelant.libelle_fenetre != p.motif_fenetre)
    return echec("commande plateforme refusée : la fenêtre « " + appelant.libelle_fenetre +
                 " » n'a aucun droit");
  if (p.pages_locales_seulement && !appelant.page_locale)
    return echec("commande plateforme refusée : seule une page du programme peut appeler " +
                 std::string(commande));
  // The grant's scope number plays no part in this success. For the text-file write, the path is a
  // separate question that verifier_portee_ecriture answers.
  return {};
}

Resultat<void> verifier_portee_ecriture(const std::filesystem::path& chemin,
                                        const std::filesystem::path& personnel) {
  // The check is made on the path the write opens: the system stops a path
  // at its first NUL byte, so such a path is refused outright.
  if (auto r = refuser_nul(chemin.native()); !r) return r;
  // Built before the tests because both refusals below share it; it quotes the path as received,
  // not its normalised form.
  const std::string refus =
      "commande plateforme refusée : le chemin " + chemin.string() + " n'est pas dans le dossier personnel";
  // An empty home folder has to stop here: with no elements to match, it would count as fully
  // matched below and let every absolute path through.
  if (!chemin.is_absolute() || personnel.empty()) return echec(refus);
  // Normalising comes before comparing, otherwise /home/u/../v/x would seem to start with /home/u;
  // it becomes /home/v/x and fails at "v". This is text work only, so the file need not exist yet.
  auto cible = chemin.lexically_normal();
  auto base = personnel.lexically_normal();
  // Whole path elements are compared, not characters. With base /home/u, the target
  // /home/u/notes/a.txt runs through the base and stops at "notes", while /home/u2/a.txt stops at
  // "u2" with the base unfinished.
  auto [fin_base, fin_cible] = std::mismatch(base.begin(), base.end(), cible.begin(), cible.end());
  // Trailing empty element of a base ending in "/" matches nothing; ignore it.
  bool base_parcourue = fin_base == base.end() || (std::next(fin_base) == base.end() && fin_base->empty());
  // Something must remain after the base: /home/u against /home/u leaves nothing and is refused,
  // since the folder itself is no file to write.
  if (!base_parcourue || fin_cible == cible.end()) return echec(refus);
  return {};
}

}  // namespace orv::config
