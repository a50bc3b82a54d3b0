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

void choisir_peinture() {
  // Both choices already made by the environment: no need to open a GL context.
  if (g_getenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING") && g_getenv("GSK_RENDERER")) return;
  if (!shell::rendu_logiciel(moteur_gl())) return;
  // The web view paints in memory, and the window is drawn by GTK's cairo renderer:
  // its OpenGL renderer on an emulated graphics card kept about a hundred megabytes
  // of compiled shaders and textures in the shell's own process. Either choice made
  // by the environment stays.
  g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
  g_setenv("GSK_RENDERER", "cairo", FALSE);
}

}  // namespace orv::plateforme
