#include "plateforme/gtk/peinture_gtk.hpp"

#include <epoxy/gl.h>
#include <gtk/gtk.h>

#include <string>

#include "shell/peinture.hpp"

namespace orv::plateforme {

namespace {

// The display's OpenGL renderer, or an empty text when it has none.
std::string moteur_gl() {
  GdkDisplay* affichage = gdk_display_get_default();
  if (!affichage) return {};
  GError* erreur = nullptr;
  GdkGLContext* contexte = gdk_display_create_gl_context(affichage, &erreur);
  std::string moteur;
  if (contexte && gdk_gl_context_realize(contexte, &erreur)) {
    gdk_gl_context_make_current(contexte);
    if (const auto* texte = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) moteur = texte;
    gdk_gl_context_clear_current();
  }
  g_clear_error(&erreur);
  if (contexte) g_object_unref(contexte);
  return moteur;
}

}  // namespace

bool choisir_peinture() {
  // Compositing the environment turns on or off stays as it says.
  const bool composition_decidee =
      g_getenv("WEBKIT_FORCE_COMPOSITING_MODE") || g_getenv("WEBKIT_DISABLE_COMPOSITING_MODE");
  // Every choice already made by the environment: no need to open a GL context.
  if (g_getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING") && g_getenv("GSK_RENDERER") && composition_decidee)
    return false;
  if (!shell::rendu_logiciel(moteur_gl())) return false;
  // The web view paints in memory, and the window is drawn by GTK's cairo renderer:
  // its OpenGL renderer on an emulated graphics card kept about a hundred megabytes
  // of compiled shaders and textures in the shell's own process. Either choice made
  // by the environment stays.
  g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
  g_setenv("GSK_RENDERER", "cairo", FALSE);
  // Without compositing the web view paints the page straight into the window's
  // image: scrolling, opening a record or a tab cost it two to four times less
  // processor time than blending its layers through the emulated card, and its
  // process keeps about a hundred and twenty megabytes less.
  return !composition_decidee;
}

}  // namespace orv::plateforme
