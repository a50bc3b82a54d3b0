#pragma once
// Ownership of GLib objects: a unique_ptr that unrefs, so every early return
// releases what it took.
#include <glib-object.h>

#include <memory>

// G_CALLBACK takes one macro argument: a lambda holding a comma breaks it.
#define ORV_RAPPEL(...) (reinterpret_cast<GCallback>(__VA_ARGS__))

namespace orv::plateforme::gtk {

struct Desallouer {
  void operator()(gpointer objet) const {
    if (objet) g_object_unref(objet);
  }
};

template <class T>
using Objet = std::unique_ptr<T, Desallouer>;

struct LibererErreur {
  void operator()(GError* e) const {
    if (e) g_error_free(e);
  }
};
using Erreur = std::unique_ptr<GError, LibererErreur>;

struct LibererTexte {
  void operator()(char* t) const { g_free(t); }
};
using Texte = std::unique_ptr<char, LibererTexte>;

}  // namespace orv::plateforme::gtk
