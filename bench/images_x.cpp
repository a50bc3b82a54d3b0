// Counts the images drawn on the X screen: one damage report of the root
// window per drawing that reached the screen (a new frame of a window, its
// frame decorations…). Prints the count so far, with a new line, each time a
// line arrives on its standard input; ends with it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* affichage = XOpenDisplay(nullptr);
  if (!affichage) {
    std::fprintf(stderr, "pas d'affichage X\n");
    return 1;
  }
  int evenement_base = 0;
  int erreur_base = 0;
  if (!XDamageQueryExtension(affichage, &evenement_base, &erreur_base)) {
    std::fprintf(stderr, "extension DAMAGE absente\n");
    return 1;
  }
  Damage dommage = XDamageCreate(affichage, DefaultRootWindow(affichage), XDamageReportNonEmpty);
  XFlush(affichage);
  unsigned long images = 0;
  pollfd attentes[2] = {{ConnectionNumber(affichage), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (XPending(affichage)) {
      XEvent e;
      XNextEvent(affichage, &e);
      if (e.type == evenement_base + XDamageNotify) {
        ++images;
        // Cleared at once: the next drawing reports again.
        XDamageSubtract(affichage, dommage, None, None);
      }
    }
    XFlush(affichage);
    if (poll(attentes, 2, -1) < 0) break;
    if (attentes[1].revents & (POLLIN | POLLHUP)) {
      char tampon[64];
      ssize_t n = read(STDIN_FILENO, tampon, sizeof tampon);
      if (n <= 0) break;
      std::printf("%lu\n", images);
      std::fflush(stdout);
    }
  }
  XDamageDestroy(affichage, dommage);
  XCloseDisplay(affichage);
  return 0;
}
