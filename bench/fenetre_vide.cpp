// The baseline of the shell's benchmarks: an empty WebKitGTK window, built
// with the program's flags and maximised like the program's window. It ends
// as soon as its page has loaded (start-up benchmark), or, given "--repos",
// stays open until it is ended (benchmark of the program at rest), its page's
// console written to standard output like the program's under ORV_TEST_CONSOLE.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstring>

namespace {

bool rester = false;

void activer(GtkApplication* application, gpointer) {
  GtkWidget* fenetre = gtk_application_window_new(application);
  gtk_window_set_default_size(GTK_WINDOW(fenetre), 1280, 860);
  GtkWidget* vue = webkit_web_view_new();
  if (rester)
    webkit_settings_set_enable_write_console_messages_to_stdout(
        webkit_web_view_get_settings(WEBKIT_WEB_VIEW(vue)), TRUE);
  gtk_window_set_child(GTK_WINDOW(fenetre), vue);
  gtk_window_maximize(GTK_WINDOW(fenetre));
  if (!rester)
    g_signal_connect(vue, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer f) {
                       if (e == WEBKIT_LOAD_FINISHED) gtk_window_destroy(GTK_WINDOW(f));
                     }),
                     fenetre);
  gtk_window_present(GTK_WINDOW(fenetre));
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(vue), "<!doctype html><title>vide</title>", "about:blank");
}

}  // namespace

int main(int argc, char** argv) {
  rester = argc > 1 && std::strcmp(argv[1], "--repos") == 0;
  GtkApplication* application =
      gtk_application_new("fr.orv-lumesse.banc-fenetre-vide", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(application, "activate", G_CALLBACK(activer), nullptr);
  int statut = g_application_run(G_APPLICATION(application), 0, nullptr);
  g_object_unref(application);
  return statut;
}
