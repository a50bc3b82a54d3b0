/*
 * Answers requests on the program's own origin by fetching the same path from a development server
 * over HTTP. relayer starts an asynchronous fetch and passes what the answer will need in a
 * heap-allocated Relais; sur_reponse takes it back, rebuilds the status, type and body as a scheme
 * response, and releases what was held. The remaining functions widen a security policy so that
 * the page may also connect to that server.
 */
#include "plateforme/gtk/serveur_developpement_gtk.hpp"

#include <memory>
#include <utility>

#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

namespace {

// Holds one reference to each object, dropped by hand at the end of sur_reponse because deleting
// the struct releases neither. The policy is a copy, since the caller's string may be gone when
// the reply comes.
struct Relais {
  WebKitURISchemeRequest* requete;
  SoupMessage* message;
  std::string politique;
};

void echouer(WebKitURISchemeRequest* requete, const std::string& texte) {
  // The text passes through "%s" so that a percent sign in an address is not read as a format.
  Erreur e(g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "%s", texte.c_str()));
  webkit_uri_scheme_request_finish_error(requete, e.get());
}

void sur_reponse(GObject* source, GAsyncResult* resultat, gpointer donnees) {
  std::unique_ptr<Relais> relais(static_cast<Relais*>(donnees));
  GError* brute = nullptr;
  GBytes* octets = soup_session_send_and_read_finish(SOUP_SESSION(source), resultat, &brute);
  Erreur erreur(brute);
  if (!octets) {
    echouer(relais->requete, std::string("serveur de développement injoignable : ") +
                                 (erreur && erreur->message ? erreur->message : "?"));
  } else {
    // A reply such as a 404 still has bytes, so it reaches the page with its own status; echouer
    // only serves a fetch that gave none.
    const guint statut = soup_message_get_status(relais->message);
    SoupMessageHeaders* recus = soup_message_get_response_headers(relais->message);
    const char* type = soup_message_headers_get_content_type(recus, nullptr);
    const std::string type_texte = type ? type : "application/octet-stream";
    Objet<GInputStream> flux(g_memory_input_stream_new_from_bytes(octets));
    Objet<WebKitURISchemeResponse> reponse(
        webkit_uri_scheme_response_new(flux.get(), static_cast<gint64>(g_bytes_get_size(octets))));
    // The stream keeps its own reference to the bytes; this one is dropped only after their size
    // has been read.
    g_bytes_unref(octets);
    webkit_uri_scheme_response_set_status(reponse.get(), statut, nullptr);
    webkit_uri_scheme_response_set_content_type(reponse.get(), type_texte.c_str());
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_replace(h, "Content-Type", type_texte.c_str());
    soup_message_headers_replace(h, "Cache-Control", "no-store");
    soup_message_headers_replace(h, "X-Content-Type-Options", "nosniff");
    if (type_texte.starts_with("text/html"))
      soup_message_headers_replace(h, "Content-Security-Policy", relais->politique.c_str());
    // The response takes ownership of the headers, so they are not released here.
    webkit_uri_scheme_response_set_http_headers(reponse.get(), h);
    webkit_uri_scheme_request_finish_with_response(relais->requete, reponse.get());
  }
  g_object_unref(relais->message);
  g_object_unref(relais->requete);
}

}  // namespace

ServeurDeveloppement::ServeurDeveloppement(std::string adresse)
    : adresse_(std::move(adresse)), session_(soup_session_new()) {}

ServeurDeveloppement::~ServeurDeveloppement() {
  g_object_unref(session_);
}

void ServeurDeveloppement::relayer(WebKitURISchemeRequest* requete, const std::string& chemin,
                                   const std::string& politique) {
  const std::string adresse = adresse_ + chemin;
  SoupMessage* message = soup_message_new("GET", adresse.c_str());
  // No reference has been taken yet, so this early end leaves nothing to release.
  if (!message) return echouer(requete, "adresse invalide : " + adresse);
  // The server answers a stylesheet link with CSS and a module import of the
  // same file with a script: it tells them apart by what the page accepts.
  if (SoupMessageHeaders* demandes = webkit_uri_scheme_request_get_http_headers(requete)) {
    SoupMessageHeaders* envoyes = soup_message_get_request_headers(message);
    for (const char* nom : {"Accept", "Sec-Fetch-Dest"})
      if (const char* v = soup_message_headers_get_one(demandes, nom))
        soup_message_headers_replace(envoyes, nom, v);
  }
  // The fetch outlives this call, so the request is kept alive until sur_reponse has finished it.
  g_object_ref(requete);
  auto* relais = new Relais{requete, message, politique};
  soup_session_send_and_read_async(session_, message, G_PRIORITY_DEFAULT, nullptr, &sur_reponse, relais);
}

std::string ServeurDeveloppement::sources_connexion() const {
  std::string socket = adresse_;
  if (socket.starts_with("http://")) socket.replace(0, 4, "ws");
  return adresse_ + " " + socket;
}

std::string politique_developpement(std::string politique, const std::string& sources) {
  const std::string directive = "connect-src 'self'";
  if (auto pos = politique.find(directive); pos != std::string::npos)
    politique.insert(pos + directive.size(), " " + sources);
  // With sources S, "connect-src 'self'; img-src x" has become "connect-src 'self' S; img-src x".
  // A policy without that exact directive comes back unchanged.
  return politique;
}

}  // namespace orv::plateforme::gtk
